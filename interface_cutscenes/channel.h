#pragma once

#include <type_traits>
#include <vector>

#include "reader/keyframes.h"
#include "reader/types.h"

namespace contentkit {

template <class T>
struct ChannelKeyframe {
  int Frame = 0;
  T Value{};
};

/// One animated property of a widget, with keyframes of its own. `T` is `double`, `Vec2` or `Rgba`.
template <class T>
struct Channel {
  /// One less than the count of numbers in a value.
  static constexpr int Type = std::is_same_v<T, Rgba> ? 3 : std::is_same_v<T, Vec2> ? 1 : 0;

  T Default{};                             ///< Never taken, since the keyframes cover every frame.
  std::vector<ChannelKeyframe<T>> Values;  ///< Never empty; frames rise strictly.
};

/// The first keyframe's value up to its frame, the last one's from its frame on, and straight lines between them.
template <class T>
T evaluate(const Channel<T>& channel, double frame) {
  const auto [from, to, t] = segment_at(channel.Values, frame);
  return interpolate(from.Value, to.Value, t);
}

}  // namespace contentkit
