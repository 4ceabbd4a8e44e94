#include "archive_builder/output_folder.h"

#include <system_error>

#include "archive_builder/files.h"

namespace contentkit {
namespace {

namespace fs = std::filesystem;

/// Follows the links in as much of the path as exists.
fs::path resolve(const fs::path& path) {
  std::error_code failure;
  fs::path resolved = fs::weakly_canonical(fs::current_path() / path, failure);
  // A ".." after a missing folder is only folded away in the first round, and may uncover a link.
  if (!failure) resolved = fs::weakly_canonical(resolved, failure);
  if (failure) throw PackError(path, failure.message());
  return resolved;
}

bool is_within(const fs::path& path, const fs::path& folder) {
  return *path.lexically_relative(folder).begin() != "..";
}

}  // namespace

OutputFolder::OutputFolder(const fs::path& folder, const fs::path& root)
    : folder_(resolve(folder)), root_(resolve(root)) {
  if (!fs::is_directory(root)) throw PackError(root, "no such content root");
  if (is_within(folder_, root_)) throw PackError(folder, "the output folder lies inside the content root");
}

fs::path OutputFolder::file_for(std::string_view archive_name) const {
  const fs::path name = fs::path(archive_name).lexically_normal();
  if (name.is_absolute() || !name.has_filename() || name == "." || *name.begin() == "..") {
    throw PackError(archive_name, "an archive's name must be that of a file inside the output folder");
  }
  const fs::path parent = resolve(folder_ / name.parent_path());
  if (!is_within(parent, folder_)) throw PackError(archive_name, "a link leads out of the output folder");
  if (is_within(parent, root_)) throw PackError(archive_name, "the archive would lie inside the content root");
  return parent / name.filename();
}

}  // namespace contentkit
