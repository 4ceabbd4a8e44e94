#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "reader/types.h"

namespace contentkit {

struct CairoDeleter {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};

template <class T>
using CairoHandle = std::unique_ptr<T, CairoDeleter>;

/// An image in memory.
class Surface {
 public:
  /// Transparent, and rounded up to whole pixels. Throws `std::length_error` if it is too large to make.
  explicit Surface(Vec2 size);

  /// Decodes a ".jpg" or ".png" file. Throws `Error`.
  static Surface load(const std::filesystem::path& file);

  /// Throws `Error`.
  void write_png(const std::filesystem::path& file) const;

  /// A copy that is scaled to a whole number of pixels, with each multiplied by a tint and an opacity.
  Surface copy(Vec2 new_size, const Rgba& color) const;

  Vec2 size() const;

  /// Row by row, each 0xAARRGGBB with the colours multiplied by the alpha.
  std::span<const std::uint32_t> pixels() const { return raw_pixels(); }

  /// A new context for each drawing, because Cairo never clears a context's error state.
  CairoHandle<cairo_t> context() { return CairoHandle<cairo_t>(cairo_create(get())); }

  cairo_surface_t* get() const { return surface_.get(); }

 private:
  static Surface decode_jpeg(const std::filesystem::path& file);
  static Surface decode_png(const std::filesystem::path& file);

  std::span<std::uint32_t> raw_pixels() const;

  CairoHandle<cairo_surface_t> surface_;
};

}  // namespace contentkit
