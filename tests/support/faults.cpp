/*
 * Turns the '^' in a source into an expected line and column, runs `check` on the source without
 * it, and compares the exit status and the whole error output. A list of faults is tried only
 * after the unedited source has passed.
 */
#include "tests/support/faults.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/tree.h"

namespace contentkit {
namespace {

Outcome check(const Tree& root, std::string source) {
  std::erase(source, '^');
  root.write("any/file.lua", source);
  return run_tool(root.path(), {"check"});
}

}  // namespace

void expect_refused(const std::string& marked_source, std::string_view message) {
  const std::string before = marked_source.substr(0, marked_source.find('^'));
  const auto line = std::ranges::count(before, '\n') + 1;
  // Without a newline, `rfind` gives `npos` and the unsigned subtraction wraps to size + 1: 19
  // characters before the mark give column 20.
  const auto column = before.size() - before.rfind('\n');

  const Tree root;
  const Outcome outcome = check(root, marked_source);
  const std::string place = (root / "any/file.lua:").string() + std::to_string(line) + ':' + std::to_string(column);
  EXPECT_EQ(outcome.status, 1) << message;
  EXPECT_EQ(outcome.err, place + ": " + std::string(message) + '\n');
}

void expect_faults(std::string_view sound, const std::vector<Fault>& faults) {
  ASSERT_EQ(check(Tree(), std::string(sound)).err, "");
  for (const Fault& fault : faults) {
    std::string source(sound);
    // A mark in the edit replaces the one in the sound source, because only the first mark is
    // located.
    if (fault.to.find('^') != std::string::npos) std::erase(source, '^');
    expect_refused(replaced(source, fault.from, fault.to), fault.message);
  }
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
  return std::string(text).replace(text.find(from), from.size(), to);
}

}  // namespace contentkit
