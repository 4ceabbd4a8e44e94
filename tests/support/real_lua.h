#pragma once

#include <string>
#include <string_view>

#include "reader/document.h"

namespace contentkit {

/// Runs a chunk, source or compiled, in Lua 5.4 and compares its globals and its result with what the reader found.
/// Returns the first difference, or "" if there is none.
std::string difference_from_lua(const Document& document, std::string_view chunk);

}  // namespace contentkit
