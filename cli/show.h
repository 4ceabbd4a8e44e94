#pragma once

#include <ostream>
#include <string_view>

#include "reader/content_root.h"

namespace contentkit {

/// Prints one JSON object: what an engine gets from a content file after this many frames of playback.
/// Throws `Error` before it prints anything.
void show(const ContentRoot& root, std::string_view content_path, double frame, std::ostream& out);

}  // namespace contentkit
