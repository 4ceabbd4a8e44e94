#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/content_root.h"
#include "reader/document.h"
#include "reader/name_map.h"

namespace contentkit {

/// Names the image file behind a sprite name. The values after `ImageFile` are handed on to the engine.
struct CatalogueRow {
  std::string Name;
  std::string ImageFile;
  int SpriteC = 1;
  int ClipX = 0;
  int ClipY = 0;
  std::optional<bool> ForceMipmap = std::nullopt;
};

struct SpriteCatalogue {
  std::vector<CatalogueRow> Sprites;
};

/// The rows of any number of catalogues, by sprite name.
class SpriteIndex {
 public:
  /// Throws `Error`, and adds nothing, if a name would be defined twice.
  void add(const SpriteCatalogue& catalogue);

  /// Null for an unknown name. A row stays where it is for as long as the index lives.
  const CatalogueRow* find(std::string_view name) const;

 private:
  NameMap<CatalogueRow> rows_;
};

/// Throws a located `Error`, also for a name that is repeated or that `loaded` defines already.
SpriteCatalogue read_sprite_catalogue(const Document& document, const SpriteIndex& loaded = {});

/// An index of the `sprites` file of each folder of the root that has one.
SpriteIndex load_sprite_index(const ContentRoot& root);

}  // namespace contentkit
