/*
 * Reads the further effects that a cutscene names and finds the content path inside each authoring
 * path. Reading an entry runs the same search that callers use later, so an accepted name has a
 * content path.
 */
#include "effect_cutscenes/effect_container.h"

#include "reader/content_path.h"

namespace contentkit {
namespace {

ContainerEntry read_entry(RecordReader& record) {
  ContainerEntry entry;
  entry.Sort = record.whole("Sort");
  entry.Name = record.string("Name");
  record.require(content_path_of(entry.Name).has_value(), "a path that ends like /build/folder/name.lua");
  entry.Type = "video";
  record.expect_string("Type", entry.Type);
  return entry;
}

}  // namespace

EffectContainer read_effect_container(RecordReader& record) {
  return {.VersionID = record.whole("VersionID"),
          .NativeWidth = record.whole("NativeWidth", 1),
          .NativeHeight = record.whole("NativeHeight", 1),
          .Entries = record.list("Entries", read_entry)};
}

std::optional<std::string_view> content_path_of(std::string_view authoring_path) {
  constexpr std::string_view build_folder = "/build/";
  // An outer folder may also be called build, so each match is tried from the left until the rest
  // is an asset path. The result points into `authoring_path`.
  for (auto at = authoring_path.find(build_folder); at != std::string_view::npos;
       at = authoring_path.find(build_folder, at + 1)) {
    const std::string_view file = authoring_path.substr(at + build_folder.size());
    if (is_asset_path(file, content_extension)) return file.substr(0, file.size() - content_extension.size());
  }
  return std::nullopt;
}

}  // namespace contentkit
