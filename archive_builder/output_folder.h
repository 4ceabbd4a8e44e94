#pragma once

#include <filesystem>
#include <string_view>

namespace contentkit {

/// The folder that receives the archives of one content tree. Throws `PackError`.
class OutputFolder {
 public:
  /// Refuses a missing root and a folder inside the root. Creates nothing.
  OutputFolder(const std::filesystem::path& folder, const std::filesystem::path& root);

  /// The file for an archive's name. Refuses one that is absolute or no file name, and one that leads out of the
  /// folder or into the root, through links too.
  std::filesystem::path file_for(std::string_view archive_name) const;

 private:
  // Both absolute and free of links.
  std::filesystem::path folder_;
  std::filesystem::path root_;
};

}  // namespace contentkit
