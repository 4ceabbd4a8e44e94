#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "reader/content_root.h"

namespace contentkit {

/// The project's own content.
inline ContentRoot shipped() { return ContentRoot(CONTENT_DIR); }

/// A temporary folder that is removed with the object.
class Tree {
 public:
  Tree();
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;
  ~Tree();

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  /// Creates the folders on the way.
  void write(std::string_view name, std::string_view bytes) const;

  /// The paths of everything but folders, sorted.
  std::vector<std::string> files() const;

 private:
  std::filesystem::path path_;
};

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

/// Runs `contentkit` with `--root`.
Outcome run_tool(const std::filesystem::path& root, std::vector<std::string> words);

/// Unpacks an archive with `unzip`, which checks it on the way. Fails the test if that refuses it.
void unzip(const std::filesystem::path& archive, const Tree& into);

}  // namespace contentkit
