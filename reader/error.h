#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace contentkit {

/// A place in a file. Lines and columns count from 1; line 0 stands for the file as a whole.
struct Place {
  std::string file;
  int line = 0;
  int column = 0;
};

/// Bad content or a failed file operation. `what()` reads "file:line:column: problem", or "file: problem".
class Error : public std::runtime_error {
 public:
  Error(Place place, std::string_view problem);

  /// The problem reads "expected <expected>, found <found>".
  Error(Place place, std::string_view expected, std::string_view found);

  const Place& place() const { return place_; }

 private:
  Place place_;
};

/// The text in double quotes, for use in a message.
std::string in_quotes(std::string_view text);

}  // namespace contentkit
