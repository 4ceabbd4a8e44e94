/*
 * Turns a `UICutscene` record into typed settings and elements, and finds the frame at which its
 * animation ends. The readers nest from the cutscene through element, timeline and channel down to
 * the keyframe, and a fault at any level is thrown out of the whole read. Later code builds on
 * what is enforced here: `Pos` and `Size` have keyframes, and no widget is animated by two
 * elements.
 */
#include "interface_cutscenes/interface_cutscene.h"

#include <algorithm>
#include <array>
#include <functional>

#include "reader/record_reader.h"

namespace contentkit {
namespace {

/// In the order in which an element lists them.
enum class ChannelName { Pos, Size, Color, Rotation };
// Must stay in step with `ChannelName`, since position is all that ties a name to its enumerator.
constexpr auto channel_names = std::to_array<std::string_view>({"Pos", "Size", "Color", "Rotation"});

InterfaceSettings read_settings(RecordReader& record) {
  return {.UIFile = record.asset_path("UIFile", ".ui"),
          .NativeWidth = record.whole("NativeWidth", 1),
          .NativeHeight = record.whole("NativeHeight", 1)};
}

/// Reads the keys after `Name`.
template <class T>
Channel<T> read_channel(RecordReader& record, T (RecordReader::*read_value)(std::string_view)) {
  // `Type` has to agree with the value that `read_value` reads: 1 for the two numbers of `Pos`, 3
  // for the four of `Color`.
  if (record.whole("Type") != Channel<T>::Type) {
    record.last().fail(std::to_string(Channel<T>::Type) + ", the type of this channel");
  }
  const auto read_keyframe = [&](RecordReader& keyframe, int frame) {
    return ChannelKeyframe<T>{.Frame = frame, .Value = std::invoke(read_value, keyframe, "Value")};
  };
  return {.Default = std::invoke(read_value, record, "Default"), .Values = record.keyframes("Values", read_keyframe)};
}

ElementTimeline read_timeline(RecordReader& element) {
  ElementTimeline timeline;
  std::optional<ChannelName> previous;
  element.for_each("Timeline", [&](RecordReader& record) {
    const auto name = record.keyword<ChannelName>("Name", channel_names);
    // An empty optional compares less than any value, so the first channel passes whatever its
    // name. After `Size`, both `Pos` and a second `Size` fail, as neither is greater.
    record.require(name > previous, "channels in the order Pos, Size, Color, Rotation, each once");
    previous = name;
    switch (name) {
      case ChannelName::Pos: timeline.Pos = read_channel(record, &RecordReader::vec2); break;
      case ChannelName::Size: timeline.Size = read_channel(record, &RecordReader::vec2); break;
      case ChannelName::Color: timeline.Color = read_channel(record, &RecordReader::rgba); break;
      case ChannelName::Rotation: timeline.Rotation = read_channel(record, &RecordReader::number); break;
    }
  });
  // A required channel that was not listed still has the empty `Values` it started with, which is
  // how its absence shows. Without this check, `last_frame` would call `back()` on an empty
  // vector.
  if (timeline.Pos.Values.empty()) throw Error(element.last().place(), "a \"Pos\" channel", "none");
  if (timeline.Size.Values.empty()) throw Error(element.last().place(), "a \"Size\" channel", "none");
  return timeline;
}

Element read_element(RecordReader& record, SeenNames& widgets) {
  Element element;
  element.Name = record.string("Name");
  element.Widget = record.unique_string("Widget", widgets);
  element.WithChildren = record.flag("WithChildren");
  element.Additive = record.flag("Additive");
  record.require(!element.Additive, "0 (additive elements are not supported)");
  if (record.has("Movable")) element.Movable = record.whole("Movable");
  element.Timeline = read_timeline(record);
  return element;
}

InterfaceCutscene read_cutscene(RecordReader& record) {
  // Shared by all elements of one cutscene and dropped with the call, so the same widget may
  // appear again in another cutscene.
  SeenNames widgets;
  return {.Settings = record.record("Settings", read_settings),
          .Elements = record.list("Elements", [&](RecordReader& element) { return read_element(element, widgets); })};
}

}  // namespace

InterfaceCutscene read_interface_cutscene(const Document& document) {
  return RecordReader::read_globals(document,
                                    [](RecordReader& globals) { return globals.record("UICutscene", read_cutscene); });
}

// Frames rise strictly within a channel, so its last keyframe has its largest frame and the others
// need no look. With `Pos` ending at 30, `Size` at 20 and `Rotation` at 45 the result is 45;
// without elements it is 0.
int last_frame(const InterfaceCutscene& cutscene) {
  int last = 0;
  for (const Element& element : cutscene.Elements) {
    const ElementTimeline& timeline = element.Timeline;
    last = std::max({last, timeline.Pos.Values.back().Frame, timeline.Size.Values.back().Frame});
    if (timeline.Color) last = std::max(last, timeline.Color->Values.back().Frame);
    if (timeline.Rotation) last = std::max(last, timeline.Rotation->Values.back().Frame);
  }
  return last;
}

}  // namespace contentkit
