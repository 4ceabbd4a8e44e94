/*
 * Reads named pixel positions, loads the scene that belongs to them and converts a point into a
 * tile, an offset in its cell and a position in screen fractions. Repeated names are refused
 * during reading, so `find_point` has at most one match in a list read here.
 */
#include "scenes/point_list.h"

#include <algorithm>
#include <cmath>

#include "reader/record_reader.h"
#include "scenes/scene_layout.h"

namespace contentkit {

PointList read_point_list(const Document& document) {
  SeenNames seen;
  const auto read_point = [&](RecordReader& record) {
    return Point{.Name = record.unique_string("Name", seen), .X = record.whole("X"), .Y = record.whole("Y")};
  };
  return RecordReader::read_globals(
      document, [&](RecordReader& globals) { return PointList{globals.list("Points", read_point)}; });
}

BackgroundScene load_world_map(const ContentRoot& root, std::string_view point_list_path) {
  constexpr std::string_view suffix = "_ptdata";
  if (!point_list_path.ends_with(suffix)) {
    throw Error({std::string(point_list_path)}, "a point list is named after its scene, followed by _ptdata");
  }
  return read_background_scene(root.read(point_list_path.substr(0, point_list_path.size() - suffix.size())));
}

// The pointer leads into `list` and holds only until `Points` is changed or destroyed.
const Point* find_point(const PointList& list, std::string_view name) {
  const auto point = std::ranges::find(list.Points, name, &Point::Name);
  return point == list.Points.end() ? nullptr : &*point;
}

PlacedPoint place_point(const BackgroundScene& world_map, const Point& point) {
  const Vec2 in_tiles = to_vec2(point.X, point.Y) / tile_pixels;
  // `floor`, unlike a plain cast, keeps offsets from 0 to 511 left of the picture too: X -1 gives
  // column -1 and offset 511, while X 1000 gives column 1 and offset 488.
  const auto column = static_cast<int>(std::floor(in_tiles.x));
  const auto row = static_cast<int>(std::floor(in_tiles.y));
  const std::vector<Tile>& tiles = world_map.BackgroundTiles;
  const auto tile = std::ranges::find_if(tiles, [&](const Tile& each) { return each.x == column && each.y == row; });
  return {.tile = tile == tiles.end() ? nullptr : &*tile,
          .offset_x = point.X - column * tile_pixels,
          .offset_y = point.Y - row * tile_pixels,
          .Pos = world_map.Info.Min + in_tiles * world_map.Info.TileSize};
}

}  // namespace contentkit
