#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace contentkit {

/// One edit that spoils a sound file. A '^' marks where the error must point; it stands in `to`, or in the sound
/// source where the error lies outside the edit.
struct Fault {
  std::string from;
  std::string to;
  std::string message;
};

/// Expects `contentkit check` to refuse a file with exit 1 and exactly this message, at the '^' in the source.
void expect_refused(const std::string& marked_source, std::string_view message);

/// Expects `sound` to pass `contentkit check`, and each edit of it to be refused.
void expect_faults(std::string_view sound, const std::vector<Fault>& faults);

/// Replaces the first `from`, which must be there.
std::string replaced(std::string_view text, std::string_view from, std::string_view to);

}  // namespace contentkit
