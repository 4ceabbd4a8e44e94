#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "reader/types.h"

namespace contentkit {

/// The rate at which every cutscene plays.
inline constexpr double frames_per_second = 30;

/// The straight line from `a` at t = 0 to `b` at t = 1, exact at both ends.
inline double interpolate(double a, double b, double t) { return std::lerp(a, b, t); }

inline Vec2 interpolate(Vec2 a, Vec2 b, double t) { return {interpolate(a.x, b.x, t), interpolate(a.y, b.y, t)}; }

inline Rgba interpolate(const Rgba& a, const Rgba& b, double t) {
  return {interpolate(a.r, b.r, t), interpolate(a.g, b.g, t), interpolate(a.b, b.b, t), interpolate(a.a, b.a, t)};
}

/// Where a frame lies between two neighbouring keyframes: `t` runs from 0 at `from` towards 1 at `to`.
template <class Keyframe>
struct Segment {
  const Keyframe& from;
  const Keyframe& to;
  double t;
};

/// Searches a non-empty list whose `Frame`s rise strictly. Before the first keyframe both ends of the segment are the
/// first; from the last keyframe on, both are the last.
template <class Keyframe>
Segment<Keyframe> segment_at(const std::vector<Keyframe>& keyframes, double frame) {
  const auto to = std::upper_bound(keyframes.begin(), keyframes.end(), frame,
                                   [](double wanted, const Keyframe& keyframe) { return wanted < keyframe.Frame; });
  if (to == keyframes.begin()) return {*to, *to, 0};
  const Keyframe& from = *(to - 1);
  if (to == keyframes.end()) return {from, from, 0};
  return {from, *to, (frame - from.Frame) / (to->Frame - from.Frame)};
}

}  // namespace contentkit
