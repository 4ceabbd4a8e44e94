/*
 * Samples the channels of an element at one frame. `Pos` and `Size` must have keyframes, while an
 * absent `Color` or `Rotation` stays absent in the result, so a caller can tell it from an
 * animated value.
 */
#include "interface_cutscenes/element_state.h"

namespace contentkit {
namespace {

template <class T>
std::optional<T> evaluate_if_present(const std::optional<Channel<T>>& channel, double frame) {
  if (!channel) return std::nullopt;
  return evaluate(*channel, frame);
}

}  // namespace

ElementState evaluate(const Element& element, double frame) {
  const ElementTimeline& timeline = element.Timeline;
  return {.Pos = evaluate(timeline.Pos, frame),
          .Size = evaluate(timeline.Size, frame),
          .Color = evaluate_if_present(timeline.Color, frame),
          .Rotation = evaluate_if_present(timeline.Rotation, frame)};
}

}  // namespace contentkit
