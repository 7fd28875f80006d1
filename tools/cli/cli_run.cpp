/*
 * Turns one command line into a call of the matching command's run function and its result into an
 * exit code. The words shared by the commands, for help, version and JSON, are taken out first,
 * wherever they stand before a "--"; the first word left must then name a command, and the rest
 * become that command's arguments. Bad input travels as a thrown CUsageError from any depth and is
 * caught in one place, which prints it.
 */
#include "tools/cli/cli_run.h"

#include "tools/cli/cli_command.h"

#include <algorithm>
#include <initializer_list>
#include <ostream>

namespace tarnik::cli {

namespace {

void PrintHelp(std::ostream& out) {
  out << "Usage: tarnik-cli COMMAND [OPTIONS] [--json]\n"
         "Maidenhead locators of 4 to 10 characters, great-circle paths and My QTH from a GPS receiver.\n"
         "\n"
         "Commands:\n";
  // The list comes from the same table that FindCommand searches, so a command added to Commands()
  // can be run and shows up here without a change to this file.
  for (const CCommand* command : Commands())
    out << "  " << command->name << ' ' << command->usage << "\n      " << command->summary << "\n";
  out << "\n"
         "Positions (LAT LON, or LAT,LON in one word for path) are decimal degrees (50.4375, -121.5)\n"
         "or degrees, minutes and seconds with a hemisphere (\"50 26 15 N\", 030d27m30sE, or written\n"
         "with the degree, minute and second signs).\n"
         "\n"
         "gps reads the receiver named by --device (a device such as /dev/ttyUSB0, or COM12 or\n"
         "\\\\.\\COM12 on Windows), --port N (the Nth receiver found, in the order of the dialog's list;\n"
         "Linux: gpsd on localhost, USB receivers, serial ports; Windows: the COM ports present; the\n"
         "profile's [Ports] is not read) or --gpsd (Linux only; localhost:2947 unless HOST[:PORT] is\n"
         "given). Without one it reads the first receiver found (on Windows COM1 when none is). The\n"
         "line is 4800 baud, 8N1. It waits --timeout S seconds for a fix (default 60; with --follow,\n"
         "no limit unless given) and prints LAT LON ALTITUDE m SATS sats LOCATOR. --follow prints as\n"
         "soon as a fix moves the locator, and ends with status 0 on Ctrl+C, a termination signal, or\n"
         "when its output is closed. ALTITUDE and SATS come from a GGA or GNS of the same or the last\n"
         "second (waited for up to two seconds), else they are '-' (JSON null).\n"
         "\n"
         "gps --follow --wsjtx [ADDR[:PORT]] listens where WSJT-X reports (127.0.0.1:2237 unless\n"
         "given; a multicast group is joined, its port shared) and sends each WSJT-X heard the\n"
         "locator (--wsjtx-chars 4 or 6, default 6) when it first appears, when the locator changes\n"
         "and when it shows another grid; a line tells each send (\"wsjtx: sent GRID to ID at\n"
         "ADDR:PORT\") and each grid taken (\"wsjtx: ID took GRID\"). WSJT-X takes it only with\n"
         "\"Accept UDP requests\" and \"AutoGrid\" ticked in its settings.\n"
         "\n"
         "Options:\n"
         "  --json     one JSON object per line instead of text\n"
         "  --help     show this help and exit\n"
         "  --version  show the version and exit\n"
         "\n"
         "Exit status: 0 done, 1 no result (no fix within the timeout, no receiver, a port that will not\n"
         "open), 2 bad input.\n";
}

// Compares the whole name, case included; nullptr tells the caller that no command has it.
const CCommand* FindCommand(const std::string& name) {
  for (const CCommand* command : Commands())
    if (name == command->name) return command;
  return nullptr;
}

// Removes the word (before a "--") and tells whether it was there.
bool TakeWord(std::vector<std::string>& words, std::initializer_list<const char*> spellings) {
  // Without a "--" this is words.end(), so the whole line is searched. Words after a "--" stay
  // operands even when they look like an option.
  const auto end = std::find(words.begin(), words.end(), "--");
  const auto found = std::find_if(words.begin(), end, [&](const std::string& word) {
    return std::any_of(spellings.begin(), spellings.end(), [&](const char* s) { return word == s; });
  });
  if (found == end) return false;
  // Only the first match goes: a second --json stays in the list and is then read as a command
  // name or as an option of the command.
  words.erase(found);
  return true;
}

// Takes its own copy of the words because each step removes what it has used. Help is looked for
// before anything is checked, so "path --help" prints the help although FROM and TO are lacking.
int RunWords(std::vector<std::string> words, std::ostream& out, std::ostream& err) {
  if (TakeWord(words, {"--help", "-h"})) {
    PrintHelp(out);
    return kExitDone;
  }
  if (TakeWord(words, {"--version"})) {
    out << "tarnik-cli " TARNIK_VERSION "\n";
    return kExitDone;
  }
  CCliOutput output{TakeWord(words, {"--json"}), out, err};
  if (words.empty()) throw CUsageError{"no command given (try --help)"};
  const CCommand* command = FindCommand(words.front());
  if (!command) throw CUsageError{"unknown command '" + words.front() + "' (try --help)"};
  // The command's name must go before CCommandArgs sees the words, or it would count as the first
  // operand.
  words.erase(words.begin());
  return command->run(CCommandArgs(words, command->options), output);
}

}  // namespace

int RunCli(std::vector<std::string> words, std::ostream& out, std::ostream& err) {
  try {
    return RunWords(std::move(words), out, err);
  } catch (const CUsageError& error) {
    // Results written before the failure are pushed out first, so they come ahead of the message
    // when both streams go to one terminal.
    out.flush();
    err << "tarnik-cli: " << error.m_strMessage << '\n';
    return kExitBadInput;
  }
}

}  // namespace tarnik::cli
