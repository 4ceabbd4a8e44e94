/*
 * Classifies a parsed document by the name of its first global alone, so the order of globals in a
 * file matters. An unknown name is reported at its key.
 */
#include "reader/content_kind.h"

namespace contentkit {

ContentKind kind_of(const Document& document) {
  constexpr std::string_view expected =
      "Sprites, BGScene, Points, VFXContainer, VideoSettings, UICutscene or Emoticons";
  // An empty table has no first entry to dereference, so this check must come first.
  if (document.globals().size() == 0) throw Error(document.end_place(), expected, "the end of the file");

  const Value first = *document.globals().begin();
  const std::string_view name = first.key();
  if (name == "Sprites") return ContentKind::SpriteCatalogue;
  if (name == "BGScene") return ContentKind::BackgroundScene;
  if (name == "Points") return ContentKind::PointList;
  if (name == "VFXContainer" || name == "VideoSettings") return ContentKind::EffectCutscene;
  if (name == "UICutscene") return ContentKind::InterfaceCutscene;
  if (name == "Emoticons") return ContentKind::EmoticonTable;
  throw Error(first.key_place(), expected, name);
}

}  // namespace contentkit
