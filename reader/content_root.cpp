/*
 * Finds and reads files below one top folder. A path is checked for its form, then resolved
 * through its links and compared with the resolved folder before its file is handed out. Reading a
 * document goes through that same lookup and then parses the bytes, while listing walks the tree
 * and checks no names.
 */
#include "reader/content_root.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>
#include <utility>

#include "reader/content_path.h"
#include "reader/error.h"

namespace contentkit {

namespace fs = std::filesystem;

ContentRoot::ContentRoot(fs::path folder) : folder_(std::move(folder)) {
  std::error_code failure;
  resolved_folder_ = fs::canonical(folder_, failure);
  if (failure || !fs::is_directory(resolved_folder_)) throw Error({folder_.string()}, "no such content root");
}

Document ContentRoot::read(std::string_view content_path) const {
  const std::string name = std::string(content_path).append(content_extension);
  if (!is_content_path(content_path)) {
    throw Error({folder_.string()}, "a content path such as cutscenes/action_build", in_quotes(content_path));
  }
  const auto file = find_asset(name);
  if (!file) throw Error({(folder_ / name).string()}, "no such content file");
  return {file->string(), read_file(*file)};
}

std::optional<fs::path> ContentRoot::find_asset(std::string_view asset_path) const {
  // Splits at the first point, so "effects/a.b.c" is refused: "b.c" is not a sprite name.
  const auto point = asset_path.find('.');
  if (point == std::string_view::npos || !is_content_path(asset_path.substr(0, point)) ||
      !is_sprite_name(asset_path.substr(point + 1))) {
    throw Error({folder_.string()}, "an asset path such as effects/icemist.p2d", in_quotes(asset_path));
  }

  fs::path file = folder_ / asset_path;
  std::error_code failure;
  const fs::path resolved = fs::canonical(file, failure);
  // Only absence gives an empty result; other failures, such as a loop of links, throw.
  if (failure == std::errc::no_such_file_or_directory || failure == std::errc::not_a_directory) return std::nullopt;
  if (failure) throw Error({file.string()}, failure.message());
  // Both paths must be canonical for this to work. With a root of /data/tree, a link to
  // /data/other gives "../other", whose first part betrays it.
  if (*resolved.lexically_relative(resolved_folder_).begin() == "..") {
    throw Error({file.string()}, "a link leads out of the content root");
  }
  return file;
}

std::vector<std::string> ContentRoot::content_paths() const {
  std::vector<std::string> paths;
  try {
    for (auto entry = fs::recursive_directory_iterator(folder_); entry != fs::end(entry); ++entry) {
      fs::path path = entry->path().lexically_relative(folder_);
      // The path is relative, so only the top-level folder matches. This must run before the
      // increment, which would otherwise descend into it.
      if (path == "scripts") entry.disable_recursion_pending();
      if (path.extension() == content_extension) paths.push_back(path.replace_extension().generic_string());
    }
  } catch (const fs::filesystem_error& failure) {
    throw Error({folder_.string()}, "cannot list the tree: " + failure.code().message());
  }
  // Directory iteration has no fixed order, so sorting makes the result repeatable.
  std::ranges::sort(paths);
  return paths;
}

std::string read_file(const fs::path& file) {
  std::error_code failure;
  const auto size = fs::file_size(file, failure);  // Fails on a pipe or a device, where opening might never return.
  if (failure) throw Error({file.string()}, "not a regular file");
  if (size > Document::max_source_size) throw Error({file.string()}, "too large to read");

  std::string bytes(size, '\0');
  // A read that comes up short also fails the stream, so a file that shrank after its size was
  // taken is an error.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
    throw Error({file.string()}, "cannot read: " + std::generic_category().message(errno));
  }
  return bytes;
}

}  // namespace contentkit
