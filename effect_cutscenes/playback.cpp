/*
 * Moves a cutscene's current frame forward by time or by frames, wrapping or stopping at the last
 * frame.
 */
#include "effect_cutscenes/playback.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "reader/keyframes.h"

namespace contentkit {

Playback::Playback(const EffectCutscene& cutscene)
    : last_frame_(last_frame(cutscene)),
      is_looping_(cutscene.VideoSettings.Looping),
      can_skip_(cutscene.VideoSettings.CanSkip) {}

void Playback::advance(double seconds) { advance_frames(seconds * frames_per_second); }

void Playback::advance_frames(double frames) {
  if (!std::isfinite(frames) || frames < 0) throw std::invalid_argument("playback only runs forward by a finite time");
  if (is_finished()) return;
  // From 18, five more frames of a cutscene that ends at 20 give 3 when looping, else 20. A last
  // frame of 0 must not get here, as `fmod` would give NaN.
  frame_ = is_looping_ ? std::fmod(frame_ + frames, last_frame_) : std::min(frame_ + frames, last_frame_);
}

bool Playback::skip() {
  if (can_skip_) frame_ = last_frame_;
  return can_skip_;
}

double frame_after(const EffectCutscene& cutscene, double frames) {
  Playback playback(cutscene);
  playback.advance_frames(frames);
  return playback.frame();
}

}  // namespace contentkit
