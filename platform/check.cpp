#include "platform/check.h"

#include <set>

#include "platform/content.h"
#include "platform/interface_layout.h"
#include "platform/layout_player.h"

namespace contentkit {

CheckReport check_content(const ContentRoot& root, std::vector<std::string> paths) {
  if (paths.empty()) paths = root.content_paths();
  if (paths.empty()) throw Error({root.folder().string()}, "no content files in this folder");

  CheckReport report;
  SpriteIndex sprites;
  for (const std::string& path : std::set(paths.begin(), paths.end())) {
    try {
      const Content content = read_content(root.read(path), sprites);
      if (const auto* catalogue = std::get_if<SpriteCatalogue>(&content)) sprites.add(*catalogue);
      if (const auto* cutscene = std::get_if<InterfaceCutscene>(&content)) {
        if (const auto layout = load_interface_layout(root, cutscene->Settings.UIFile)) {
          find_animated_widgets(*layout, *cutscene);
        }
      }
      ++report.sound_files[content.index()];
    } catch (const Error& fault) {
      // A fault in a layout lies in another file, so the message would not tell which cutscene it stops.
      const bool is_elsewhere = fault.place().file.ends_with(".ui");
      report.faults.push_back(fault.what() + (is_elsewhere ? " (needed by " + path + ')' : ""));
    }
  }
  return report;
}

}  // namespace contentkit
