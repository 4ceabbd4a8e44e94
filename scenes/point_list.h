#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reader/content_root.h"
#include "reader/document.h"
#include "reader/types.h"
#include "scenes/background_scene.h"

namespace contentkit {

/// A named position in pixels of a world map's picture, from its top-left corner.
struct Point {
  std::string Name;
  int X = 0;
  int Y = 0;
};

struct PointList {
  std::vector<Point> Points;
};

struct PlacedPoint {
  const Tile* tile = nullptr;  ///< In the scene; null for a point outside the picture.
  int offset_x = 0;            ///< Pixels from the corner of the cell, 0 to 511.
  int offset_y = 0;
  Vec2 Pos;  ///< In the scene's screen fractions, never clipped to `Max`.
};

/// Throws a located `Error`, also for a repeated name.
PointList read_point_list(const Document& document);

/// The scene of the point list at a content path: backgrounds/worldmap for backgrounds/worldmap_ptdata.
/// Throws `Error`.
BackgroundScene load_world_map(const ContentRoot& root, std::string_view point_list_path);

/// Null for an unknown name.
const Point* find_point(const PointList& list, std::string_view name);

PlacedPoint place_point(const BackgroundScene& world_map, const Point& point);

}  // namespace contentkit
