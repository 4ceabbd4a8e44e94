#pragma once

#include <variant>

#include "effect_cutscenes/effect_cutscene.h"
#include "emoticons/emoticon_table.h"
#include "interface_cutscenes/interface_cutscene.h"
#include "reader/document.h"
#include "scenes/background_scene.h"
#include "scenes/point_list.h"
#include "scenes/sprite_catalogue.h"

namespace contentkit {

/// The records of a content file of any kind, in the order of `ContentKind`.
using Content =
    std::variant<SpriteCatalogue, BackgroundScene, PointList, EffectCutscene, InterfaceCutscene, EmoticonTable>;

/// Reads a file by the loader of its kind. A catalogue must not repeat a name of `loaded`. Throws a located `Error`.
Content read_content(const Document& document, const SpriteIndex& loaded = {});

}  // namespace contentkit
