#pragma once

#include "platform/renderer.h"
#include "preview/asset_store.h"
#include "preview/surface.h"

namespace contentkit {

/// Draws into a surface in memory: the images that the store has, and stand-ins for everything else.
class CairoRenderer final : public Renderer {
 public:
  /// Fills the canvas with an opaque dark ground. Both arguments must outlive the renderer.
  CairoRenderer(Surface& canvas, AssetStore& assets);

  void draw_image(const Image& image, const Placement& placement) override;
  void play_particles(std::string_view particle_file, const Placement& placement) override;
  void play_soft_body(std::string_view soft_body_file, const Placement& placement) override;
  void play_animation(std::string_view name, const Placement& placement) override;

  /// Throws `std::runtime_error` for text that is not UTF-8.
  double draw_text(std::string_view text, Vec2 corner, double line_height) override;

 private:
  void fill_box(const Surface& image, const Placement& placement);

  Surface& canvas_;
  AssetStore& assets_;
};

}  // namespace contentkit
