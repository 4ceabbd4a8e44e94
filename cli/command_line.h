#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace contentkit {

/// Runs the tool on the words after the program's name. Results go to `out` and problems to `err`.
/// Returns 0 for success, 1 for bad content or a failed operation, and 2 for wrong usage.
int run_command_line(std::vector<std::string> words, std::ostream& out, std::ostream& err);

}  // namespace contentkit
