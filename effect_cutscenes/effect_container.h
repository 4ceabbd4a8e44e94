#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/record_reader.h"

namespace contentkit {

struct ContainerEntry {
  int Sort = 0;
  std::string Name;  ///< A path on the machine where the content was written. Never open it; see `content_path_of`.
  std::string Type;  ///< "video": an effect cutscene.
};

/// Further effects that an effect cutscene names. Whether to play, preload or ignore them is up to the engine.
struct EffectContainer {
  int VersionID = 0;
  int NativeWidth = 0;
  int NativeHeight = 0;
  std::vector<ContainerEntry> Entries;
};

EffectContainer read_effect_container(RecordReader& record);

/// The content path below the build folder of an authoring path: "cutscenes/x" for "C:/a/build/cutscenes/x.lua".
/// Nothing if that is no content path, which cannot be for the `Name` of an entry that was read.
std::optional<std::string_view> content_path_of(std::string_view authoring_path);

}  // namespace contentkit
