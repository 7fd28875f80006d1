// tarnik-cli: locators, paths and My QTH from the receiver, for scripts.
#include "tools/cli/cli_run.h"
#include "tools/cli/command_line.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
  try {
    return tarnik::cli::RunCli(tarnik::cli::CommandLineWords(argc, argv), std::cout, std::cerr);
  } catch (const std::exception& error) {
    std::cerr << "tarnik-cli: " << error.what() << '\n';
    return 1;
  }
}
