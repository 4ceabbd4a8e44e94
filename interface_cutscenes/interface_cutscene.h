#pragma once

#include <optional>
#include <string>
#include <vector>

#include "interface_cutscenes/channel.h"
#include "reader/document.h"
#include "reader/types.h"

namespace contentkit {

struct InterfaceSettings {
  std::string UIFile;  ///< The layout whose widgets are animated.
  int NativeWidth = 0;
  int NativeHeight = 0;
};

/// The channels of an element, each under its `Name`.
struct ElementTimeline {
  Channel<Vec2> Pos;   ///< The centre.
  Channel<Vec2> Size;  ///< The full extent, not a factor.
  std::optional<Channel<Rgba>> Color;
  std::optional<Channel<double>> Rotation;  ///< Degrees, counter-clockwise about the centre; 0 to 360 is a full turn.
};

/// The animation of one widget.
struct Element {
  std::string Name;           ///< A label, which need not be unique.
  std::string Widget;         ///< Unique within the cutscene.
  bool WithChildren = false;  ///< Whether the widgets nested in this one follow it.
  bool Additive = false;      ///< Always false: channel values are absolute, and offsets are refused.
  std::optional<int> Movable;
  ElementTimeline Timeline;
};

struct InterfaceCutscene {
  InterfaceSettings Settings;
  std::vector<Element> Elements;
};

/// Throws a located `Error`.
InterfaceCutscene read_interface_cutscene(const Document& document);

/// The largest frame of any channel keyframe.
int last_frame(const InterfaceCutscene& cutscene);

}  // namespace contentkit
