/*
 * Gives tests a temporary folder to fill and list, and runs the tool on it within the same
 * process, with both output streams captured as strings. Archives instead go through a shell to
 * the external `unzip`.
 */
#include "tests/support/tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "cli/command_line.h"

namespace contentkit {

namespace fs = std::filesystem;

Tree::Tree() {
  std::string name = fs::temp_directory_path() / "contentkit-XXXXXX";
  // `mkdtemp` overwrites the six X's in place, so `name` then holds the real folder.
  if (!::mkdtemp(name.data())) throw std::runtime_error("cannot create a temporary folder");
  path_ = fs::canonical(name);
}

Tree::~Tree() {
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void Tree::write(std::string_view name, std::string_view bytes) const {
  fs::create_directories((path_ / name).parent_path());
  std::ofstream(path_ / name, std::ios::binary) << bytes;
}

std::vector<std::string> Tree::files() const {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path_)) {
    if (!entry.is_directory()) names.push_back(entry.path().lexically_relative(path_));
  }
  std::ranges::sort(names);
  return names;
}

Outcome run_tool(const fs::path& root, std::vector<std::string> words) {
  words.insert(words.end(), {"--root", root.string()});
  std::ostringstream out;
  std::ostringstream err;
  const int status = run_command_line(words, out, err);
  return {status, out.str(), err.str()};
}

void unzip(const fs::path& archive, const Tree& into) {
  // unzip calls an archive without files a warning. That is the 22 bytes of an empty directory's end record.
  if (read_file(archive) == std::string("PK\5\6") + std::string(18, '\0')) return;
  std::ostringstream command;
  // Streaming a path puts it in quotes, so spaces survive the shell; the empty input keeps `unzip`
  // from waiting for an answer.
  command << "LC_ALL=C.UTF-8 unzip -q " << archive << " -d " << into.path() << " </dev/null";
  EXPECT_EQ(std::system(command.str().c_str()), 0) << command.str();
}

}  // namespace contentkit
