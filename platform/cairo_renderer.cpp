#include "platform/cairo_renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/stand_ins.h"

namespace contentkit {
namespace {

/// A box thinner than this many pixels has collapsed.
constexpr double thinnest_box = 1.0 / 16;

/// A longer side is drawn at this length, which keeps the inverse of the transformation within reach of a double.
constexpr double longest_side = 1e12;

double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

/// The part of a convex polygon in which `dot(point, direction)` is at most `limit`.
std::vector<Vec2> clip(const std::vector<Vec2>& polygon, Vec2 direction, double limit) {
  std::vector<Vec2> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i];
    const Vec2 to = polygon[(i + 1) % polygon.size()];
    const double from_excess = dot(from, direction) - limit;
    const double to_excess = dot(to, direction) - limit;
    if (from_excess <= 0) kept.push_back(from);
    if ((from_excess <= 0) != (to_excess <= 0))
      kept.push_back(from + (to - from) * (from_excess / (from_excess - to_excess)));
  }
  return kept;
}

/// The part of the canvas that a box covers; empty if the box has collapsed. Cairo is handed this instead of the
/// box, since its coordinates wrap around at a few million pixels.
std::vector<Vec2> covered_area(const Placement& placement, Vec2 canvas) {
  const Vec2 size{std::abs(placement.size.x), std::abs(placement.size.y)};
  const bool is_drawable = size.x >= thinnest_box && size.y >= thinnest_box &&
                           std::isfinite(placement.centre.x + placement.centre.y + placement.rotation);
  if (!is_drawable) return {};

  std::vector<Vec2> area{{0, 0}, {canvas.x, 0}, canvas, {0, canvas.y}};
  for (const Vec2 side : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
    const Vec2 outward = rotated(side, placement.rotation);
    area = clip(area, outward, dot(placement.centre, outward) + (side.x != 0 ? size.x : size.y) / 2);
  }
  return area;
}

/// From pixels of the canvas to pixels of the image.
cairo_matrix_t canvas_to_image(const Placement& placement, Vec2 image) {
  const auto bounded = [](double side) { return std::clamp(side, -longest_side, longest_side); };
  const Vec2 across = rotated({1, 0}, placement.rotation) * (image.x / bounded(placement.size.x));
  const Vec2 down = rotated({0, 1}, placement.rotation) * (image.y / bounded(placement.size.y));
  return {.xx = across.x,
          .yx = down.x,
          .xy = across.y,
          .yy = down.y,
          .x0 = image.x / 2 - dot(placement.centre, across),
          .y0 = image.y / 2 - dot(placement.centre, down)};
}

}  // namespace

CairoRenderer::CairoRenderer(Surface& canvas, AssetStore& assets) : canvas_(canvas), assets_(assets) {
  const auto context = canvas_.context();
  cairo_set_source_rgb(context.get(), 0x20 / 255.0, 0x22 / 255.0, 0x28 / 255.0);
  cairo_paint(context.get());
}

void CairoRenderer::draw_image(const Image& image, const Placement& placement) {
  const bool names_an_asset = image.role != ImageRole::Widget && image.role != ImageRole::Marker;
  if (image.file.empty()) {
    if (names_an_asset) assets_.note_missing(image.name);
  } else if (const Surface* real = assets_.image(image.file)) {
    fill_box(*real, placement);
    return;
  }
  fill_box(image_stand_in(image, placement.size), placement);
}

void CairoRenderer::play_particles(std::string_view particle_file, const Placement& placement) {
  assets_.look_for(particle_file);
  fill_box(particles_stand_in(), placement);
}

void CairoRenderer::play_soft_body(std::string_view soft_body_file, const Placement& placement) {
  assets_.look_for(soft_body_file);
  fill_box(soft_body_stand_in(), placement);
}

void CairoRenderer::play_animation(std::string_view name, const Placement& placement) {
  assets_.note_missing(name);
  fill_box(animation_stand_in(), placement);
}

double CairoRenderer::draw_text(std::string_view text, Vec2 corner, double line_height) {
  const std::string terminated(text);
  const auto context = canvas_.context();
  select_font(context.get(), line_height * 0.6);
  cairo_text_extents_t extents{};
  cairo_text_extents(context.get(), terminated.c_str(), &extents);
  if (const cairo_status_t status = cairo_status(context.get()); status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(std::string("cannot draw the text: ") + cairo_status_to_string(status));
  }

  const Vec2 size{extents.x_advance, line_height};
  if (!covered_area({.centre = corner + size / 2, .size = size}, canvas_.size()).empty()) {
    cairo_set_source_rgb(context.get(), 1, 1, 1);
    cairo_move_to(context.get(), corner.x, corner.y + line_height * 0.7);
    cairo_show_text(context.get(), terminated.c_str());
  }
  return size.x;
}

void CairoRenderer::fill_box(const Surface& image, const Placement& placement) {
  const std::vector<Vec2> area = covered_area(placement, canvas_.size());
  if (area.empty() || placement.color.a == 0) return;

  // The pattern keeps the tinted copy alive.
  const CairoHandle<cairo_pattern_t> pattern(
      cairo_pattern_create_for_surface(placement.color == Rgba{} ? image.get() : image.tinted(placement.color).get()));
  const cairo_matrix_t matrix = canvas_to_image(placement, image.size());
  cairo_pattern_set_matrix(pattern.get(), &matrix);
  cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);  // Else the edge pixels would fade and tiles show seams.

  const auto context = canvas_.context();
  cairo_set_operator(context.get(), placement.is_additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
  cairo_set_source(context.get(), pattern.get());
  for (const Vec2 corner : area) cairo_line_to(context.get(), corner.x, corner.y);
  cairo_fill(context.get());
}

}  // namespace contentkit
