#pragma once

#include <string_view>

#include "platform/renderer.h"
#include "preview/surface.h"

namespace contentkit {

// Plain pictures for what the tree lacks or this layer cannot play. Those for effects are white, so that they take a
// tint; translucent, so that they can overlap; and lopsided, so that a turn or a mirror shows.

/// For a sprite a glow; for the other roles a labelled cell, a labelled badge or a dot, made for a box of `size`.
Surface image_stand_in(const Image& image, Vec2 size);

Surface particles_stand_in();
Surface soft_body_stand_in();
Surface animation_stand_in();

/// Sets the one typeface in which this layer writes.
void select_font(cairo_t* context, double size);

}  // namespace contentkit
