#pragma once

#include <optional>

#include "interface_cutscenes/interface_cutscene.h"
#include "reader/types.h"

namespace contentkit {

/// The values of an element's channels at one moment, in the units of `ElementTimeline`.
struct ElementState {
  Vec2 Pos;
  Vec2 Size;
  std::optional<Rgba> Color;
  std::optional<double> Rotation;
};

/// The state at a frame, whole or not. Allocates nothing.
ElementState evaluate(const Element& element, double frame);

}  // namespace contentkit
