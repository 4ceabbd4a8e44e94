#pragma once

#include <cstddef>

namespace contentkit {

/// How often `operator new` has been called so far.
std::size_t allocation_count();

}  // namespace contentkit
