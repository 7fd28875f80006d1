// The program's profile file, for drivers that run the dialog under another
// executable name and must share the program's settings.
#pragma once

#ifdef _WIN32
inline constexpr const char kTarnikProfileName[] = "Tarnik.INI";
#else
inline constexpr const char kTarnikProfileName[] = "tarnik.INI";
#endif
