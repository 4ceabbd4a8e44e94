#pragma once

#include <span>
#include <string_view>

#include "effect_cutscenes/effect_cutscene.h"
#include "reader/types.h"

namespace contentkit {

/// An object at one moment, in the units of `FullStateKeyframe`. The strings point into the cutscene.
struct ObjectState {
  bool Drawn = false;  ///< False while the object is hidden or its timeline has not begun.
  Vec2 Pos;
  Vec2 Scale;
  double Rotation = 0;
  Rgba Color;
  bool IsAdditive = false;
  bool IsFlipped = false;
  std::string_view TriggerEvent;
  std::string_view TriggerSound;
  std::string_view Image;  ///< What is shown: the keyframe's `Image` for a sprite, else the object's `VisImage`.
  int Sort = 0;
};

/// The state at a frame, whole or not. Position, scale, rotation and colour run in straight lines between keyframes;
/// all else holds from one keyframe to the next. Before the first keyframe the object has that keyframe's values but
/// is not drawn; from the last on it keeps the last one's. Allocates nothing and never loops: see `Playback`.
ObjectState evaluate(const CutsceneObject& object, double frame);

/// The states of all objects in list order. Throws `std::length_error` unless `states` has one entry for each.
void evaluate(const EffectCutscene& cutscene, double frame, std::span<ObjectState> states);

}  // namespace contentkit
