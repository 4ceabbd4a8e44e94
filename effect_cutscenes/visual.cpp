/*
 * Separates values that already say what to load from bare sprite names, which go through the
 * catalogue index.
 */
#include "effect_cutscenes/visual.h"

namespace contentkit {

Visual resolve_visual(ObjectKind kind, std::string_view image, const SpriteIndex& sprites) {
  if (kind != ObjectKind::Sprite || image.find('/') != std::string_view::npos) return {.asset = image};
  const CatalogueRow* row = sprites.find(image);
  return row ? Visual{.asset = row->ImageFile, .row = row} : Visual{};
}

}  // namespace contentkit
