// The user's language, from the POSIX locale environment. Only the two
// languages the program has resources in are told apart; everything else
// counts as English.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

constexpr LANGID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
constexpr LANGID kRussian = MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT);

// Read on every call: the environment is the user's setting, and tests change it.
LANGID LanguageFromEnvironment() {
  // The precedence POSIX gives the variables for messages.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    return std::strncmp(value, "ru", 2) == 0 ? kRussian : kEnglish;
  }
  return kEnglish;
}

}  // namespace

LANGID GetUserDefaultUILanguage() { return LanguageFromEnvironment(); }
