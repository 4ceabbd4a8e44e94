#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "interface_cutscenes/interface_cutscene.h"
#include "platform/interface_layout.h"
#include "reader/types.h"

namespace contentkit {

/// A widget as it stands on the screen, in the units of `ElementTimeline`.
struct WidgetState {
  Vec2 Pos;
  Vec2 Size;
  Rgba Color;
  double Rotation = 0;
};

/// One state for each widget of the layout, in its order.
std::vector<WidgetState> rest_states(const InterfaceLayout& layout);

/// For each element, the index of the widget that it names. Throws `Error` for a widget that the layout lacks.
std::vector<std::size_t> find_animated_widgets(const InterfaceLayout& layout, const InterfaceCutscene& cutscene);

/// Plays a cutscene on the widgets of a layout. It keeps copies of what it needs of both.
class LayoutPlayer {
 public:
  /// Throws `Error` for a widget that the layout lacks.
  LayoutPlayer(const InterfaceLayout& layout, InterfaceCutscene cutscene);

  /// Brings `widgets`, which began as `rest_states`, to a frame. A widget with an element takes the values of its own
  /// channels. One without follows its nearest animated ancestor that has `WithChildren`, in place, size, turn and
  /// colour. All others are left untouched. Allocates nothing.
  void apply(double frame, std::span<WidgetState> widgets) const;

 private:
  struct Follower {
    std::size_t widget;
    std::size_t leader;
    Vec2 offset;  ///< From the leader's centre at rest, in the leader's sizes.
    Vec2 size;    ///< In the leader's sizes.
  };

  InterfaceCutscene cutscene_;
  std::size_t widget_count_;
  std::vector<std::size_t> widget_of_element_;
  std::vector<Follower> followers_;
};

}  // namespace contentkit
