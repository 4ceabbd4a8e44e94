/*
 * Searches the content tree for an image at its first request and keeps the surface, or its
 * absence, for later ones.
 */
#include "preview/asset_store.h"

#include <utility>

namespace contentkit {

AssetStore::AssetStore(ContentRoot root) : root_(std::move(root)) {}

const Surface* AssetStore::image(std::string_view image_file) {
  auto entry = images_.find(image_file);
  if (entry == images_.end()) {
    const auto file = root_.find_asset(image_file);
    if (!file) note_missing(image_file);
    // An absent file is stored as an empty entry, so later requests do not search again.
    entry = images_.emplace(image_file, file ? std::optional(Surface::load(*file)) : std::nullopt).first;
  }
  return entry->second ? &*entry->second : nullptr;
}

void AssetStore::look_for(std::string_view asset_path) {
  if (!root_.find_asset(asset_path)) note_missing(asset_path);
}

}  // namespace contentkit
