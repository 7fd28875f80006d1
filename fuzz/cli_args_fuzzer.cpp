// tarnik-cli's command lines: any words to locator, centre and path.
//
// Input: the words, separated by line feeds. Every run must end with exit
// code 0 and a result, or 2 and exactly one line on the error stream; the
// locator printed must be one that reads back.
#include "tools/cli/cli_run.h"

#include "locator/locator.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kMaxWords = 16;

std::vector<std::string> Words(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words(1);
  for (std::size_t i = 0; i < size && words.size() <= kMaxWords; ++i) {
    if (data[i] == '\n')
      words.emplace_back();
    else
      words.back() += static_cast<char>(data[i]);
  }
  return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> words = Words(data, size);
  // gps talks to devices and daemons: not for a fuzzer.
  if (std::find(words.begin(), words.end(), "gps") != words.end()) return 0;

  std::ostringstream out;
  std::ostringstream err;
  const int code = tarnik::cli::RunCli(words, out, err);
  const std::string errors = err.str();
  if (code == 2) {
    if (!out.str().empty() || errors.rfind("tarnik-cli: ", 0) != 0 || errors.find('\n') != errors.size() - 1)
      std::abort();
    return 0;
  }
  if (code != 0 || out.str().empty() || !errors.empty()) std::abort();
  const auto given = [&](const char* word) {
    return std::find(words.begin(), words.end(), word) != words.end();
  };
  if (words.front() == "locator" && !given("--json") && !given("--help") && !given("-h") &&
      !given("--version")) {
    std::string locator = out.str();
    locator.pop_back();
    if (!ParseLocator(locator)) std::abort();
  }
  return 0;
}
