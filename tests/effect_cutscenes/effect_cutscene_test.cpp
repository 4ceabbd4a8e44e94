/*
 * Checks how effect cutscenes are read: which faults are reported with which words, how the path
 * in a container entry becomes a content path, and how a visual is turned into an image. Fault
 * tests start from a sound sample and change one place per row, so each message can be traced to a
 * single change. The sample therefore has to stay valid, and the texts to be replaced have to stay
 * in it.
 */
#include "effect_cutscenes/effect_cutscene.h"

#include <gmock/gmock.h>

#include "effect_cutscenes/visual.h"
#include "tests/support/faults.h"
#include "tests/support/samples.h"

namespace contentkit {
namespace {

using testing::FieldsAre;

// Each row gives a text of the sample, its replacement and the expected message. The caret marks
// the faulty place and is not part of the content: ^Objects is reported as Objects.
TEST(EffectCutscene, ReportsFaults) {
  const std::string sprite = "expected a sprite name or the path of an image file, found ";
  expect_faults(sample_effect,
                {
                    {"NativeHeight = 50", "NativeHeight = ^0", "expected a whole number from 1 to 2147483647, found 0"},
                    {"VideoObjects", "^Objects", "expected global VideoObjects, found Objects"},
                    {R"(Type = "sprite")", R"(Type = ^"decal")",
                     R"(expected "sprite", "partsys", "softbody" or "vanim", found "decal")"},
                    {R"(Vis = "sprite")", R"(Vis = ^"p2d")", R"(expected "sprite", found "p2d")"},
                    {R"("flag")", R"(^"effects/fire.p2d")", sprite + R"("effects/fire.p2d")"},
                    {R"("flag")", R"(^"../up.png")", sprite + R"("../up.png")"},
                    {"Timeline = {{", "Timeline = ^{}, Rest = {{", "expected at least one keyframe, found {}"},
                    {"Frame = 0", "Frame = ^-1", "expected a whole number from 0 to 2147483647, found -1"},
                    {"  }},\n  UseSpline", "}, {Frame = ^0}}, UseSpline", "expected a frame after 0, found 0"},
                    {"Scale = {1, 1}, Rotation", "^Rotation", "expected key Scale, found Rotation"},
                    {"{1, 1, 1, 1}", "^{1, 1, 1}", "expected a list of four numbers, found {1, 1, 1}"},
                    {"{1, 1, 1, 1}", "^{1, 255, 1, 1}", "expected four numbers from 0 to 1, found {1, 255, 1, 1}"},
                    {"UseSpline = 0", "UseSpline = ^1", "expected 0 (splines are not supported), found 1"},
                });

  // This case needs two changes, so the text is built in steps. Once the type is partsys, a plain
  // name such as unused is no longer enough and a .p2d path is required.
  const std::string particles = replaced(sample_effect, R"(Type = "sprite")", R"(Type = "partsys")");
  expect_refused(replaced(particles, R"("sprite", VisImage = )", R"("p2d", VisImage = ^)"),
                 R"(expected a path such as folder/name.p2d, found "unused")");
}

TEST(EffectContainer, NamesOnlyContentPathsBelowTheBuildFolder) {
  // With two build folders in the path, the last one counts. What follows it, without .lua, is the
  // content path.
  EXPECT_EQ(content_path_of("C:/build/x/build/cutscenes/y.lua"), "cutscenes/y");
  // The container is put before the sample so that the rest of the file stays complete and only
  // the entry is at fault.
  expect_faults(
      R"(VFXContainer = {VersionID = 1, NativeWidth = 1, NativeHeight = 1,
                     Entries = {{Sort = 0, Name = ^"C:/x/build/cutscenes/y.lua", Type = "video"}}})" +
          std::string(sample_effect),
      {
          {"cutscenes", "..", R"(expected a path that ends like /build/folder/name.lua, found "C:/x/build/../y.lua")"},
          {R"("video")", R"(^"sound")", R"(expected "video", found "sound")"},
      });
}

// Only a sprite without a file path is looked up. An unknown name gives an empty image and no
// entry, while a path is passed on as it is.
TEST(Visual, LooksUpSpriteNamesAlone) {
  SpriteIndex sprites;
  sprites.add({{{"flag", "art/flag.png"}}});
  EXPECT_THAT(resolve_visual(ObjectKind::Sprite, "flag", sprites), FieldsAre("art/flag.png", sprites.find("flag")));
  EXPECT_THAT(resolve_visual(ObjectKind::Sprite, "unknown", sprites), FieldsAre("", nullptr));
  EXPECT_THAT(resolve_visual(ObjectKind::Sprite, "english/a.png", sprites), FieldsAre("english/a.png", nullptr));
  // The name exists as a sprite, yet an animation must not pick it up.
  EXPECT_THAT(resolve_visual(ObjectKind::Animation, "flag", sprites), FieldsAre("flag", nullptr));
}

}  // namespace
}  // namespace contentkit
