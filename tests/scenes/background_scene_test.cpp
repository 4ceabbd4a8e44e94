/*
 * Checks how a background scene is laid out from its tiles, and which scenes the reader refuses.
 * The shipped scenes show that the grid follows the listed tiles even where the declared size says
 * otherwise. A small sample then pins the arithmetic of cells and boxes, and edits of the same
 * sample bring out the faults.
 */
#include "scenes/background_scene.h"

#include <gmock/gmock.h>

#include "scenes/scene_layout.h"
#include "tests/support/faults.h"
#include "tests/support/matchers.h"
#include "tests/support/samples.h"
#include "tests/support/tree.h"

namespace contentkit {
namespace {

using testing::FieldsAre;

TEST(SceneLayout, FollowsTheTilesWhateverTheSceneDeclares) {
  struct Case {
    const char* path;
    Grid declared;
    Grid listed;
    Vec2 declared_max;
    Vec2 end_of_tiles;
  };
  // In the first scene 4 columns are declared but 5 are listed, and in the third the tiles end at
  // 3.333333 though the declared Max is 2. The last tile listed gives the far end of the tiles.
  for (const Case& each : {
           Case{"backgrounds/world_72_bg", {4, 2}, {5, 2}, {1.874085, 2}, {1.874085, 1.333333}},
           Case{"backgrounds/world_78_bg", {6, 5}, {5, 4}, {2.248902, 3.333333}, {1.874085, 2.666667}},
           Case{"backgrounds/world_33_bg", {6, 5}, {6, 5}, {1.874085, 2}, {2.248902, 3.333333}},
           Case{"backgrounds/world_38_bg", {5, 6}, {5, 6}, {1.874085, 2}, {1.924085, 4}},
           Case{"backgrounds/world_28_bg", {5, 4}, {5, 4}, {1.333333, 1.896296}, {1.333333, 1.896296}},
       }) {
    SCOPED_TRACE(each.path);
    const BackgroundScene scene = read_background_scene(shipped().read(each.path));
    EXPECT_EQ(declared_grid(scene), each.declared);
    EXPECT_EQ(listed_grid(scene), each.listed);
    EXPECT_EQ(declared_extent(scene).Max, each.declared_max);
    EXPECT_THAT(tile_cell(scene, scene.BackgroundTiles.back()).Max, IsNear(each.end_of_tiles.x, each.end_of_tiles.y));
  }
}

TEST(SceneLayout, PlacesTilesByTheirCellFromMinAndObjectsByTheirCorner) {
  const BackgroundScene scene = read_background_scene(Document("file", std::string(sample_scene)));
  EXPECT_THAT(native_resolution(scene), IsNear(1024, 512));
  // This tile is at x 1, y 0, and tiles measure {0.5, 1}, so from a Min of (1, 2) its cell runs
  // from (1.5, 2) to (2, 3).
  EXPECT_THAT(tile_cell(scene, scene.BackgroundTiles[0]), FieldsAre(IsNear(1.5, 2), IsNear(2, 3)));
  EXPECT_THAT(ambient_box(scene.Background[0]), FieldsAre(IsNear(1, 2.2), IsNear(1.1, 2.3)));
}

TEST(BackgroundScene, ReportsFaults) {
  const std::string tiles = R"({{Img = "right", x = 1, y = 0, Rot = 0}, {Img = "flag", x = 0, y = 0, Rot = 0}})";
  // Cases without a caret of their own rely on the one before the tile list. Gaps are named row by
  // row: with tiles at (0, 0) and (2147483647, 2147483647) the first is x 1, y 0. That grid has 2
  // to the 62 cells, so the check cannot set memory aside for each cell.
  expect_faults(
      replaced(sample_scene, tiles, '^' + tiles),
      {
          {tiles, "^{}", "expected at least one tile, found {}"},
          {"x = 1", "x = 2", "expected one tile in each cell, found none at x 1, y 0"},
          {"x = 1, y = 0", "x = 2147483647, y = 2147483647", "expected one tile in each cell, found none at x 1, y 0"},
          {"Rot = 0}}", R"(Rot = 0}, {Img = "low", x = 0, y = 1, Rot = 0}})",
           "expected one tile in each cell, found none at x 1, y 1"},
          {R"({Img = "flag", x = 0)", R"(^{Img = "flag", x = 1)",
           "expected one tile in each cell, found a second at x 1, y 0"},
          {"x = 1", "x = ^-1", "expected a whole number from 0 to 2147483647, found -1"},
          {"{0.5, 1}", "^{0.5, 0}", "expected two positive numbers, found {0.5, 0}"},
          {"{0.5, 1}", "^{0.5, 1, 2}", "expected a list of two numbers, found {0.5, 1, 2}"},
          {"{0.5, 1}", R"({0.5, ^"1"})", R"(expected a number, found "1")"},
          {R"("partsys")", R"(^"sprite")",
           R"(expected "partsys", "decal", "glowdecal", "uvdecal" or "pandecal", found "sprite")"},
          {"PartSys", "^SpriteImg", "expected key PartSys, found SpriteImg"},
          {"Alpha = 0.5", "Alpha = ^1.5", "expected a number from 0 to 1, found 1.5"},
          {"Paths = {}", "Paths = {^{a = 1}}", "expected no paths, found a record"},
      });
}

}  // namespace
}  // namespace contentkit
