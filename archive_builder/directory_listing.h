#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace contentkit {

struct ListingEntry {
  std::string name;           ///< The path from the content root.
  std::string extension;      ///< What follows the last dot of the file's own name, if it has one.
  bool is_directory = false;  ///< False for a link, wherever it leads.
};

/// Sorted by the bytes of the names.
using DirectoryListing = std::vector<ListingEntry>;

/// "*.*" lists every entry of the root and "folder/*.*" every entry of that folder, whose name is taken literally.
/// A bare name lists the root's folder of that name itself, in any ASCII letter case. Throws `PackError`.
DirectoryListing search_dir(const std::filesystem::path& root, std::string_view pattern);

}  // namespace contentkit
