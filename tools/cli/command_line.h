// The program's arguments as UTF-8 words, and a console that shows UTF-8.
#pragma once

#include <string>
#include <vector>

namespace tarnik::cli {

// Without the program's name.
std::vector<std::string> CommandLineWords(int argc, char** argv);

}  // namespace tarnik::cli
