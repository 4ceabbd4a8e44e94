// Takes any bytes through the reader and the typed loaders into layout and evaluation. Whatever the reader accepts,
// real Lua must read as the same tables.

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "effect_cutscenes/object_state.h"
#include "effect_cutscenes/playback.h"
#include "platform/content.h"
#include "platform/layout_player.h"
#include "platform/text_view.h"
#include "scenes/scene_layout.h"
#include "tests/support/real_lua.h"

namespace contentkit {
namespace {

// Aborts rather than throws, so that unless_refused cannot take a failed check for a refusal and
// the fuzzer records the input as a crash. Unlike assert, it does not depend on NDEBUG.
void require(bool holds, std::string_view problem) {
  if (holds) return;
  std::cerr << problem << '\n';
  std::abort();
}

bool is_finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Samples the start, the inside, the end and past the end: a last frame of 9 gives 0, 0.5, 3, 9
// and 19. A last frame of 0 gives 0, 0.5, 0, 0 and 1, so callers cannot count on rising order.
std::array<double, 5> frames_up_to(double last) { return {0, 0.5, last / 3, last, last * 2 + 1}; }

void use(const SpriteCatalogue& catalogue) {
  SpriteIndex index;
  index.add(catalogue);
  for (const CatalogueRow& row : catalogue.Sprites) require(index.find(row.Name) != nullptr, "a row is lost");
}

void use(const BackgroundScene& scene) {
  const Grid grid = listed_grid(scene);
  // Widened before the product, since tile coordinates may go up to 2147483647 and two such
  // factors overflow 32 bits.
  require(std::int64_t{grid.columns} * grid.rows == std::ssize(scene.BackgroundTiles), "the tiles fill no grid");
  for (const Tile& tile : scene.BackgroundTiles) {
    const Box cell = tile_cell(scene, tile);
    require(cell.Min.x <= cell.Max.x && cell.Min.y <= cell.Max.y, "a cell is inside out");
  }
  for (const AmbientObject& object : scene.Background) ambient_box(object);
}

void use(const PointList& list) {
  BackgroundScene map;
  map.BackgroundTiles.emplace_back();
  for (const Point& point : list.Points) {
    const PlacedPoint placed = place_point(map, point);
    require(placed.offset_x >= 0 && placed.offset_x < tile_pixels, "an offset leaves its tile");
    // Compares addresses, so finding a different point of the same name fails the check even if
    // the two are equal.
    require(find_point(list, point.Name) == &point, "a point is hidden by another");
  }
}

void use(const EffectCutscene& cutscene) {
  std::vector<ObjectState> states(cutscene.VideoObjects.size());
  for (const double frames : frames_up_to(last_frame(cutscene))) {
    evaluate(cutscene, frame_after(cutscene, frames), states);
    for (const ObjectState& state : states) {
      require(is_finite(state.Pos) && is_finite(state.Scale), "a state is not finite");
      // Both comparisons are false for NaN, so an opacity that is not a number fails here too.
      require(state.Color.a >= 0 && state.Color.a <= 1, "an opacity is out of range");
    }
  }
}

/// Plays it on a layout in which each widget is nested in the one before, with one more that only follows.
void use(const InterfaceCutscene& cutscene) {
  InterfaceLayout layout;
  layout.Widgets.push_back({.Name = "", .Parent = std::nullopt, .Pos = {}, .Size = {1, 1}});
  for (const Element& element : cutscene.Elements) {
    // Set before the push, size() is the index that the next widget will get. With elements a and
    // b, widget 0 gets parent 1 (a), a gets parent 2 (b), and b stays without a parent.
    layout.Widgets.back().Parent = layout.Widgets.size();
    layout.Widgets.push_back({.Name = element.Widget, .Parent = std::nullopt, .Pos = {}, .Size = {1, 1}});
  }
  const LayoutPlayer player(layout, cutscene);
  std::vector<WidgetState> widgets = rest_states(layout);
  for (const double frame : frames_up_to(last_frame(cutscene))) player.apply(frame, widgets);
}

void use(const EmoticonTable& table) {
  for (const Emoticon& row : table.rows()) {
    // Needs at least one tag in the row. The whole text is that tag, so the first run must already
    // be this row.
    require(find_emoticons(row.Tags.back(), table).front().emoticon == &row, "a tag does not find its row");
  }
}

/// Nothing if the input is refused, which it may be only with an `Error` that has a place.
template <class Read>
auto unless_refused(Read read) -> std::optional<decltype(read())> {
  // Only Error counts as a refusal; an exception of another type leaves the fuzz target and ends
  // the run.
  try {
    return read();
  } catch (const Error& error) {
    require(error.place().line > 0 && error.place().column > 0, "an error has no place");
    return std::nullopt;
  }
}

void take(const std::string& source) {
  const auto document = unless_refused([&] { return Document("input", source); });
  if (!document) return;
  const std::string difference = difference_from_lua(*document, source);
  require(difference.empty(), difference);

  // The layout reader gets only documents that read_content has refused.
  if (const auto content = unless_refused([&] { return read_content(*document); })) {
    std::visit([](const auto& records) { use(records); }, *content);
  } else if (const auto layout = unless_refused([&] { return read_interface_layout(*document); })) {
    const LayoutPlayer walks_every_chain_of_parents(*layout, {});
  }
}

}  // namespace
}  // namespace contentkit

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The length is passed along, so zero bytes inside the input reach the reader.
  contentkit::take({reinterpret_cast<const char*>(data), size});
  return 0;
}
