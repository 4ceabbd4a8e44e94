/*
 * Draws through the Cairo renderer and compares single pixels, once with a PNG and once with a
 * JPEG of the same picture. Each test starts from a temporary tree with a sprite catalogue and a
 * flag of four colours, whose distinct quarters reveal a wrong mirroring or turn. Some tests write
 * a content file and render its frame 0; others call the renderer or the asset store directly, to
 * reach extreme boxes and the image cache.
 */
#include "preview/cairo_renderer.h"

#include <gmock/gmock.h>
#include <turbojpeg.h>

#include <array>
#include <cstdlib>

#include "preview/picture.h"
#include "tests/support/faults.h"
#include "tests/support/matchers.h"
#include "tests/support/samples.h"
#include "tests/support/tree.h"

namespace contentkit {
namespace {

using testing::ElementsAre;

constexpr std::uint32_t ground = 0x202228;
constexpr std::uint32_t red = 0xff0000;
constexpr std::uint32_t green = 0x00ff00;
constexpr std::uint32_t blue = 0x0000ff;
constexpr std::uint32_t white = 0xffffff;

/// Allows for rounding and for JPEG's losses.
MATCHER_P(IsColor, color, "") {
  // Each channel may be off by 3; a tolerance on the packed number would weigh red 65536 times as
  // much as blue. The top byte must be exactly 0xff, so a see-through pixel never matches.
  for (const int shift : {0, 8, 16}) {
    if (std::abs(static_cast<int>(arg >> shift & 0xff) - static_cast<int>(color >> shift & 0xff)) > 3) return false;
  }
  return arg >> 24 == 0xff;
}

// Needs whole coordinates inside the surface, as nothing is checked. Pixels lie row by row: (20,
// 20) on a picture 100 wide is index 2020.
std::uint32_t pixel(const Surface& surface, double x, double y) {
  return surface.pixels()[static_cast<std::size_t>(y * surface.size().x + x)];
}

/// Red and green above blue and white.
Surface flag() {
  Surface image({32, 32});
  const auto context = image.context();
  for (const auto& [x, y, color] : {std::tuple{0, 0, red}, {16, 0, green}, {0, 16, blue}, {16, 16, white}}) {
    // The channels of these four colours are 0x00 or 0xff, so their lowest bit is already the 0 or
    // 1 that Cairo wants.
    cairo_set_source_rgb(context.get(), color >> 16 & 1, color >> 8 & 1, color & 1);
    cairo_rectangle(context.get(), x, y, 16, 16);
    cairo_fill(context.get());
  }
  return image;
}

std::string as_jpeg(const Surface& image) {
  const std::unique_ptr<void, decltype(&tjDestroy)> encoder(tjInitCompress(), tjDestroy);
  // Room for the worst case, which TJFLAG_NOREALLOC demands because the library must not
  // reallocate memory that the string owns. The call puts the real length into size, and the rest
  // is cut off at the end.
  std::string bytes(tjBufSize(32, 32, TJSAMP_444), '\0');
  auto* data = reinterpret_cast<unsigned char*>(bytes.data());
  unsigned long size = bytes.size();
  tjCompress2(encoder.get(), cairo_image_surface_get_data(image.get()), 32, 0, 32, TJPF_BGRA, &data, &size, TJSAMP_444,
              100, TJFLAG_NOREALLOC);
  return bytes.substr(0, size);
}

/// A tree whose sprite "flag" is an image file with the extension given as the parameter.
class Pixels : public testing::TestWithParam<std::string> {
 protected:
  Pixels() {
    // Both image files are written for either format; the catalogue decides which of them the
    // sprite uses.
    root.write("art/sprites.lua", replaced(sample_catalogue, "png", GetParam()));
    root.write("art/flag.jpg", as_jpeg(flag()));
    flag().write_png(root / "art/flag.png");
  }

  Surface draw(std::string_view source) const {
    root.write("any/file.lua", source);
    // A new store for each drawing reads the files again, which the test of damaged images relies
    // on.
    AssetStore assets{ContentRoot(root.path())};
    const SpriteIndex sprites = load_sprite_index(assets.root());
    return render(load_picture(assets, sprites, "any/file"), 0, assets);
  }

  const Tree root;
  const std::string image_file = "art/flag." + GetParam();
};

INSTANTIATE_TEST_SUITE_P(Formats, Pixels, testing::Values("png", "jpg"), [](const auto& test) { return test.param; });

TEST_P(Pixels, SpriteFillsItsBoxExactly) {
  // On 100 by 50 pixels the centre is (30, 30) and the box 20 by 20, so it covers pixels 20 to 39
  // both ways. Pixels 19 and 40 must show no trace of its edge.
  const Surface picture =
      draw(replaced(sample_effect, "Pos = {0.5, 0.5}, Scale = {1, 1}", "Pos = {0.3, 0.6}, Scale = {0.5, 1}"));
  ASSERT_EQ(picture.size(), (Vec2{100, 50}));
  EXPECT_THAT(pixel(picture, 20, 20), IsColor(red));
  EXPECT_THAT(pixel(picture, 39, 39), IsColor(white));
  for (const auto& [x, y] : {Vec2{19, 20}, {20, 19}, {40, 39}, {39, 40}})
    EXPECT_THAT(pixel(picture, x, y), IsColor(ground));
}

TEST_P(Pixels, SpriteIsMirroredTurnedTintedAndBlended) {
  using Edits = std::vector<std::pair<std::string, std::string>>;
  const Edits::value_type flipped{"IsFlipped = 0", "IsFlipped = 1"};
  const Edits::value_type mirrored{"Scale = {1, 1}", "Scale = {-1, 1}"};
  const Edits::value_type turned{"Rotation = 0", "Rotation = 90"};
  const Edits::value_type half_clear{"{1, 1, 1, 1}", "{1, 1, 1, 0.5}"};
  // Colours go top left, top right, bottom left, bottom right. A turn of 90 is anticlockwise and
  // comes after the flip: flipping gives green red over white blue, and turning that gives red
  // blue over green white. Half clear makes red (0xff + 0x20) / 2 = 0x90 on the ground, while
  // additive makes it 0x80 + 0x20 = 0xa0.
  const std::vector<std::pair<Edits, std::array<std::uint32_t, 4>>> cases{
      {{}, {red, green, blue, white}},
      {{{"\"flag\"", '"' + image_file + '"'}}, {red, green, blue, white}},
      {{flipped}, {green, red, white, blue}},
      {{mirrored}, {green, red, white, blue}},
      {{flipped, mirrored}, {red, green, blue, white}},
      {{{"Scale = {1, 1}", "Scale = {1, -1}"}}, {blue, white, red, green}},
      {{turned}, {green, white, red, blue}},
      {{turned, flipped}, {red, blue, green, white}},
      {{{"{1, 1, 1, 1}", "{1, 0.5, 0, 1}"}}, {red, 0x008000, 0x000000, 0xff8000}},
      {{half_clear}, {0x901114, 0x109114, 0x101194, 0x909194}},
      {{half_clear, {"IsAdditive = 0", "IsAdditive = 1"}}, {0xa02228, 0x20a228, 0x2022a8, 0xa0a2a8}},
      {{{"IsVisible = 1", "IsVisible = 0"}}, {ground, ground, ground, ground}},
  };
  for (const auto& [edits, colors] : cases) {
    std::string source(sample_effect);
    for (const auto& [from, to] : edits) source = replaced(source, from, to);
    const Surface picture = draw(source);
    EXPECT_THAT(
        (std::array{pixel(picture, 44, 19), pixel(picture, 55, 19), pixel(picture, 44, 30), pixel(picture, 55, 30)}),
        ElementsAre(IsColor(colors[0]), IsColor(colors[1]), IsColor(colors[2]), IsColor(colors[3])))
        << testing::PrintToString(edits);
  }
}

// Under the decal blue stays at 0xff while green gains 0x80, so the decal is added to its tile;
// blending it half over would give 0x008080.
TEST_P(Pixels, SceneHasItsTilesUnderItsDecals) {
  const Surface picture = draw(replaced(sample_scene, "\"right\"", "\"flag\""));
  ASSERT_EQ(picture.size(), (Vec2{1024, 512}));
  EXPECT_THAT(pixel(picture, 511, 0), IsColor(green));
  EXPECT_THAT(pixel(picture, 512, 0), IsColor(red));
  // The decal covers the right tile's blue quarter; a quarter turn brings its green to the top left.
  EXPECT_THAT(pixel(picture, 550, 300), IsColor(0x0080ffU));
}

TEST_P(Pixels, ExtremeBoxesSpoilNothing) {
  AssetStore assets{ContentRoot(root.path())};
  Surface canvas({10, 10});
  CairoRenderer renderer(canvas, assets);
  const Image image{.name = "flag", .file = image_file};
  constexpr double infinity = std::numeric_limits<double>::infinity();

  // The third width, infinity minus infinity, is NaN, which a plain test for zero or less would
  // let through.
  for (const Vec2 size : {Vec2{0, 10}, {10, -1e-9}, {infinity - infinity, 10}})
    renderer.draw_image(image, {.centre = {5, 5}, .size = size});
  for (const Vec2 centre : {Vec2{0x1p24 + 5, 5}, {infinity, 5}})
    renderer.draw_image(image, {.centre = centre, .size = {10, 10}});
  EXPECT_THAT(canvas.pixels(), testing::Each(IsColor(ground)));

  // The box runs from -1e9 to 3e9, so the canvas lies wholly in its red quarter.
  renderer.draw_image(image, {.centre = {1e9, 1e9}, .size = {4e9, 4e9}});
  EXPECT_THAT(canvas.pixels(), testing::Each(IsColor(red)));
  // The grey is the mean of the four quarters: each channel is full in two of them, which gives
  // half of 0xff.
  renderer.draw_image(image, {.centre = {5, 5}, .size = {infinity, 1e300}});
  EXPECT_THAT(pixel(canvas, 5, 5), IsColor(0x808080U));
}

TEST_P(Pixels, TurnedSliversAndDistantGiantsSpoilNothing) {
  AssetStore assets{ContentRoot(root.path())};
  Surface canvas({1366, 768});
  CairoRenderer renderer(canvas, assets);
  const Image image{.name = "flag", .file = image_file};

  renderer.draw_image({.name = "stand_in"}, {.centre = {0, 0}, .size = {0.07, 30000}, .rotation = 60});
  renderer.draw_image(image, {.centre = {0, -4e124}, .size = {30, 6e136}});
  // A Cairo context that has met an error ignores later drawing, so this ordinary sprite shows
  // whether the extreme ones before it left the context usable. It covers 96 to 104 both ways,
  // clear of the giant's strip, which ends at x 15.
  renderer.draw_image(image, {.centre = {100, 100}, .size = {8, 8}});
  EXPECT_THAT(pixel(canvas, 97, 97), IsColor(red));
  EXPECT_THAT(pixel(canvas, 102, 102), IsColor(white));
}

TEST_P(Pixels, ImageIsDecodedOnceAndADamagedOneIsAnError) {
  AssetStore assets{ContentRoot(root.path())};
  const Surface* image = assets.image(image_file);
  const std::string bytes = read_file(root / image_file);
  for (const std::string& damaged : {bytes.substr(0, bytes.size() - 30), std::string("no image"), std::string()}) {
    root.write(image_file, damaged);
    // This store has already decoded the image and returns the same pointer whatever the file now
    // holds, while draw makes its own store and meets the damage.
    EXPECT_EQ(assets.image(image_file), image);
    EXPECT_THAT([&] { draw(sample_effect); }, FailsWith(image_file + ": cannot decode"));
  }
}

}  // namespace
}  // namespace contentkit
