#pragma once

#include "effect_cutscenes/effect_cutscene.h"

namespace contentkit {

/// The clock of one showing of a cutscene, starting at frame 0. It keeps no reference to the cutscene, so any number
/// of showings can share one.
class Playback {
 public:
  explicit Playback(const EffectCutscene& cutscene);

  /// The frame to evaluate. A looping cutscene is back at 0 on reaching its last frame; any other stays there.
  double frame() const { return frame_; }

  /// Whether the state has stopped changing. A loop finishes only by a skip, or if its last frame is 0.
  bool is_finished() const { return frame_ >= last_frame_; }

  /// Both throw `std::invalid_argument` for an amount that is negative or not finite.
  void advance(double seconds);
  void advance_frames(double frames);

  /// Finishes at the last frame if `CanSkip` allows it, and says whether it did.
  bool skip();

 private:
  double last_frame_;
  bool is_looping_;
  bool can_skip_;
  double frame_ = 0;
};

/// The frame at which a cutscene stands after this many frames of playback from its start.
double frame_after(const EffectCutscene& cutscene, double frames);

}  // namespace contentkit
