#pragma once

#include <span>
#include <string_view>

#include "effect_cutscenes/effect_cutscene.h"
#include "emoticons/emoticon_table.h"
#include "platform/interface_layout.h"
#include "platform/layout_player.h"
#include "platform/renderer.h"
#include "scenes/background_scene.h"
#include "scenes/point_list.h"
#include "scenes/sprite_catalogue.h"

namespace contentkit {

/// The tiles, then the ambient objects in list order, at `tile_pixels` a tile and with `Min` at the canvas's corner.
void draw_scene(Renderer& renderer, const BackgroundScene& scene, const SpriteIndex& sprites);

/// A marker and the name for each point, over what `draw_scene` drew for the list's world map.
void draw_points(Renderer& renderer, const PointList& list);

/// The objects at a frame, in list order, at the cutscene's native resolution.
void draw_effect(Renderer& renderer, const EffectCutscene& cutscene, double frame, const SpriteIndex& sprites);

/// The widgets in list order, on a screen of this many pixels. `states` has one entry for each.
void draw_widgets(Renderer& renderer, const InterfaceLayout& layout, std::span<const WidgetState> states, Vec2 screen);

/// One line of text from its top-left corner, with a square icon for each tag. Returns the width that it took.
double draw_line(Renderer& renderer, std::string_view text, Vec2 corner, double line_height, const EmoticonTable& table,
                 const SpriteIndex& sprites);

}  // namespace contentkit
