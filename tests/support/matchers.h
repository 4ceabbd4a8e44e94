#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>
#include <string>

#include "reader/types.h"

namespace contentkit {

inline std::ostream& operator<<(std::ostream& out, Vec2 v) { return out << '{' << v.x << ", " << v.y << '}'; }

/// Within the rounding that values of six decimals gather in a sum or a product.
MATCHER_P2(IsNear, x, y, "") { return std::abs(arg.x - x) < 3e-6 && std::abs(arg.y - y) < 3e-6; }

/// Matches a function that throws with `text` in its message.
inline auto FailsWith(const std::string& text) {
  return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
}

}  // namespace contentkit
