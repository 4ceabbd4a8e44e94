#pragma once

#include <string_view>

#include "reader/types.h"

namespace contentkit {

/// Where and how something is drawn, in pixels from the top-left corner of the canvas.
struct Placement {
  Vec2 centre;
  Vec2 size;            ///< A negative component mirrors that axis, before the rotation.
  double rotation = 0;  ///< Degrees, counter-clockwise about the centre.
  Rgba color = {};      ///< The tint and the opacity.
  bool is_additive = false;
};

/// What an image is for, which lets a renderer choose a fitting stand-in for one that it lacks.
enum class ImageRole { Sprite, Tile, Widget, Icon, Marker };

struct Image {
  ImageRole role = ImageRole::Sprite;
  std::string_view name;       ///< The sprite name, or the name of the widget or point.
  std::string_view file = {};  ///< The image file's content path; empty where nothing names one.
};

/// All that the content asks of an engine. Calls come in drawing order, and only for what is shown.
class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual void draw_image(const Image& image, const Placement& placement) = 0;
  virtual void play_particles(std::string_view particle_file, const Placement& placement) = 0;
  virtual void play_soft_body(std::string_view soft_body_file, const Placement& placement) = 0;
  virtual void play_animation(std::string_view name, const Placement& placement) = 0;

  /// Draws UTF-8 text on a line of this height, from the line's top-left corner. Returns the width that it took.
  virtual double draw_text(std::string_view text, Vec2 corner, double line_height) = 0;
};

}  // namespace contentkit
