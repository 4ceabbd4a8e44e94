#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/document.h"

namespace contentkit {

/// The top folder of a content tree. It opens nothing but well-formed paths that stay inside it, links included,
/// and keeps nothing from one file to the next.
class ContentRoot {
 public:
  /// Throws `Error` unless `folder` is a folder.
  explicit ContentRoot(std::filesystem::path folder);

  const std::filesystem::path& folder() const { return folder_; }

  /// The tables of the content file at a content path such as "cutscenes/action_build". Throws `Error`.
  Document read(std::string_view content_path) const;

  /// The file behind an asset path such as "ui/battle_ui.ui", or nothing if the tree lacks it. Throws `Error`.
  std::optional<std::filesystem::path> find_asset(std::string_view asset_path) const;

  /// Every ".lua" file outside scripts/, without its extension, sorted. A misplaced or misnamed file is listed too,
  /// so that reading it reports it.
  std::vector<std::string> content_paths() const;

 private:
  std::filesystem::path folder_;
  std::filesystem::path resolved_folder_;
};

/// All bytes of a file. Throws `Error`.
std::string read_file(const std::filesystem::path& file);

}  // namespace contentkit
