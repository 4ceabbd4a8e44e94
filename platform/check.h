#pragma once

#include <array>
#include <string>
#include <vector>

#include "reader/content_kind.h"
#include "reader/content_root.h"

namespace contentkit {

struct CheckReport {
  std::array<int, content_kind_names.size()> sound_files{};  ///< By `ContentKind`.
  std::vector<std::string> faults;                           ///< One message for each faulty file.
};

/// Loads the files at these content paths, or all if none is given, going on after a fault. Catalogues are checked
/// against each other, and an interface cutscene against its layout if the tree has that.
/// Throws `Error` if there is nothing to check.
CheckReport check_content(const ContentRoot& root, std::vector<std::string> paths = {});

}  // namespace contentkit
