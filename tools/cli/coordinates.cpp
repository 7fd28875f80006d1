/*
 * Reads typed coordinates into signed arc seconds, north and east positive, and pairs them into a
 * Position. A single coordinate is scanned from left to right, collecting up to three numbers with
 * their units, sign and hemisphere, and is judged as a whole at the end. Two callers build on
 * that: one finds the border between latitude and longitude in a list of words, the other takes a
 * locator or a pair split by a comma. Failures come back as an empty optional with the reason in
 * the caller's error string.
 */
#include "tools/cli/coordinates.h"

#include "locator/locator.h"
#include "locator/sphere.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace tarnik::cli {

namespace {

// The values matter: Degrees is 1, Minutes 2 and Seconds 3, the count of numbers read when that
// unit may appear. ReadUnit compares them directly.
enum class Unit { None, Degrees, Minutes, Seconds };

// Spellings are compared as bytes and the first match in the table wins, so "''" has to stand
// before "'" or seconds would be read as minutes.
struct UnitSpelling {
  const char* text;
  Unit unit;
};

// Longest spellings first. 0xB0 alone is the degree sign of Latin-1 and the
// Windows code pages.
constexpr UnitSpelling kUnits[] = {
    {"\xC2\xB0", Unit::Degrees},
    {"\xC2\xBA", Unit::Degrees},
    {"\xE2\x80\xB2", Unit::Minutes},
    {"\xE2\x80\x99", Unit::Minutes},
    {"\xE2\x80\xB3", Unit::Seconds},
    {"\xE2\x80\x9D", Unit::Seconds},
    {"''", Unit::Seconds},
    {"\xB0", Unit::Degrees},
    {"d", Unit::Degrees},
    {"D", Unit::Degrees},
    {"'", Unit::Minutes},
    {"m", Unit::Minutes},
    {"M", Unit::Minutes},
    {"\"", Unit::Seconds},
    {"s", Unit::Seconds},
};

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Plain comparison instead of std::isdigit, which must not be given the negative char values that
// bytes of UTF-8 signs can have.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Gives the capital letter, or 0 for other characters; 0 also stands for "none given" in
// m_hemisphere.
char Hemisphere(char c) {
  switch (c) {
    case 'N':
    case 'n':
      return 'N';
    case 'S':
    case 's':
      return 'S';
    case 'E':
    case 'e':
      return 'E';
    case 'W':
    case 'w':
      return 'W';
    default:
      return 0;
  }
}

// Good for one Read, since position, count and flags are never reset. It keeps a view of the text
// and a reference to the error string, so both must outlive it.
class CCoordinateReader {
public:
  CCoordinateReader(std::string_view text, Axis axis, std::string& error)
      : m_strText(text), m_axis(axis), m_strError(error) {}

  std::optional<ArcSeconds> Read() {
    SkipSpace();
    // A hemisphere may lead ("N 50.5") or follow; once one is set here, a second at the end is
    // refused as an unexpected character.
    if (!AtEnd() && Hemisphere(Peek())) m_hemisphere = Hemisphere(m_strText[m_nPos++]);
    SkipSpace();
    // A sign beside a hemisphere is let through here and refused in Value.
    if (!AtEnd() && (Peek() == '+' || Peek() == '-')) m_sign = m_strText[m_nPos++];
    while (SkipSpace(), !AtEnd()) {
      if (IsDigit(Peek()) || Peek() == '.') {
        if (!ReadNumber()) return std::nullopt;
      } else if (Hemisphere(Peek()) && m_hemisphere == 0 && m_nCount > 0) {
        m_hemisphere = Hemisphere(m_strText[m_nPos++]);
        SkipSpace();
        if (!AtEnd()) return Fail("unexpected text after the hemisphere");
      } else {
        return Fail(std::string("unexpected '") + Peek() + "'");
      }
    }
    return Value();
  }

private:
  bool AtEnd() const { return m_nPos >= m_strText.size(); }
  char Peek() const { return m_strText[m_nPos]; }
  void SkipSpace() {
    while (!AtEnd() && IsSpace(Peek())) ++m_nPos;
  }
  // Returns an empty optional so that Read and Value can fail in one statement; ReadNumber and
  // ReadUnit drop it and return false.
  std::optional<ArcSeconds> Fail(std::string message) {
    m_strError = std::move(message);
    return std::nullopt;
  }

  bool ReadNumber() {
    // Also keeps the index into m_dNumbers within its three places.
    if (m_nCount == 3) {
      Fail("more than degrees, minutes and seconds");
      return false;
    }
    // A point in an earlier number ends the series: "50.5 30" fails, and so does "50. 30".
    if (m_bFraction) {
      Fail("only the last number may have decimals");
      return false;
    }
    const std::size_t start = m_nPos;
    while (!AtEnd() && IsDigit(Peek())) ++m_nPos;
    if (!AtEnd() && Peek() == '.') {
      m_bFraction = true;
      ++m_nPos;
      while (!AtEnd() && IsDigit(Peek())) ++m_nPos;
    }
    // strtod needs a terminating zero, which a view into the text does not promise, hence the
    // copy.
    const std::string number(m_strText.substr(start, m_nPos - start));
    if (number == "." || number.find_first_of("0123456789") == std::string::npos) {
      Fail("'.' without digits");
      return false;
    }
    m_dNumbers[m_nCount] = std::strtod(number.c_str(), nullptr);
    ++m_nCount;
    return ReadUnit();
  }

  // A unit right after the number must name its place: degrees first.
  bool ReadUnit() {
    SkipSpace();
    for (const UnitSpelling& spelling : kUnits) {
      const std::string_view text(spelling.text);
      if (m_strText.substr(m_nPos, text.size()) != text) continue;
      // A final "s" is south ("50 26 15s") unless letters name the units ("50d26m15s").
      if (text == "s" && RestIsBlank(m_nPos + 1) && !m_bLetterUnits) return true;
      // In "50 26'" the count is 2 when the minute sign is met, which fits; in "26'" alone it is
      // 1, so the sign is out of order.
      if (static_cast<int>(spelling.unit) != m_nCount) {
        Fail("unit '" + std::string(text) + "' out of order");
        return false;
      }
      m_bLetterUnits = m_bLetterUnits || text == "d" || text == "D" || text == "m" || text == "M";
      m_nPos += text.size();
      return true;
    }
    // Units are optional: a bare number takes its meaning from its place in the series.
    return true;
  }

  bool RestIsBlank(std::size_t from) const {
    for (std::size_t i = from; i < m_strText.size(); ++i)
      if (!IsSpace(m_strText[i])) return false;
    return true;
  }

  std::optional<ArcSeconds> Value() {
    const bool latitude = m_axis == Axis::Latitude;
    if (m_nCount == 0) return Fail("no number");
    if (m_hemisphere != 0) {
      const bool fits = latitude ? (m_hemisphere == 'N' || m_hemisphere == 'S')
                                 : (m_hemisphere == 'E' || m_hemisphere == 'W');
      if (!fits)
        return Fail(std::string("hemisphere ") + m_hemisphere + " is not one of " +
                    (latitude ? "N, S" : "E, W"));
      if (m_sign != 0) return Fail("both a sign and a hemisphere");
    } else if (m_nCount > 1 && m_sign == 0) {
      // Bare groups such as "50 26" are refused because ParseLatLon could otherwise not tell them
      // from a latitude and a longitude.
      return Fail(std::string("degrees and minutes need a hemisphere (") + (latitude ? "N or S" : "E or W") +
                  ")");
    }
    if (m_nCount > 1 && !(m_dNumbers[1] < 60)) return Fail("minutes must be below 60");
    if (m_nCount > 2 && !(m_dNumbers[2] < 60)) return Fail("seconds must be below 60");
    // Numbers not given are still 0, so one formula serves all forms: 50 26 15 gives 180000 + 1560
    // + 15 = 181575.
    const double seconds = m_dNumbers[0] * 3600 + m_dNumbers[1] * 60 + m_dNumbers[2];
    const double limit = latitude ? kQuarterCircle : kHalfCircle;
    // The limit itself is allowed, and it holds for the sum: 90 degrees pass, 90 degrees and 1
    // second do not. A number too large for a double becomes infinite and fails here as well.
    if (!(seconds <= limit))
      return Fail(std::string(latitude ? "latitude" : "longitude") + " beyond " + (latitude ? "90" : "180") +
                  " degrees");
    const bool negative = m_sign == '-' || m_hemisphere == 'S' || m_hemisphere == 'W';
    return negative ? -seconds : seconds;
  }

  std::string_view m_strText;
  Axis m_axis;
  std::string& m_strError;
  std::size_t m_nPos = 0;
  double m_dNumbers[3] = {0, 0, 0};
  int m_nCount = 0;
  bool m_bFraction = false;
  bool m_bLetterUnits = false;
  char m_sign = 0;
  char m_hemisphere = 0;
};

// Cuts the words at blanks, so a quoted "50 26 15 N" and the same four words unquoted give the
// same tokens. Blank words vanish.
std::vector<std::string> SplitWords(const std::vector<std::string>& words) {
  std::vector<std::string> tokens;
  for (const std::string& word : words) {
    std::size_t pos = 0;
    while (pos < word.size()) {
      const std::size_t start = word.find_first_not_of(" \t", pos);
      if (start == std::string::npos) break;
      // With no blank left, find_first_of gives npos, and min brings it back to the word's end.
      const std::size_t end = std::min(word.find_first_of(" \t", start), word.size());
      tokens.push_back(word.substr(start, end - start));
      pos = end;
    }
  }
  return tokens;
}

// Joins the tokens from "from" up to but not including "to".
std::string Join(const std::vector<std::string>& tokens, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to; ++i) {
    if (i > from) text += ' ';
    text += tokens[i];
  }
  return text;
}

}  // namespace

std::optional<ArcSeconds> ParseCoordinate(std::string_view text, Axis axis, std::string& error) {
  return CCoordinateReader(text, axis, error).Read();
}

std::optional<Position> ParseLatLon(const std::vector<std::string>& words, std::string& error) {
  const std::vector<std::string> tokens = SplitWords(words);
  if (tokens.size() < 2) {
    error = "expected LAT and LON";
    return std::nullopt;
  }
  // Where latitude ends is found by trying every split: hemispheres and units
  // leave at most one that reads.
  std::optional<Position> found;
  for (std::size_t split = 1; split < tokens.size(); ++split) {
    // Most splits are expected to fail, so their reasons are dropped.
    std::string ignored;
    const auto lat = ParseCoordinate(Join(tokens, 0, split), Axis::Latitude, ignored);
    const auto lon = ParseCoordinate(Join(tokens, split, tokens.size()), Axis::Longitude, ignored);
    if (!lat || !lon) continue;
    // The search goes on after a hit to notice a second reading: "-10 20 30 E" is both -10 with 20
    // 30 E and -10 20 with 30 E, and is refused rather than guessed.
    if (found) {
      error = "cannot tell where LAT ends in '" + Join(tokens, 0, tokens.size()) + "'";
      return std::nullopt;
    }
    // Position takes longitude first.
    found = Position{*lon, *lat};
  }
  if (found) return found;
  // Two words say where LAT ends, so the failure can name its culprit.
  std::string reason;
  if (words.size() == 2 && !ParseCoordinate(words[0], Axis::Latitude, reason))
    error = "bad latitude '" + words[0] + "': " + reason;
  else if (words.size() == 2 && !ParseCoordinate(words[1], Axis::Longitude, reason))
    error = "bad longitude '" + words[1] + "': " + reason;
  else
    error = "cannot read '" + Join(tokens, 0, tokens.size()) + "' as LAT LON";
  return found;
}

std::optional<Position> ParsePlace(const std::string& text, std::string& error) {
  // The comma alone decides the form: without one the text can only be a locator.
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) {
    if (const auto centre = ParseLocator(text)) return centre;
    error = "'" + text + "' is neither a locator (2 to 10 characters) nor LAT,LON";
    return std::nullopt;
  }
  if (text.find(',', comma + 1) != std::string::npos) {
    error = "'" + text + "': more than one comma";
    return std::nullopt;
  }
  std::string reason;
  // Blanks around the comma do no harm, since the reader skips them. "50.4375,-121.5" gives 181575
  // and -437400.
  const auto lat = ParseCoordinate(text.substr(0, comma), Axis::Latitude, reason);
  if (!lat) {
    error = "bad latitude in '" + text + "': " + reason;
    return std::nullopt;
  }
  const auto lon = ParseCoordinate(text.substr(comma + 1), Axis::Longitude, reason);
  if (!lon) {
    error = "bad longitude in '" + text + "': " + reason;
    return std::nullopt;
  }
  return Position{*lon, *lat};
}

}  // namespace tarnik::cli
