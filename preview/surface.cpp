/*
 * Makes, loads, tints and saves pictures as Cairo image surfaces in one premultiplied 32-bit
 * format. Loading reads the whole file into memory, decodes it as JPEG or PNG, and turns a picture
 * that is too large into an `Error` naming the file. Code that touches pixels directly must flush
 * pending drawing first and mark the surface dirty afterwards.
 */
#include "preview/surface.h"

#include <turbojpeg.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "reader/content_root.h"
#include "reader/error.h"

namespace contentkit {
namespace {

namespace fs = std::filesystem;

constexpr double max_side = 32767;            // Cairo's own limit.
constexpr double max_pixels = 16384 * 16384;  // 1 GiB.

Vec2 size_of(cairo_surface_t* surface) {
  return to_vec2(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
}

[[noreturn]] void fail_to_decode(const fs::path& file, std::string_view reason) {
  throw Error({file.string()}, std::string("cannot decode the image: ").append(reason));
}

}  // namespace

Surface::Surface(Vec2 size) {
  const Vec2 whole{std::max(std::ceil(size.x), 1.0), std::max(std::ceil(size.y), 1.0)};
  // A NaN side fails these comparisons too, so the casts only see numbers that fit an int.
  if (whole.x <= max_side && whole.y <= max_side && whole.x * whole.y <= max_pixels) {
    surface_.reset(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(whole.x), static_cast<int>(whole.y)));
  }
  // The handle is still null if the limits refused the size, while Cairo reports its own failure
  // through the status of a surface that is not null.
  if (!surface_ || cairo_surface_status(get()) != CAIRO_STATUS_SUCCESS) {
    std::ostringstream message;
    message << "a picture of " << whole.x << " by " << whole.y << " pixels is too large";
    throw std::length_error(message.str());
  }
}

Surface Surface::load(const fs::path& file) {
  try {
    return file.extension() == ".jpg" ? decode_jpeg(file) : decode_png(file);
  } catch (const std::length_error& too_large) {
    fail_to_decode(file, too_large.what());
  }
}

Surface Surface::decode_jpeg(const fs::path& file) {
  const std::string bytes = read_file(file);
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), tjDestroy);
  const auto check = [&](int result) {
    if (result != 0) fail_to_decode(file, tjGetErrorStr2(decoder.get()));
  };

  int width = 0;
  int height = 0;
  int subsampling = 0;
  int color_space = 0;
  check(tjDecompressHeader3(decoder.get(), data, bytes.size(), &width, &height, &subsampling, &color_space));
  Surface image(to_vec2(width, height));
  // Cairo keeps a pixel as a native-endian word with alpha on top, so on a little-endian machine
  // its bytes run B, G, R, A.
  constexpr int format = std::endian::native == std::endian::little ? TJPF_BGRA : TJPF_ARGB;
  // Pitch 0 means rows without padding, which matches Cairo's stride of four bytes a pixel. The
  // flag stops decoding at the first warning about damaged data.
  check(tjDecompress2(decoder.get(), data, bytes.size(), cairo_image_surface_get_data(image.get()), width, 0, height,
                      format, TJFLAG_STOPONWARNING));
  cairo_surface_mark_dirty(image.get());
  return image;
}

Surface Surface::decode_png(const fs::path& file) {
  const std::string bytes = read_file(file);
  std::string_view unread = bytes;
  const auto read = [](void* closure, unsigned char* data, unsigned int length) {
    auto& rest = *static_cast<std::string_view*>(closure);
    // Cairo needs exactly `length` bytes, so a truncated file is an error. The shrinking view
    // keeps the position between calls.
    if (rest.size() < length) return CAIRO_STATUS_READ_ERROR;
    rest.remove_prefix(rest.copy(reinterpret_cast<char*>(data), length));
    return CAIRO_STATUS_SUCCESS;
  };
  const CairoHandle<cairo_surface_t> decoded(cairo_image_surface_create_from_png_stream(read, &unread));
  // Cairo reports most faults in a file as being out of memory, so its own words would mislead.
  if (cairo_surface_status(decoded.get()) != CAIRO_STATUS_SUCCESS)
    fail_to_decode(file, "damaged, too large or not a PNG");

  // Painting brings every kind of PNG to the one pixel format.
  Surface image(size_of(decoded.get()));
  const auto context = image.context();
  cairo_set_source_surface(context.get(), decoded.get(), 0, 0);
  cairo_paint(context.get());
  return image;
}

void Surface::write_png(const fs::path& file) const {
  if (cairo_surface_write_to_png(get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    const std::string reason = std::generic_category().message(errno);
    throw Error({file.string()}, "cannot write: " + reason);
  }
}

Surface Surface::copy(Vec2 new_size, const Rgba& color) const {
  Surface result(new_size);
  const auto drawing = result.context();
  // The scale follows the size asked for, not the rounded one: from 20 to 10.4 wide it is 0.52,
  // and the picture ends inside the eleventh column. Padding with edge pixels keeps that column
  // from fading.
  cairo_scale(drawing.get(), new_size.x / size().x, new_size.y / size().y);
  cairo_set_source_surface(drawing.get(), get(), 0, 0);
  cairo_pattern_set_extend(cairo_get_source(drawing.get()), CAIRO_EXTEND_PAD);
  cairo_paint(drawing.get());

  // Opacity goes into the colour factors too, because the pixels are premultiplied. With r and a
  // both 0.5 the factor is 64, and a channel of 203 becomes (203 * 64 + 128) / 256 = 51. A factor
  // of 256 changes nothing.
  const auto in_256ths = [&](double tint) { return static_cast<std::uint32_t>(std::lround(tint * color.a * 256)); };
  const std::uint32_t a = in_256ths(1);
  const std::uint32_t r = in_256ths(color.r);
  const std::uint32_t g = in_256ths(color.g);
  const std::uint32_t b = in_256ths(color.b);
  std::ranges::transform(result.pixels(), result.raw_pixels().begin(), [=](std::uint32_t pixel) {
    const auto scale = [=](int shift, std::uint32_t factor) {
      return ((pixel >> shift & 0xff) * factor + 128) / 256 << shift;
    };
    return scale(24, a) | scale(16, r) | scale(8, g) | scale(0, b);
  });
  cairo_surface_mark_dirty(result.get());
  return result;
}

Vec2 Surface::size() const { return size_of(get()); }

// One span can cover all rows because this format has no padding between them. The flush completes
// pending drawing before memory is read or written.
std::span<std::uint32_t> Surface::raw_pixels() const {
  cairo_surface_flush(get());
  return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(get())),
          static_cast<std::size_t>(size().x * size().y)};
}

}  // namespace contentkit
