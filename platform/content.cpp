/*
 * Chooses the loader by the document's kind, so the alternative held by the result tells the kind.
 * Only catalogues use `loaded`.
 */
#include "platform/content.h"

#include "reader/content_kind.h"

namespace contentkit {

Content read_content(const Document& document, const SpriteIndex& loaded) {
  switch (kind_of(document)) {
    case ContentKind::SpriteCatalogue: return read_sprite_catalogue(document, loaded);
    case ContentKind::BackgroundScene: return read_background_scene(document);
    case ContentKind::PointList: return read_point_list(document);
    case ContentKind::EffectCutscene: return read_effect_cutscene(document);
    case ContentKind::InterfaceCutscene: return read_interface_cutscene(document);
    // Leaves the last return outside the switch, so that control cannot run off the end of the
    // function.
    case ContentKind::EmoticonTable: break;
  }
  return read_emoticon_table(document);
}

}  // namespace contentkit
