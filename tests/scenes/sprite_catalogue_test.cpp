/*
 * Checks how sprite catalogues are looked up, merged and refused. Lookups run against the shipped
 * content, while the refusals use small catalogues built in memory or written to a temporary tree,
 * and go through both the loading function and the `check` command. The fault table edits one
 * sound catalogue and expects an exact message and position for each edit.
 */
#include "scenes/sprite_catalogue.h"

#include <gmock/gmock.h>

#include "tests/support/faults.h"
#include "tests/support/matchers.h"
#include "tests/support/samples.h"
#include "tests/support/tree.h"

namespace contentkit {
namespace {

using testing::FieldsAre;
using testing::Pointee;

TEST(SpriteIndex, ResolvesNamesOfAllCatalogues) {
  const SpriteIndex index = load_sprite_index(shipped());
  EXPECT_THAT(index.find("dec_clouds_004"),
              Pointee(FieldsAre("dec_clouds_004", "backgrounds/dec_clouds_004.png", 1, 61, 51, std::nullopt)));
  EXPECT_THAT(index.find("moth_wing"), Pointee(FieldsAre("moth_wing", "character/moth_wing.png", 1, 0, 0, false)));
  // A lookup needs the full name: "moth_wing" exists, but its beginning alone finds nothing.
  EXPECT_EQ(index.find("moth"), nullptr);
}

TEST(SpriteIndex, RefusesACatalogueWholeIfItRedefinesAName) {
  SpriteIndex index;
  index.add({{{"old", "art/old.png"}}});
  // "fresh" comes before the clash, so it would stay behind if entries were added one by one
  // without undoing.
  EXPECT_THAT([&] { index.add({{{"fresh", "art/fresh.png"}, {"old", "art/other.png"}}}); }, FailsWith("\"old\""));
  EXPECT_EQ(index.find("fresh"), nullptr);
  EXPECT_EQ(index.find("old")->ImageFile, "art/old.png");

  const Tree root;
  root.write("a/sprites.lua", sample_catalogue);
  root.write("b/sprites.lua", sample_catalogue);
  // Column 20 is the opening quote of "flag", since `Sprites = {{Name = ` takes up 19 characters.
  EXPECT_THAT([&] { load_sprite_index(ContentRoot(root.path())); }, FailsWith("b/sprites.lua:1:20: "));
  EXPECT_THAT(run_tool(root.path(), {"check"}).err, testing::HasSubstr("b/sprites.lua:1:20: "));
}

TEST(SpriteCatalogue, ReportsFaults) {
  const std::string image = "expected a path such as folder/name.jpg or folder/name.png, found ";
  expect_faults(
      sample_catalogue,
      {
          {"}}", R"(}, {Name = ^"flag"}})", R"(expected a sprite name that is not defined yet, found "flag")"},
          {R"("flag")", R"(^"Flag")", R"(expected a name of lower-case letters, digits and underscores, found "Flag")"},
          {R"("art/flag.png")", R"(^"../flag.png")", image + R"("../flag.png")"},
          {R"("art/flag.png")", R"(^"art/flag.gif")", image + R"("art/flag.gif")"},
          {"}}", ", ForceMipmap = ^2}}", "expected 0 or 1, found 2"},
      });
}

}  // namespace
}  // namespace contentkit
