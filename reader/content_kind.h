#pragma once

#include <array>
#include <string_view>

#include "reader/document.h"

namespace contentkit {

enum class ContentKind {
  SpriteCatalogue,
  BackgroundScene,
  PointList,
  EffectCutscene,
  InterfaceCutscene,
  EmoticonTable
};

/// In the order of `ContentKind`.
inline constexpr auto content_kind_names = std::to_array<std::string_view>(
    {"sprite catalogue", "background scene", "point list", "effect cutscene", "interface cutscene", "emoticon table"});

/// Tells the kind from the first global; the loader of that kind checks the others. Throws `Error` for no kind.
ContentKind kind_of(const Document& document);

}  // namespace contentkit
