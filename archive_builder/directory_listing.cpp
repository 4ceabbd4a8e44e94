/*
 * Lists a folder of the content tree as entries named from the root, in an order that does not
 * depend on the file system. `search_dir` splits its pattern into a folder to read and a filter,
 * and reports file system failures as `PackError`.
 */
#include "archive_builder/directory_listing.h"

#include <algorithm>

#include "archive_builder/files.h"

namespace contentkit {
namespace {

namespace fs = std::filesystem;

char to_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

/// A link counts, so that a linked language folder fails the build instead of being passed over.
bool is_folder_named(const fs::directory_entry& entry, std::string_view name) {
  return std::ranges::equal(entry.path().filename().native(), name, {}, to_lower, to_lower) &&
         (entry.is_symlink() || entry.is_directory());
}

}  // namespace

DirectoryListing search_dir(const fs::path& root, std::string_view pattern) {
  constexpr std::string_view everything = "*.*";
  const bool lists_everything = pattern.ends_with(everything);
  const std::string prefix(lists_everything ? pattern.substr(0, pattern.size() - everything.size()) : "");

  DirectoryListing listing;
  try {
    for (const fs::directory_entry& entry : fs::directory_iterator(root / prefix)) {
      if (!lists_everything && !is_folder_named(entry, pattern)) continue;
      const std::string name = entry.path().filename();
      // The search covers the name without its prefix, so a dot in a folder's name does not count.
      // "a.tar.gz" gives "gz", and ".cache" gives "cache".
      const auto dot = name.rfind('.');
      listing.push_back({.name = prefix + name,
                         .extension = dot == std::string::npos ? "" : name.substr(dot + 1),
                         .is_directory = !entry.is_symlink() && entry.is_directory()});
    }
  } catch (const fs::filesystem_error& failure) {
    throw PackError(root / prefix, "cannot list: " + failure.code().message());
  }
  std::ranges::sort(listing, {}, &ListingEntry::name);
  return listing;
}

}  // namespace contentkit
