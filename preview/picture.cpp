/*
 * Turns a content file into a canvas size, an optional last frame and a closure that draws any
 * frame, and renders these to surfaces or PNG files. Loading picks the overload of a visitor by
 * the kind of content. The closures hold copies of the content but only a reference to the sprite
 * index, which must therefore outlive the picture. Rendering makes a new canvas for each frame, so
 * nothing drawn carries over from the one before.
 */
#include "preview/picture.h"

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <utility>
#include <variant>

#include "effect_cutscenes/playback.h"
#include "platform/content.h"
#include "platform/drawing.h"
#include "preview/cairo_renderer.h"
#include "scenes/scene_layout.h"

namespace contentkit {
namespace {

/// For a tree that lacks the layout: the animated widgets alone, none inside another.
InterfaceLayout layout_stand_in(const InterfaceCutscene& cutscene) {
  // Each element finds its widget here, so `LayoutPlayer` does not throw for this layout. The
  // sizes only have to be positive, since the elements supply the ones that are drawn.
  InterfaceLayout layout;
  for (const Element& element : cutscene.Elements) {
    layout.Widgets.push_back({.Name = element.Widget, .Parent = std::nullopt, .Pos = {}, .Size = {1, 1}});
  }
  return layout;
}

std::string one_tag_of_each(const EmoticonTable& table) {
  std::string text;
  // Relies on each row having at least one tag.
  for (const Emoticon& row : table.rows()) text.append(text.empty() ? "" : " ").append(row.Tags.front());
  return text;
}

/// Makes the picture for each kind of `Content`.
struct PictureMaker {
  AssetStore& assets;
  const SpriteIndex& sprites;
  std::string_view path;
  const std::optional<std::string>& text;

  Picture operator()(const SpriteCatalogue& /*catalogue*/) const {
    throw Error({std::string(path)}, "a sprite catalogue has no picture of its own");
  }

  Picture operator()(const BackgroundScene& scene) const {
    const Grid grid = listed_grid(scene);
    return {.size = to_vec2(grid.columns, grid.rows) * tile_pixels,
            .last_frame = std::nullopt,
            .draw = [scene, &sprites = sprites](Renderer& renderer, double) { draw_scene(renderer, scene, sprites); }};
  }

  Picture operator()(const PointList& list) const {
    // The size and the last frame are those of the map. Its closure is moved into the new one
    // before the assignment replaces it, and runs first so that the points lie on top.
    Picture picture = (*this)(load_world_map(assets.root(), path));
    picture.draw = [draw_map = std::move(picture.draw), list](Renderer& renderer, double frame) {
      draw_map(renderer, frame);
      draw_points(renderer, list);
    };
    return picture;
  }

  Picture operator()(const EffectCutscene& cutscene) const {
    return {.size = native_resolution(cutscene.VideoSettings),
            .last_frame = last_frame(cutscene),
            .draw = [cutscene, &sprites = sprites](Renderer& renderer, double frames) {
              draw_effect(renderer, cutscene, frame_after(cutscene, frames), sprites);
            }};
  }

  Picture operator()(const InterfaceCutscene& cutscene) const {
    const auto loaded = load_interface_layout(assets.root(), cutscene.Settings.UIFile);
    if (!loaded) assets.note_missing(cutscene.Settings.UIFile);
    const InterfaceLayout layout = loaded ? *loaded : layout_stand_in(cutscene);
    const Vec2 screen = native_resolution(cutscene.Settings);
    return {.size = screen,
            .last_frame = last_frame(cutscene),
            .draw = [layout, screen, player = LayoutPlayer(layout, cutscene)](Renderer& renderer, double frame) {
              // Starting from rest at each call keeps the result independent of the frames drawn
              // before: `apply` leaves untouched widgets and absent channels as it finds them.
              std::vector<WidgetState> widgets = rest_states(layout);
              player.apply(frame, widgets);
              draw_widgets(renderer, layout, widgets, screen);
            }};
  }

  Picture operator()(const EmoticonTable& table) const {
    constexpr double line_height = 64;
    constexpr double margin = 16;
    const auto draw = [table, line = text.value_or(one_tag_of_each(table)), &sprites = sprites](Renderer& renderer,
                                                                                                double) {
      return draw_line(renderer, line, {margin, margin}, line_height, table, sprites);
    };
    // Only drawing tells how wide the line is.
    Surface scratch({1, 1});
    CairoRenderer ruler(scratch, assets);
    return {.size = {draw(ruler, 0) + 2 * margin, line_height + 2 * margin}, .last_frame = std::nullopt, .draw = draw};
  }
};

}  // namespace

Picture load_picture(AssetStore& assets, const SpriteIndex& sprites, std::string_view content_path,
                     const std::optional<std::string>& text) {
  const Content content = read_content(assets.root().read(content_path));
  // Checked before the visit, as the other overloads would ignore the text without a word.
  if (text && !std::holds_alternative<EmoticonTable>(content)) {
    throw Error({std::string(content_path)}, "only the emoticon table can draw a text");
  }
  return std::visit(PictureMaker{assets, sprites, content_path, text}, content);
}

Surface render(const Picture& picture, double frame, AssetStore& assets) {
  Surface canvas(picture.size);
  CairoRenderer renderer(canvas, assets);
  picture.draw(renderer, frame);
  return canvas;
}

void render_frames(const Picture& picture, const std::filesystem::path& folder, AssetStore& assets) {
  // With an error code the call does not throw its own exception for a failure, which can then be
  // reported as an `Error` with the folder. A folder that already exists is no failure.
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  if (failure) throw Error({folder.string()}, "cannot create the folder: " + failure.message());

  // A still picture yields the single file 0000.png.
  const int last = picture.last_frame.value_or(0);
  // All names get the same width, so that they sort in frame order: a last frame of 12345 makes
  // the first file 00000.png.
  const std::size_t digits = std::max<std::size_t>(4, std::to_string(last).size());
  // Wider than `last`, so that the step past the greatest `int` cannot overflow.
  for (std::int64_t frame = 0; frame <= last; ++frame) {
    const std::string number = std::to_string(frame);
    const std::string name = std::string(digits - number.size(), '0') + number + ".png";
    render(picture, static_cast<double>(frame), assets).write_png(folder / name);
  }
}

}  // namespace contentkit
