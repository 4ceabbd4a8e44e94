/*
 * Looks up names and ancestors once, in the constructor, so that playing a frame works with
 * indices alone. Each element is tied to the widget it names, and a widget without an element to
 * the ancestor that it follows, if it has one. For a frame, the animated widgets are written
 * first, and the followers are then placed from their leaders' new states.
 */
#include "platform/layout_player.h"

#include <stdexcept>
#include <utility>

#include "interface_cutscenes/element_state.h"

namespace contentkit {

std::vector<WidgetState> rest_states(const InterfaceLayout& layout) {
  std::vector<WidgetState> states;
  states.reserve(layout.Widgets.size());
  for (const Widget& widget : layout.Widgets) states.push_back({.Pos = widget.Pos, .Size = widget.Size, .Color = {}});
  return states;
}

std::vector<std::size_t> find_animated_widgets(const InterfaceLayout& layout, const InterfaceCutscene& cutscene) {
  std::vector<std::size_t> widgets;
  for (const Element& element : cutscene.Elements) {
    const auto widget = find_widget(layout, element.Widget);
    if (!widget) throw Error({layout.file}, "a widget named " + in_quotes(element.Widget), "none");
    widgets.push_back(*widget);
  }
  return widgets;
}

LayoutPlayer::LayoutPlayer(const InterfaceLayout& layout, InterfaceCutscene cutscene)
    : cutscene_(std::move(cutscene)),
      widget_count_(layout.Widgets.size()),
      widget_of_element_(find_animated_widgets(layout, cutscene_)) {
  std::vector<const Element*> element_of(widget_count_);
  for (std::size_t i = 0; i < widget_of_element_.size(); ++i)
    element_of[widget_of_element_[i]] = &cutscene_.Elements[i];
  const auto leads = [&](std::size_t widget) { return element_of[widget] && element_of[widget]->WithChildren; };

  for (std::size_t widget = 0; widget < widget_count_; ++widget) {
    if (element_of[widget]) continue;
    const Widget& own = layout.Widgets[widget];
    // An animated ancestor without `WithChildren` is passed over, not a stop. The climb ends
    // because parents form no cycle.
    auto leader = own.Parent;
    while (leader && !leads(*leader)) leader = layout.Widgets[*leader].Parent;
    if (!leader) continue;
    const Widget& ancestor = layout.Widgets[*leader];
    // With centres at 0.6 and 0.5 and an ancestor 0.4 wide, the offset is 0.25; once the leader is
    // 0.8 wide, that puts the follower 0.2 from its centre.
    followers_.push_back({.widget = widget,
                          .leader = *leader,
                          .offset = (own.Pos - ancestor.Pos) / ancestor.Size,
                          .size = own.Size / ancestor.Size});
  }
}

void LayoutPlayer::apply(double frame, std::span<WidgetState> widgets) const {
  if (widgets.size() != widget_count_) throw std::length_error("expected one state for each widget");

  for (std::size_t i = 0; i < widget_of_element_.size(); ++i) {
    const ElementState state = evaluate(cutscene_.Elements[i], frame);
    WidgetState& widget = widgets[widget_of_element_[i]];
    // A channel that the element lacks keeps what the state already held, which may come from an
    // earlier call.
    widget = {.Pos = state.Pos,
              .Size = state.Size,
              .Color = state.Color.value_or(widget.Color),
              .Rotation = state.Rotation.value_or(widget.Rotation)};
  }

  // The axes of screen fractions differ in length, so an offset is turned in pixels.
  const Vec2 screen = native_resolution(cutscene_.Settings);
  // Leaders have elements and followers have none, so no follower waits for another and their
  // order is free.
  for (const Follower& follower : followers_) {
    const WidgetState& leader = widgets[follower.leader];
    widgets[follower.widget] = {
        .Pos = leader.Pos + rotated(follower.offset * leader.Size * screen, leader.Rotation) / screen,
        .Size = follower.size * leader.Size,
        .Color = leader.Color,
        .Rotation = leader.Rotation};
  }
}

}  // namespace contentkit
