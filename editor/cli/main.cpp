#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Cli.h"

int main(int argc, char** argv) {
  // A closed pipe on standard output or a file-size limit makes the write
  // fail instead of ending the program, which then cleans up and says why.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return tavrenol::cli::RunCli(args, std::cout, std::cerr);
}
