/*
 * Derives sizes, grids and rectangles from a scene that has been read, without changing it.
 */
#include "scenes/scene_layout.h"

#include <algorithm>

namespace contentkit {

// A tile 0.5 screens wide makes the screen 512 / 0.5 = 1024 pixels wide.
Vec2 native_resolution(const BackgroundScene& scene) { return Vec2{tile_pixels, tile_pixels} / scene.Info.TileSize; }

Box declared_extent(const BackgroundScene& scene) { return {scene.Info.Min, scene.Info.Max}; }

Grid declared_grid(const BackgroundScene& scene) { return {scene.Info.Width, scene.Info.Height}; }

Grid listed_grid(const BackgroundScene& scene) {
  Grid grid;
  for (const Tile& tile : scene.BackgroundTiles) {
    grid.columns = std::max(grid.columns, tile.x + 1);
    grid.rows = std::max(grid.rows, tile.y + 1);
  }
  return grid;
}

Box tile_cell(const BackgroundScene& scene, const Tile& tile) {
  const auto corner = [&](double column, double row) {
    return scene.Info.Min + Vec2{column, row} * scene.Info.TileSize;
  };
  // The far corner is computed like the near corner of the next cell, so neighbours meet without a
  // gap.
  return {corner(tile.x, tile.y), corner(tile.x + 1.0, tile.y + 1.0)};
}

Box ambient_box(const AmbientObject& object) {
  const Vec2 from = object.Pos;
  const Vec2 to = object.Pos + object.Size;
  // A size of -0.2 from 0.5 gives 0.3 to 0.5, so the corners come out in order.
  return {{std::min(from.x, to.x), std::min(from.y, to.y)}, {std::max(from.x, to.x), std::max(from.y, to.y)}};
}

}  // namespace contentkit
