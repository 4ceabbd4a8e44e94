#pragma once

#include "reader/types.h"
#include "scenes/background_scene.h"

namespace contentkit {

/// The width and the height of a tile, in pixels of the scene's picture and of its native screen.
inline constexpr int tile_pixels = 512;

struct Grid {
  int columns = 0;
  int rows = 0;

  bool operator==(const Grid&) const = default;
};

/// The screen on which a tile is `tile_pixels` square. Not rounded: a `TileSize` need not give whole pixels.
Vec2 native_resolution(const BackgroundScene& scene);

/// `Min` to `Max`. It may fall short of the tiles or reach beyond them.
Box declared_extent(const BackgroundScene& scene);

/// `Width` by `Height`.
Grid declared_grid(const BackgroundScene& scene);

/// The grid that the tiles fill, which bounds the view.
Grid listed_grid(const BackgroundScene& scene);

/// The cell that a tile's image fills, in screen fractions.
Box tile_cell(const BackgroundScene& scene, const Tile& tile);

/// The rectangle of an ambient object before its rotation, in screen fractions.
Box ambient_box(const AmbientObject& object);

}  // namespace contentkit
