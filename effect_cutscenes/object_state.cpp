/*
 * Computes what objects look like at a given frame from the two keyframes around it, for one
 * object or a whole cutscene.
 */
#include "effect_cutscenes/object_state.h"

#include <algorithm>
#include <stdexcept>

#include "reader/keyframes.h"

namespace contentkit {

ObjectState evaluate(const CutsceneObject& object, double frame) {
  const auto [from, to, t] = segment_at(object.Timeline, frame);
  // With keyframes at 10 and 20, frame 15 blends them half and half. Frame 5 takes the values of
  // keyframe 10, and the comparison keeps it undrawn.
  return {.Drawn = from.IsVisible && frame >= from.Frame,
          .Pos = interpolate(from.Pos, to.Pos, t),
          .Scale = interpolate(from.Scale, to.Scale, t),
          .Rotation = interpolate(from.Rotation, to.Rotation, t),
          .Color = interpolate(from.Color, to.Color, t),
          .IsAdditive = from.IsAdditive,
          .IsFlipped = from.IsFlipped,
          .TriggerEvent = from.TriggerEvent,
          .TriggerSound = from.TriggerSound,
          .Image = object.Type == ObjectKind::Sprite ? from.Image : object.VisImage,
          .Sort = from.Sort};
}

void evaluate(const EffectCutscene& cutscene, double frame, std::span<ObjectState> states) {
  // Checked before any write, because the transform would run past the end of a shorter span.
  if (states.size() != cutscene.VideoObjects.size()) throw std::length_error("expected one state for each object");
  std::ranges::transform(cutscene.VideoObjects, states.begin(),
                         [frame](const CutsceneObject& object) { return evaluate(object, frame); });
}

}  // namespace contentkit
