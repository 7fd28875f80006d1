// A locale whose decimal separator is a comma, by this platform's name.
#pragma once

inline const char* CommaLocaleName() {
#ifdef _WIN32
  return "Russian";
#else
  return "ru_RU.UTF-8";
#endif
}
