#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace contentkit {

/// An archive being filled. It holds names only: the files are read when it is saved. Throws `PackError`.
class Archive {
 public:
  explicit Archive(std::filesystem::path root);

  /// `name` is a path from the root, and the file's name in the archive.
  void add_file(std::string name);

  void save(const std::filesystem::path& target) const;

 private:
  std::filesystem::path root_;
  std::vector<std::string> names_;
};

}  // namespace contentkit
