/*
 * Translates scenes, point lists, effects, widget states and lines of text into calls on a
 * `Renderer`, with placements in pixels and given by their centre. Sprite names are resolved to
 * files on the way. Nothing is kept between calls, and lists are walked front to back, so their
 * order decides what is drawn over what.
 */
#include "platform/drawing.h"

#include "effect_cutscenes/object_state.h"
#include "effect_cutscenes/visual.h"
#include "platform/text_view.h"
#include "scenes/scene_layout.h"

namespace contentkit {
namespace {

// A name that no catalogue defines leaves `file` empty. The name is passed on as well, so the
// renderer can still report which sprite it lacks.
Image sprite_image(ImageRole role, std::string_view name, const SpriteIndex& sprites) {
  return {.role = role, .name = name, .file = resolve_visual(ObjectKind::Sprite, name, sprites).asset};
}

}  // namespace

void draw_scene(Renderer& renderer, const BackgroundScene& scene, const SpriteIndex& sprites) {
  const Vec2 screen = native_resolution(scene);
  const auto place = [&](const Box& box) {
    // Subtracting `Min` moves the scene's corner to the canvas's. With `Min.x` at -0.5 and a
    // screen 1920 pixels wide, a box centred at 0 lands at pixel 960.
    return Placement{.centre = (box.centre() - scene.Info.Min) * screen, .size = box.size() * screen};
  };

  for (const Tile& tile : scene.BackgroundTiles) {
    renderer.draw_image(sprite_image(ImageRole::Tile, tile.Img, sprites), place(tile_cell(scene, tile)));
  }
  for (const AmbientObject& object : scene.Background) {
    Placement placement = place(ambient_box(object));
    placement.rotation = object.Rotation;
    if (const auto* decal = std::get_if<AmbientDecal>(&object.visual)) {
      placement.color.a = decal->Alpha;
      placement.is_additive = decal->Additive;
      renderer.draw_image(sprite_image(ImageRole::Sprite, decal->SpriteImg, sprites), placement);
    } else {
      renderer.play_particles(std::get<AmbientParticles>(object.visual).PartSys, placement);
    }
  }
}

void draw_points(Renderer& renderer, const PointList& list) {
  constexpr double marker = 24;
  constexpr double line_height = 44;
  for (const Point& point : list.Points) {
    const Vec2 centre = to_vec2(point.X, point.Y);
    renderer.draw_image({.role = ImageRole::Marker, .name = point.Name}, {.centre = centre, .size = {marker, marker}});
    // The name starts level with the marker and clear of it. For a point at 100, 100 the marker
    // spans 88 to 112, and the text's top-left corner is at 124, 78.
    renderer.draw_text(point.Name, centre + Vec2{marker, -line_height / 2}, line_height);
  }
}

void draw_effect(Renderer& renderer, const EffectCutscene& cutscene, double frame, const SpriteIndex& sprites) {
  for (const CutsceneObject& object : cutscene.VideoObjects) {
    const ObjectState state = evaluate(object, frame);
    if (!state.Drawn) continue;

    // A flip is passed on as a negative width, so a renderer has to accept one: 80 pixels become
    // -80, and the centre stays where it is.
    const Vec2 flip{state.IsFlipped ? -1.0 : 1.0, 1};
    const Placement placement{.centre = state.Pos * native_resolution(cutscene.VideoSettings),
                              .size = base_size_in_pixels(cutscene, object) * state.Scale * flip,
                              .rotation = state.Rotation,
                              .color = state.Color,
                              .is_additive = state.IsAdditive};
    switch (object.Type) {
      case ObjectKind::Sprite:
        renderer.draw_image(sprite_image(ImageRole::Sprite, state.Image, sprites), placement);
        break;
      case ObjectKind::ParticleSystem: renderer.play_particles(state.Image, placement); break;
      case ObjectKind::SoftBody: renderer.play_soft_body(state.Image, placement); break;
      case ObjectKind::Animation: renderer.play_animation(state.Image, placement); break;
    }
  }
}

// States are matched to widgets by index and hold fractions of the screen: on 1920 by 1080, a
// `Pos` of 0.5, 0.5 is pixel 960, 540. `Parent` is not consulted here, so any effect of a parent
// must already be in the states.
void draw_widgets(Renderer& renderer, const InterfaceLayout& layout, std::span<const WidgetState> states, Vec2 screen) {
  for (std::size_t i = 0; i < layout.Widgets.size(); ++i) {
    const WidgetState& state = states[i];
    renderer.draw_image(
        {.role = ImageRole::Widget, .name = layout.Widgets[i].Name},
        {.centre = state.Pos * screen, .size = state.Size * screen, .rotation = state.Rotation, .color = state.Color});
  }
}

double draw_line(Renderer& renderer, std::string_view text, Vec2 corner, double line_height, const EmoticonTable& table,
                 const SpriteIndex& sprites) {
  const Vec2 icon{line_height, line_height};
  Vec2 pen = corner;
  // The pen stays at the top-left corner of the next run. From x 100 with a line height of 40, a
  // text 55 wide puts a following icon's centre at 175 and the pen at 195, so 95 is returned.
  for (const TextRun& run : find_emoticons(text, table)) {
    if (run.emoticon) {
      renderer.draw_image(sprite_image(ImageRole::Icon, run.emoticon->Icon, sprites),
                          {.centre = pen + icon / 2, .size = icon});
      pen.x += icon.x;
    } else {
      pen.x += renderer.draw_text(run.text, pen, line_height);
    }
  }
  return pen.x - corner.x;
}

}  // namespace contentkit
