#include <csignal>
#include <iostream>

#include "cli/command_line.h"

int main(int argc, char** argv) {
  // A limit on file size should fail the write, which is reported and cleaned up, instead of killing the process.
  std::signal(SIGXFSZ, SIG_IGN);
  return contentkit::run_command_line({argv + 1, argv + argc}, std::cout, std::cerr);
}
