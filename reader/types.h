#pragma once

#include <cmath>
#include <numbers>

namespace contentkit {

/// A position or a size: x counts to the right, y downwards. In screen fractions unless said otherwise, so that
/// {1, 1} is one native screen.
struct Vec2 {
  double x = 0;
  double y = 0;

  bool operator==(const Vec2&) const = default;
};

inline Vec2 to_vec2(int x, int y) { return {static_cast<double>(x), static_cast<double>(y)}; }

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
inline Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
inline Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
inline Vec2 operator/(Vec2 a, double divisor) { return {a.x / divisor, a.y / divisor}; }

/// Turns a vector counter-clockwise on the screen. Both components must be in one unit, such as pixels.
inline Vec2 rotated(Vec2 v, double degrees) {
  const double radians = std::fmod(degrees, 360) * std::numbers::pi / 180;
  const double cos = std::cos(radians);
  const double sin = std::sin(radians);
  return {v.x * cos + v.y * sin, v.y * cos - v.x * sin};
}

/// A tint and an opacity, each from 0 to 1. Opaque white, the default, changes nothing.
struct Rgba {
  double r = 1;
  double g = 1;
  double b = 1;
  double a = 1;

  bool operator==(const Rgba&) const = default;
};

/// An upright rectangle from its top-left to its bottom-right corner.
struct Box {
  Vec2 Min;
  Vec2 Max;

  Vec2 centre() const { return (Min + Max) / 2; }
  Vec2 size() const { return Max - Min; }
};

/// The screen of a record that has `NativeWidth` and `NativeHeight`, in pixels.
template <class Settings>
Vec2 native_resolution(const Settings& settings) {
  return to_vec2(settings.NativeWidth, settings.NativeHeight);
}

}  // namespace contentkit
