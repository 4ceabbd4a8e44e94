#pragma once

#include <string_view>

#include "effect_cutscenes/effect_cutscene.h"
#include "scenes/sprite_catalogue.h"

namespace contentkit {

/// What an engine has to load to show an object.
struct Visual {
  /// The image file of a sprite, empty if no catalogue defines its name; for the other kinds the particle file, the
  /// soft-body file or the animation's name.
  std::string_view asset;
  const CatalogueRow* row = nullptr;  ///< Set where `asset` came from a catalogue.
};

/// Resolves a `VisImage` or an `Image`. Only a sprite's value without "/" is looked up. The result points into
/// `image` or `sprites`.
Visual resolve_visual(ObjectKind kind, std::string_view image, const SpriteIndex& sprites);

}  // namespace contentkit
