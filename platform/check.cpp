/*
 * Loads each chosen file and collects the faults as text, so that one bad file does not hide the
 * next. Catalogues that load are added to a shared index, against which later ones are read.
 */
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
  // The set drops repeated paths, which would otherwise make a catalogue clash with itself, and
  // makes the order independent of the caller's.
  for (const std::string& path : std::set(paths.begin(), paths.end())) {
    std::string needed_by;  // Set once a fault would lie in another file, whose message does not name this one.
    try {
      const Content content = read_content(root.read(path), sprites);
      if (const auto* catalogue = std::get_if<SpriteCatalogue>(&content)) sprites.add(*catalogue);
      if (const auto* cutscene = std::get_if<InterfaceCutscene>(&content)) {
        needed_by = " (needed by " + path + ')';
        if (const auto layout = load_interface_layout(root, cutscene->Settings.UIFile)) {
          find_animated_widgets(*layout, *cutscene);
        }
      }
      // Reached only if nothing was thrown, so a cutscene that does not fit its layout is not
      // counted.
      ++report.sound_files[content.index()];
    } catch (const Error& fault) {
      report.faults.push_back(fault.what() + needed_by);
    }
  }
  return report;
}

}  // namespace contentkit
