/*
 * Draws the substitute pictures with Cairo, each into a new surface that the caller owns. Most are
 * made in a fixed square whose coordinates run from -1 to 1, and are left to the renderer to
 * stretch over the box. Labelled cells are instead made at about the size of their box, so that
 * their letters and outlines keep their proportions. Text goes through one helper, which shrinks
 * it to the room it has.
 */
#include "preview/stand_ins.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>

namespace contentkit {
namespace {

void set_color(cairo_t* context, const Rgba& color) {
  cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
}

void fill_disc(cairo_t* context, Vec2 centre, double radius) {
  cairo_arc(context, centre.x, centre.y, radius, 0, 2 * std::numbers::pi);
  cairo_fill(context);
}

void fill_polygon(cairo_t* context, double opacity, std::initializer_list<Vec2> corners) {
  // Only the opacity is given; the other channels keep the defaults of `Rgba`.
  set_color(context, {.a = opacity});
  // Filling clears the path, so the first corner starts a new one, and it also closes the outline
  // without a line back.
  for (const Vec2 corner : corners) cairo_line_to(context, corner.x, corner.y);
  cairo_fill(context);
}

/// `opacity` is that at the centre; it falls to nothing at the edge.
void fill_glow(cairo_t* context, double opacity) {
  // The glow has radius 1 about the origin, so it fits only the coordinates of `unit_picture`.
  const CairoHandle<cairo_pattern_t> glow(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1));
  cairo_pattern_add_color_stop_rgba(glow.get(), 0, 1, 1, 1, opacity);
  cairo_pattern_add_color_stop_rgba(glow.get(), 0.8, 1, 1, 1, opacity / 2);
  cairo_pattern_add_color_stop_rgba(glow.get(), 1, 1, 1, 1, 0);
  cairo_set_source(context, glow.get());
  fill_disc(context, {0, 0}, 1);
}

/// A small picture whose coordinates run from -1 to 1 on both axes.
template <class Draw>
Surface unit_picture(Draw draw) {
  constexpr double half_side = 64;
  Surface picture({2 * half_side, 2 * half_side});
  const auto context = picture.context();
  // The move must come before the scaling, which would otherwise multiply it to 4096 pixels and
  // push the drawing off the surface.
  cairo_translate(context.get(), half_side, half_side);
  cairo_scale(context.get(), half_side, half_side);
  draw(context.get());
  return picture;
}

/// Centres a label on a point, in smaller letters if it would be wider than `room`.
void draw_label(cairo_t* context, std::string_view label, Vec2 centre, double font_size, double room) {
  const std::string text(label);
  cairo_text_extents_t extents{};
  select_font(context, font_size);
  cairo_text_extents(context, text.c_str(), &extents);
  // A label 200 wide in a room of 100 gets letters of half the size. Its new width is taken as the
  // old one times `fit`, without measuring again. An empty label keeps a factor of 1, so nothing
  // is divided by zero.
  const double fit = extents.x_advance > room ? room / extents.x_advance : 1;
  select_font(context, font_size * fit);
  cairo_move_to(context, centre.x - extents.x_advance * fit / 2, centre.y + font_size * fit / 3);
  cairo_show_text(context, text.c_str());
}

/// The label stands at the top, where the cells nested in this one are least likely to cover it.
Surface labelled_cell(std::string_view label, Vec2 size, const Rgba& fill, const Rgba& line) {
  // A mirrored box has a negative side, hence the absolute value. The lower bound keeps the inset
  // outline and the label's room positive, and the upper one limits the memory for a huge box.
  const auto side = [](double length) { return std::clamp(std::round(std::abs(length)), 8.0, 1024.0); };
  Surface cell({side(size.x), side(size.y)});
  const auto [width, height] = cell.size();
  const auto context = cell.context();
  set_color(context.get(), fill);
  cairo_paint(context.get());
  set_color(context.get(), line);
  // Cairo's default line is 2 wide, so an inset of 1 keeps the whole stroke on the surface.
  cairo_rectangle(context.get(), 1, 1, width - 2, height - 2);
  cairo_stroke(context.get());
  // A cell 400 high gets letters of 22, centred 22 below its top; one 10 high gets letters of 6,
  // centred at 5, its middle.
  const double font_size = std::min(height * 0.6, 12 + height / 40);
  draw_label(context.get(), label, {width / 2, std::min(height / 2, font_size)}, font_size, width - 6);
  return cell;
}

Surface glow_with_pennant() {
  return unit_picture([](cairo_t* context) {
    fill_glow(context, 0.4);
    fill_polygon(context, 0.35, {{0, 0}, {0, -0.85}, {0.4, -0.6}, {0.07, -0.45}, {0.07, 0}});
  });
}

/// Labelled with the last word of the name: "smile" for "emote_smile".
Surface badge(std::string_view name) {
  return unit_picture([&](cairo_t* context) {
    set_color(context, {1, 0.8, 0.3});
    fill_disc(context, {0, 0}, 0.95);
    set_color(context, {0.15, 0.1, 0});
    // Without an underscore `rfind` gives `npos`, which wraps to 0 when 1 is added, so the whole
    // name is the label.
    draw_label(context, name.substr(name.rfind('_') + 1), {0, 0}, 0.6, 1.7);
  });
}

Surface dot() {
  return unit_picture([](cairo_t* context) {
    set_color(context, {1, 0.35, 0.25});
    fill_disc(context, {0, 0}, 1);
  });
}

}  // namespace

Surface image_stand_in(const Image& image, Vec2 size) {
  switch (image.role) {
    case ImageRole::Tile: return labelled_cell(image.name, size, {0.13, 0.18, 0.17}, {0.55, 0.66, 0.62});
    case ImageRole::Widget: return labelled_cell(image.name, size, {0.3, 0.45, 0.7, 0.3}, {0.75, 0.85, 1});
    case ImageRole::Icon: return badge(image.name);
    case ImageRole::Marker: return dot();
    case ImageRole::Sprite: break;
  }
  // Reached by sprites, and by a role outside the enumeration.
  return glow_with_pennant();
}

Surface particles_stand_in() {
  return unit_picture([](cairo_t* context) {
    constexpr int count = 40;
    constexpr double golden_angle = 137.5;  // Spreads the specks evenly without lining them up.
    fill_glow(context, 0.3);
    // Needed after the glow, which leaves its own pattern as the source.
    set_color(context, {.a = 0.55});
    for (int speck = 0; speck < count; ++speck) {
      // The square root gives each speck an equal share of the area, where even steps in radius
      // would crowd the centre. The radii run from about 0.10 to 0.89, so the outermost speck
      // still ends inside the unit circle.
      fill_disc(context, rotated({0.9 * std::sqrt((speck + 0.5) / count), 0}, speck * golden_angle), 0.05);
    }
  });
}

Surface soft_body_stand_in() {
  return unit_picture([](cairo_t* context) {
    fill_polygon(context, 0.65, {{-1, -1}, {1, -1}, {1, 0.7}, {0, 0.4}, {-1, 1}});
  });
}

Surface animation_stand_in() {
  return unit_picture([](cairo_t* context) {
    fill_glow(context, 0.3);
    fill_polygon(context, 0.7, {{0, -0.95}, {0.6, 0.75}, {0, 0.3}, {-0.45, 0.55}});
  });
}

void select_font(cairo_t* context, double size) {
  cairo_select_font_face(context, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(context, size);
}

}  // namespace contentkit
