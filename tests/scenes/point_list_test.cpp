/*
 * Checks that points are found by name and get the tile, offset and scene position that their
 * pixel coordinates give, and that a repeated name is refused.
 */
#include "scenes/point_list.h"

#include <gmock/gmock.h>

#include "tests/support/faults.h"
#include "tests/support/matchers.h"
#include "tests/support/tree.h"

namespace contentkit {
namespace {

using testing::Field;
using testing::FieldsAre;
using testing::Pointee;

TEST(PointList, FindsAndPlacesPoints) {
  constexpr std::string_view path = "backgrounds/worldmap_ptdata";
  const PointList list = read_point_list(shipped().read(path));
  const BackgroundScene map = load_world_map(shipped(), path);
  const auto tile = [](const char* name) { return Pointee(Field(&Tile::Img, name)); };

  EXPECT_EQ(find_point(list, "dwarf001"), nullptr);
  const Point* point = find_point(list, "main001");
  ASSERT_NE(point, nullptr);
  EXPECT_THAT(place_point(map, *point), FieldsAre(tile("worldmap_c4"), 250, 259, IsNear(1.307467, 1.670574)));
  // 3584 is 7 * 512 and 2047 is 3 * 512 + 511, hence the eighth column, row d and the offset (0,
  // 511).
  EXPECT_THAT(place_point(map, {"beyond Max", 3584, 2047}),
              FieldsAre(tile("worldmap_d8"), 0, 511, IsNear(2.623719, 2.665366)));
  // Division rounds down, so -1 is pixel 511 of column -1, where there is no tile.
  EXPECT_THAT(place_point(map, {"off the map", -1, 0}), FieldsAre(nullptr, 511, 0, IsNear(-0.000732, 0)));
}

TEST(PointList, RefusesARepeatedName) {
  expect_refused(R"(Points = {{Name = "a", X = 1, Y = 1}, {Name = ^"a", X = 2, Y = 2}})",
                 R"(expected a name that is not repeated, found "a")");
}

}  // namespace
}  // namespace contentkit
