// gps: My QTH from the receiver, through the dialog's reader and interpreter.
#include "tools/cli/cli_command.h"
#include "tools/cli/gps_receiver.h"
#include "tools/cli/json_line.h"
#include "tools/cli/stop_request.h"
#include "tools/cli/text_format.h"
#include "tools/cli/wsjtx_link.h"

#include "gps/com_reader.h"
#include "gps/line_cutter.h"
#include "gps/nmea_fields.h"
#include "gps/nmea_interpreter.h"
#include "locator/locator.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <ostream>

namespace tarnik::cli {

namespace {

using Clock = std::chrono::steady_clock;

// The receiver's line: 4800 baud, 8N1, no flow control.
constexpr SLineSettings kReceiverLine{4800, 8, 0, 0, 0, 0, 0};
// Without --follow a script waits this long for a fix unless told otherwise.
constexpr double kDefaultTimeoutSeconds = 60;
constexpr double kLongestTimeoutSeconds = 1e6;
// How often the ring is drained: often enough that no burst fills it.
constexpr int kDrainMs = 50;
constexpr auto kTick = std::chrono::seconds(1);
constexpr int kAltitudeAgeCap = 2;

std::optional<double> ReadTimeout(const CCommandArgs& args) {
  const std::optional<std::string> text = args.Value("--timeout");
  if (!text) return args.Has("--follow") ? std::nullopt : std::optional<double>(kDefaultTimeoutSeconds);
  char* end = nullptr;
  const double seconds = std::strtod(text->c_str(), &end);
  if (*end != '\0' || !(seconds > 0) || seconds > kLongestTimeoutSeconds)
    throw CUsageError{"--timeout must be a number of seconds above 0, not '" + *text + "'"};
  return seconds;
}

std::string FailureText(EPortFailure failure, bool gpsd) {
  switch (failure) {
    case EPortFailure::InUse:
      return gpsd ? "in use" : "in use by another program (gpsd? then use --gpsd)";
    case EPortFailure::NoPermission:
      return "no permission (join the group dialout)";
    case EPortFailure::NoDevice:
      return gpsd ? "no gpsd answers" : "no such device";
    case EPortFailure::LineRefused:
      return "the device refused 4800 baud 8N1";
    case EPortFailure::NoThread:
      return "its reader thread could not start";
    default:
      return "it would not open";
  }
}

// Only GGA and GNS carry altitude and satellites in use, and only when
// both fields are filled.
bool GivesAltitude(std::string_view line) {
  if (line.size() < 6) return false;
  const std::string_view address = line.substr(3, 3);
  if (address != "GGA" && address != "GNS") return false;
  const tarnik::nmea::SentenceFields fields(line);
  const auto filled = [&](std::size_t at) {
    const auto field = fields.Field(at);
    return field && !field->empty();
  };
  return filled(7) && filled(9);
}

void PrintFix(const CGpsState& gps, const std::string& locator, bool altitudeKnown, CCliOutput& output) {
  const std::string utc = gps.m_strUtc.rfind("UTC: ", 0) == 0 ? gps.m_strUtc.substr(5) : gps.m_strUtc;
  constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
  if (output.m_bJson)
    output.m_out << CJsonLine()
                        .Text("locator", locator)
                        .Number("lat", gps.m_dLat / 3600, 7)
                        .Number("lon", gps.m_dLong / 3600, 7)
                        .Number("altitude", altitudeKnown ? gps.m_dAltitude : kUnknown, 1)
                        .Number("sats", altitudeKnown ? gps.m_nSatsInUse : kUnknown, 0)
                        .Text("utc", utc)
                        .Str()
                 << '\n';
  else
    output.m_out << FormatDegrees(gps.m_dLat) << ' ' << FormatDegrees(gps.m_dLong) << ' '
                 << (altitudeKnown ? FormatFixed(gps.m_dAltitude, 1) : "-") << " m "
                 << (altitudeKnown ? std::to_string(gps.m_nSatsInUse) : "-") << " sats " << locator << '\n';
  output.m_out.flush();
}

class CGpsRun {
public:
  CGpsRun(int characters, bool follow, std::string source, CWsjtxLink* wsjtx)
      : m_nCharacters(characters), m_bFollow(follow), m_strSource(std::move(source)), m_pWsjtx(wsjtx) {}

  // Until a fix (or, following, until stopped); the exit code.
  int Run(CComReader& reader, std::optional<double> timeout, CStopRequest& stop, CCliOutput& output) {
    const Clock::time_point start = Clock::now();
    Clock::time_point nextTick = start + kTick;
    while (!stop.Wait(kDrainMs)) {
      if (Clock::now() >= nextTick) {
        m_Gps.Tick();
        nextTick += kTick;
        if (m_nAltitudeAge >= 0 && m_nAltitudeAge < kAltitudeAgeCap) ++m_nAltitudeAge;
        // A fix waits for its epoch's GGA or GNS until the second after
        // next, then is told without altitude and satellites (a receiver
        // that sends neither). Without --follow the fix is told once its
        // second is over, so that the same epoch's values are in it.
        if (m_bFollow && m_bPending && ++m_nTicksPending > 1) Report(output);
        if (!m_bFollow && m_bFixSeen && (AltitudeKnown() || ++m_nTicksPending > 1))
          return Report(output) ? kExitDone : kExitNoResult;
      }
      m_strReceived.clear();
      reader.Drain(m_strReceived);
      m_Cutter.Cut(m_strReceived, [&](std::string_view line) { Interpret(line, output); });
      if (m_pWsjtx) m_pWsjtx->Poll(m_strWsjtxGrid, output);
      if (!output.m_out) return kExitDone;
      if (!m_bFixSeen && timeout && Clock::now() - start >= std::chrono::duration<double>(*timeout)) {
        output.m_err << "tarnik-cli: no fix from " << m_strSource << " within " << FormatSeconds(*timeout)
                     << " s\n";
        return kExitNoResult;
      }
    }
    if (m_bFollow) return kExitDone;
    output.m_err << "tarnik-cli: stopped before a fix\n";
    return kExitNoResult;
  }

private:
  static std::string FormatSeconds(double seconds) {
    return seconds == std::floor(seconds) ? FormatFixed(seconds, 0) : FormatFixed(seconds, 3);
  }

  void Interpret(std::string_view line, CCliOutput& output) {
    if (!m_Gps.InterpretLine(line, false).bFix) return;
    m_bFixSeen = true;
    const CGpsState& gps = m_Gps.State();
    if (GivesAltitude(line)) m_nAltitudeAge = 0;
    if (m_pWsjtx) m_strWsjtxGrid = MakeLocator(Position{gps.m_dLong, gps.m_dLat}, m_pWsjtx->Characters());
    if (!m_bFollow) return;
    // Following, a new locator is told at the sentence that brought it, or
    // at its epoch's GGA or GNS when that sentence had no altitude.
    if (AltitudeKnown()) {
      Report(output);
    } else if (!m_bPending &&
               MakeLocator(Position{gps.m_dLong, gps.m_dLat}, m_nCharacters) != m_strLastLocator) {
      m_bPending = true;
      m_nTicksPending = 0;
    }
  }

  // Altitude and satellites are told when a GGA or GNS gave them in this
  // second or the one before: the fix's epoch or the last.
  bool AltitudeKnown() const { return m_nAltitudeAge >= 0 && m_nAltitudeAge <= 1; }

  // Prints the fix when its locator is new; false when there is none.
  bool Report(CCliOutput& output) {
    const CGpsState& gps = m_Gps.State();
    const std::string locator = MakeLocator(Position{gps.m_dLong, gps.m_dLat}, m_nCharacters);
    if (locator.empty()) return false;
    m_bPending = false;
    if (locator != m_strLastLocator) PrintFix(gps, locator, AltitudeKnown(), output);
    m_strLastLocator = locator;
    return true;
  }

  const int m_nCharacters;
  const bool m_bFollow;
  const std::string m_strSource;
  CWsjtxLink* const m_pWsjtx;
  CNmeaInterpreter m_Gps;
  std::string m_strReceived;
  CLineCutter m_Cutter;
  bool m_bFixSeen = false;
  int m_nAltitudeAge = -1;  // ticks since a GGA or GNS gave altitude and satellites; -1 never
  bool m_bPending = false;  // following: a new locator waits for its epoch's altitude
  int m_nTicksPending = 0;
  std::string m_strLastLocator;
  std::string m_strWsjtxGrid;
};

int RunGps(const CCommandArgs& args, CCliOutput& output) {
  const int characters = ReadLocatorLength(args);
  if (!args.Operands().empty()) throw CUsageError{"gps takes no operands"};
  const std::optional<double> timeout = ReadTimeout(args);
  std::optional<CWsjtxLink> wsjtx = ReadWsjtxLink(args);
  const std::optional<SReceiverChoice> receiver = ChooseReceiver(args);
  if (!receiver) {
    output.m_err << "tarnik-cli: no receiver found (name one with --device, --port or --gpsd)\n";
    return kExitNoResult;
  }

  if (wsjtx && !wsjtx->Open(output)) return kExitNoResult;
  // Before the reader's thread starts, so that it leaves the signals to us.
  CStopRequest stop;
  CComReader reader;
  if (reader.Open(receiver->m_strName, kReceiverLine) != EPortFailure::None) {
    output.m_err << "tarnik-cli: cannot read " << receiver->m_strName << ": "
                 << FailureText(reader.Failure(), receiver->m_bGpsd) << '\n';
    return kExitNoResult;
  }
  const int code = CGpsRun(characters, args.Has("--follow"), receiver->m_strName, wsjtx ? &*wsjtx : nullptr)
                       .Run(reader, timeout, stop, output);
  reader.Close();
  return code;
}

}  // namespace

const CCommand& GpsCommand() {
  static const CCommand command{
      "gps",
      "[--port N | --device PATH | --gpsd [HOST[:PORT]]] [--follow] [--timeout S] [--chars 4|6|8|10] "
      "[--wsjtx [ADDR[:PORT]] [--wsjtx-chars 4|6]]",
      "My QTH from the receiver: latitude, longitude, altitude, satellites in use and locator of the "
      "first valid fix (altitude and satellites '-', in JSON null, when no GGA or GNS gave them); "
      "--follow prints a line each time the locator changes, until stopped; --wsjtx hands the locator "
      "to every WSJT-X reporting to ADDR:PORT (default 127.0.0.1:2237)",
      {{"--port", CCommandOption::Kind::Value},
       {"--device", CCommandOption::Kind::Value},
       {"--gpsd", CCommandOption::Kind::OptionalValue},
       {"--follow", CCommandOption::Kind::Flag},
       {"--timeout", CCommandOption::Kind::Value},
       {"--chars", CCommandOption::Kind::Value},
       {"--wsjtx", CCommandOption::Kind::OptionalValue},
       {"--wsjtx-chars", CCommandOption::Kind::Value}},
      RunGps};
  return command;
}

}  // namespace tarnik::cli
