#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "preview/surface.h"
#include "reader/content_root.h"
#include "reader/name_map.h"

namespace contentkit {

/// The images under a content root, each decoded once, and a record of the assets that were asked for in vain.
class AssetStore {
 public:
  explicit AssetStore(ContentRoot root);

  const ContentRoot& root() const { return root_; }

  /// Null if the tree lacks the image file. Throws `Error` if it is there but cannot be decoded.
  const Surface* image(std::string_view image_file);

  /// Records a particle or soft-body file if the tree lacks it.
  void look_for(std::string_view asset_path);

  void note_missing(std::string_view name) { missing_.emplace(name); }
  const std::set<std::string>& missing() const { return missing_; }

 private:
  ContentRoot root_;
  NameMap<std::optional<Surface>> images_;
  std::set<std::string> missing_;
};

}  // namespace contentkit
