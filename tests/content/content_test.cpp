/*
 * Holds all shipped content to rules that no single file can show. It compares the reader with
 * real Lua, on the sources and on packed chunks, looks up each sprite that a scene names, joins
 * start cutscenes to their ends and draws every file of the drawable kinds. Some checks are loops
 * over what was found, so counts such as the 200 content paths and the 10 pairs keep them from
 * passing on too little content.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "interface_cutscenes/element_state.h"
#include "preview/picture.h"
#include "reader/content_kind.h"
#include "reader/record_reader.h"
#include "tests/support/all_content.h"
#include "tests/support/faults.h"
#include "tests/support/matchers.h"
#include "tests/support/real_lua.h"
#include "tests/support/tree.h"

namespace contentkit {
namespace {

/// Compares the file of each content path in `chunks` with what the reader makes of its source.
void expect_lua_to_agree(const std::filesystem::path& chunks, std::string_view signature) {
  const ContentRoot root = shipped();
  ASSERT_THAT(root.content_paths(), testing::SizeIs(testing::Ge(200U)));
  for (const std::string& path : root.content_paths()) {
    const std::string chunk = read_file(chunks / (path + ".lua"));
    EXPECT_TRUE(chunk.starts_with(signature)) << path;
    // Compiled Lua chunks can carry the name of their source, which would put a local folder into
    // the archive.
    EXPECT_EQ(chunk.find(root.folder().string()), std::string::npos) << path << " holds a path of this machine";
    EXPECT_EQ(difference_from_lua(root.read(path), chunk), "") << path;
  }
}

// The empty signature is a prefix of any text, so that check has no effect for plain sources.
TEST(Content, SourcesMeanTheSameToLua) { expect_lua_to_agree(shipped().folder(), ""); }

TEST(Content, PackedChunksMeanTheSameToLua) {
  const Tree out;
  ASSERT_EQ(run_tool(COMPILED_DIR, {"pack", "BuildArchiveSE", "game.arc", "--out", out.path()}).status, 0);
  const Tree unpacked;
  unzip(out / "game.arc", unpacked);
  // Precompiled Lua chunks begin with these four bytes. The escape ends after 1b because L is not
  // a hex digit.
  expect_lua_to_agree(unpacked.path(), "\x1bLua");
  // Files that are not Lua must be packed byte for byte.
  EXPECT_EQ(read_file(unpacked / "ui/battle_ui.ui"), read_file(shipped().folder() / "ui/battle_ui.ui"));
}

TEST(Content, EveryTileAndDecalResolves) {
  const SpriteIndex sprites = load_sprite_index(shipped());
  for (const auto& [path, scene] : load_all<BackgroundScene>(shipped())) {
    for (const Tile& tile : scene.BackgroundTiles) EXPECT_TRUE(sprites.find(tile.Img)) << path << ' ' << tile.Img;
    for (const AmbientObject& object : scene.Background) {
      // Null for an ambient object of another kind, which names no sprite and so passes.
      const auto* decal = std::get_if<AmbientDecal>(&object.visual);
      EXPECT_TRUE(!decal || sprites.find(decal->SpriteImg)) << path << ' ' << decal->SpriteImg;
    }
  }
}

// Frame 1000 stands for the held end of the first cutscene. A colour or rotation that is not set
// counts as the default, so an unset rotation joins one of 0.
void expect_no_jump(const Element& start, const Element& end) {
  const ElementState before = evaluate(start, 1000);
  const ElementState after = evaluate(end, 0);
  EXPECT_EQ(before.Pos, after.Pos);
  EXPECT_EQ(before.Size, after.Size);
  EXPECT_EQ(before.Color.value_or(Rgba{}), after.Color.value_or(Rgba{}));
  EXPECT_EQ(before.Rotation.value_or(0), after.Rotation.value_or(0));
}

TEST(Content, EveryStartCutsceneJoinsItsEndWithoutAJump) {
  const auto cutscenes = load_all<InterfaceCutscene>(shipped());
  int pairs = 0;
  for (const auto& [path, start] : cutscenes) {
    const std::size_t suffix = path.rfind('_');
    const bool is_intro = path.ends_with("_intro");
    if (!is_intro && !path.ends_with("_startanim")) continue;
    // Swaps the last part of the name: cutscenes/campaign_intro_startanim is paired with
    // cutscenes/campaign_intro_endanim. at() throws if that partner does not exist.
    const InterfaceCutscene& end = cutscenes.at(path.substr(0, suffix) + (is_intro ? "_exit" : "_endanim"));
    ++pairs;
    for (const Element& element : start.Elements) {
      SCOPED_TRACE(path + ' ' + element.Widget);
      const auto partner = std::ranges::find(end.Elements, element.Widget, &Element::Widget);
      // A widget that occurs only in the start cutscene has nothing to join and is passed over.
      if (partner != end.Elements.end()) expect_no_jump(element, *partner);
    }
  }
  EXPECT_GE(pairs, 10);
}

// Compares each pixel with the one before it, so a picture in one plain colour is blank. It needs
// at least one pixel.
bool is_blank(const Surface& picture) {
  const auto pixels = picture.pixels();
  return std::equal(pixels.begin() + 1, pixels.end(), pixels.begin());
}

class Drawing : public testing::TestWithParam<ContentKind> {};

INSTANTIATE_TEST_SUITE_P(Content, Drawing,
                         testing::Values(ContentKind::BackgroundScene, ContentKind::PointList,
                                         ContentKind::EffectCutscene, ContentKind::InterfaceCutscene,
                                         ContentKind::EmoticonTable),
                         [](const auto& test) {
                           // GoogleTest accepts no blanks in the names of parameterized tests.
                           return replaced(keyword_of(test.param, content_kind_names), " ", "_");
                         });

TEST_P(Drawing, EveryFileShowsSomethingBetweenItsFirstFrameAndItsLast) {
  AssetStore assets(shipped());
  const SpriteIndex sprites = load_sprite_index(assets.root());
  for (const std::string& path : assets.root().content_paths()) {
    if (kind_of(assets.root().read(path)) != GetParam()) continue;
    const Picture picture = load_picture(assets, sprites, path);
    bool shows_something = false;
    for (int frame = 0; frame <= picture.last_frame.value_or(0); ++frame) {
      // render() stands first so that it runs for every frame even after one has shown something.
      // Otherwise assets used only in later frames would not reach missing().
      shows_something = !is_blank(render(picture, frame, assets)) || shows_something;
    }
    EXPECT_TRUE(shows_something) << path;
  }
  // Other assets may be missing, but each layout file has to be there.
  EXPECT_THAT(assets.missing(), testing::Each(testing::Not(testing::EndsWith(".ui"))));
}

}  // namespace
}  // namespace contentkit
