#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "reader/document.h"
#include "reader/types.h"

namespace contentkit {

/// What a scene declares about itself. The values need not agree with each other or with the tiles; only `Min` and
/// `TileSize` bear on the layout.
struct SceneInfo {
  std::string BackgroundImg;
  Vec2 Min;
  Vec2 Max;
  int Width = 0;
  int Height = 0;
  Vec2 TileSize;  ///< Positive.
  int OrigWidth = 0;
  int OrigHeight = 0;
};

struct Tile {
  std::string Img;  ///< A sprite name.
  int x = 0;        ///< The column, from 0.
  int y = 0;        ///< The row, from 0.
  int Rot = 0;
};

enum class AmbientKind { ParticleSystem, Decal, GlowDecal, UvDecal, PanDecal };

/// In the order of `AmbientKind`.
inline constexpr auto ambient_kind_keywords =
    std::to_array<std::string_view>({"partsys", "decal", "glowdecal", "uvdecal", "pandecal"});

struct AmbientParticles {
  std::string PartSys;  ///< A particle file.
  int StartTime = 0;
};

/// The keys of all four decal kinds.
struct AmbientDecal {
  std::string SpriteImg;  ///< A sprite name.
  bool Additive = false;
  double Alpha = 1;
};

struct AmbientObject {
  AmbientKind Type = AmbientKind::ParticleSystem;
  Vec2 Pos;   ///< The corner from which `Size` runs.
  Vec2 Size;  ///< A negative component runs back from `Pos`.
  Vec2 Dir;
  int Sort = 0;
  double Rotation = 0;  ///< Degrees, counter-clockwise about the centre.
  std::string ID;
  std::variant<AmbientParticles, AmbientDecal> visual;
};

struct BackgroundScene {
  SceneInfo Info;
  std::vector<AmbientObject> Background;
  std::vector<Tile> BackgroundTiles;  ///< Every cell of a grid exactly once.
};

/// Throws a located `Error`.
BackgroundScene read_background_scene(const Document& document);

}  // namespace contentkit
