#include "preview/cairo_renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "preview/stand_ins.h"

namespace contentkit {
namespace {

/// A box thinner than this many pixels has collapsed.
constexpr double thinnest_box = 1.0 / 16;

void require_success(cairo_t* context, const char* problem) {
  const cairo_status_t status = cairo_status(context);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(std::string(problem) + cairo_status_to_string(status));
}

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

/// Cairo samples in 16.16 fixed point, and ruins the canvas where a step across it leaves that range in the image.
/// So an image that is squeezed much is first shrunk to about the size of its box.
Vec2 size_to_sample(Vec2 image, Vec2 box) {
  const auto side = [](double own, double wanted) {
    return own > 2 * std::abs(wanted) ? std::ceil(std::abs(wanted)) : own;
  };
  return {side(image.x, box.x), side(image.y, box.y)};
}

/// From pixels of the canvas to pixels of an image of `size_to_sample`.
cairo_matrix_t canvas_to_image(const Placement& placement, Vec2 image) {
  // Image pixels for each canvas pixel. More than 2 occurs only across an image of one pixel, where any step will do.
  const auto step = [](double own, double side) { return std::clamp(own / side, -2.0, 2.0); };
  const Vec2 exact{step(image.x, placement.size.x), step(image.y, placement.size.y)};
  // Too small a step could not be inverted, and moves by less than a pixel over the whole canvas anyway.
  const auto invertible = [](double tiny) { return std::copysign(std::max(std::abs(tiny), 1e-12), tiny); };
  const Vec2 across = rotated({1, 0}, placement.rotation);
  const Vec2 down = rotated({0, 1}, placement.rotation);
  return {.xx = across.x * invertible(exact.x),
          .yx = down.x * invertible(exact.y),
          .xy = across.y * invertible(exact.x),
          .yy = down.y * invertible(exact.y),
          .x0 = image.x / 2 - dot(placement.centre, across) * exact.x,
          .y0 = image.y / 2 - dot(placement.centre, down) * exact.y};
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
  require_success(context.get(), "cannot draw the text: ");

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

  const Vec2 size = size_to_sample(image.size(), placement.size);
  const bool fits_as_it_is = size == image.size() && placement.color == Rgba{};
  // The pattern keeps the copy alive.
  const CairoHandle<cairo_pattern_t> pattern(
      cairo_pattern_create_for_surface(fits_as_it_is ? image.get() : image.copy(size, placement.color).get()));
  const cairo_matrix_t matrix = canvas_to_image(placement, size);
  cairo_pattern_set_matrix(pattern.get(), &matrix);
  cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);  // Else the edge pixels would fade and tiles show seams.

  const auto context = canvas_.context();
  cairo_set_operator(context.get(), placement.is_additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
  cairo_set_source(context.get(), pattern.get());
  for (const Vec2 corner : area) cairo_line_to(context.get(), corner.x, corner.y);
  cairo_fill(context.get());
  require_success(context.get(), "cannot draw: ");
}

}  // namespace contentkit
