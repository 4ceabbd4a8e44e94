/*
 * Turns the `BGScene` global of a file into a `BackgroundScene`, with a function for each kind of
 * nested record. Braced initialisers are evaluated from left to right, so the order of the members
 * in them is the order in which the keys must stand in the file. Once the tiles are read, they are
 * checked to fill a grid.
 */
#include "scenes/background_scene.h"

#include <algorithm>
#include <cstdint>

#include "reader/record_reader.h"

namespace contentkit {
namespace {

SceneInfo read_info(RecordReader& record) {
  return {.BackgroundImg = record.string("BackgroundImg"),
          .Min = record.vec2("Min"),
          .Max = record.vec2("Max"),
          .Width = record.whole("Width"),
          .Height = record.whole("Height"),
          .TileSize = record.positive_vec2("TileSize"),
          .OrigWidth = record.whole("OrigWidth"),
          .OrigHeight = record.whole("OrigHeight")};
}

std::variant<AmbientParticles, AmbientDecal> read_visual(RecordReader& record, AmbientKind kind) {
  if (kind == AmbientKind::ParticleSystem) {
    return AmbientParticles{.PartSys = record.asset_path("PartSys", ".p2d"), .StartTime = record.whole("StartTime")};
  }
  AmbientDecal decal{.SpriteImg = record.sprite_name("SpriteImg"),
                     .Additive = record.flag("Additive"),
                     .Alpha = record.number("Alpha")};
  // `Alpha` has to be the last key read before this, as the check blames the value read last.
  record.require(decal.Alpha >= 0 && decal.Alpha <= 1, "a number from 0 to 1");
  return decal;
}

AmbientObject read_ambient_object(RecordReader& record) {
  const auto kind = record.keyword<AmbientKind>("Type", ambient_kind_keywords);
  return {.Type = kind,
          .Pos = record.vec2("Pos"),
          .Size = record.vec2("Size"),
          .Dir = record.vec2("Dir"),
          .Sort = record.whole("Sort"),
          .Rotation = record.number("Rotation"),
          .ID = record.string("ID"),
          .visual = read_visual(record, kind)};
}

Tile read_tile(RecordReader& record) {
  return {.Img = record.sprite_name("Img"),
          .x = record.whole("x", 0),
          .y = record.whole("y", 0),
          .Rot = record.whole("Rot")};
}

std::string describe_cell(std::int64_t x, std::int64_t y) {
  return "x " + std::to_string(x) + ", y " + std::to_string(y);
}

/// `list` is the value from which `tiles` were read.
void require_whole_grid(const std::vector<Tile>& tiles, Value list) {
  constexpr std::string_view expected = "one tile in each cell";
  // Without tiles `columns` would stay 0, and the remainder by it below would be undefined.
  if (tiles.empty()) list.fail("at least one tile");

  // 64 bits keep both the largest `x` plus 1 and the product of row and columns from overflowing.
  std::int64_t columns = 0;
  for (const Tile& tile : tiles) columns = std::max(columns, std::int64_t{tile.x} + 1);

  // Cells count row by row. As many as there are tiles will do: a tile beyond them leaves one of them empty.
  std::vector<bool> is_filled(tiles.size());
  auto entry = list.begin();
  for (const Tile& tile : tiles) {
    const auto cell = static_cast<std::size_t>(tile.y * columns + tile.x);
    if (cell < is_filled.size()) {
      if (is_filled[cell]) throw Error(entry->place(), expected, "a second at " + describe_cell(tile.x, tile.y));
      is_filled[cell] = true;
    }
    ++entry;
  }

  // Of tiles at 0,0, 1,0 and 1,1, the last is cell 3, beyond the three flags, so cell 2 stays
  // empty: x 0, y 1. With 0,0, 1,0 and 0,1 all flags are set and `gap` is 3, but 3 % 2 is not 0,
  // so the last row lacks x 1, y 1.
  const std::int64_t gap = std::find(is_filled.begin(), is_filled.end(), false) - is_filled.begin();
  if (gap < std::ssize(tiles) || gap % columns != 0) {
    throw Error(list.place(), expected, "none at " + describe_cell(gap % columns, gap / columns));
  }
}

BackgroundScene read_scene(RecordReader& record) {
  BackgroundScene scene;
  scene.Info = record.record("Info", read_info);
  scene.Background = record.list("Background", read_ambient_object);
  // A fresh reader's `last` is the entry itself, so the first entry fails and only an empty list
  // passes.
  record.for_each("Paths", [](const RecordReader& path) { path.last().fail("no paths"); });
  scene.BackgroundTiles = record.list("BackgroundTiles", read_tile);
  // The entries have readers of their own, so `last` still gives the whole list here; reading
  // another key first would change that.
  require_whole_grid(scene.BackgroundTiles, record.last());
  return scene;
}

}  // namespace

BackgroundScene read_background_scene(const Document& document) {
  return RecordReader::read_globals(document,
                                    [](RecordReader& globals) { return globals.record("BGScene", read_scene); });
}

}  // namespace contentkit
