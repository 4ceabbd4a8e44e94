/*
 * Runs the tool through its command line and checks exit status, output and error text together.
 * Status 0 means success, 1 a run that failed and 2 wrong usage. Tests on shipped content go
 * through run(), while tests that need faulty, missing or oversized content write a small tree and
 * pass it to run_tool() as the root. Rendered pictures go to trees of their own or are checked to
 * be absent after a refusal.
 */
#include "cli/command_line.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "preview/surface.h"
#include "tests/support/faults.h"
#include "tests/support/matchers.h"
#include "tests/support/samples.h"
#include "tests/support/tree.h"

namespace contentkit {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

Outcome run(const std::vector<std::string>& words) { return run_tool(shipped().folder(), words); }

TEST(CommandLine, TellsHelpFailureAndWrongUsageApart) {
  const Tree tree;
  const std::string png = tree / "a.png";
  // Status 1 is for well-formed commands that cannot be carried out: a path that leaves the root
  // even if it leads back, a text that is not UTF-8, or /dev/full, which can be opened but fails
  // on writing. Status 2 is for words that cannot be understood, such as a missing --out or a
  // frame of -1, nan or 1x.
  const std::vector<std::pair<std::vector<std::string>, int>> cases{
      {{"show", "--help"}, 0},
      {{"check", "cutscenes/barrier", "backgrounds/world_55_bg"}, 1},
      {{"show", "../content/cutscenes/barrier"}, 1},
      {{"render", "character/sprites", "--out", png}, 1},
      {{"render", "cutscenes/barrier", "--frame", "0", "--out", tree / "absent/a.png"}, 1},
      {{"render", "cutscenes/barrier", "--frame", "0", "--out", "/dev/full"}, 1},
      {{"render", "infos/emoticons", "--text", "\xff", "--out", png}, 1},
      {{"render", "infos/emoticons", "--text", std::string(5000, 'W'), "--out", png}, 1},
      {{"draw"}, 2},
      {{"show"}, 2},
      {{"render", "cutscenes/barrier"}, 2},
      {{"show", "cutscenes/barrier", "--frame", "-1"}, 2},
      {{"show", "cutscenes/barrier", "--frame", "nan"}, 2},
      {{"show", "cutscenes/barrier", "--frame", "1x"}, 2},
  };
  for (const auto& [words, status] : cases) {
    const Outcome outcome = run(words);
    EXPECT_EQ(outcome.status, status) << testing::PrintToString(words);
    // An error text must come with each failure and must not come with a success.
    EXPECT_EQ(outcome.err.empty(), status == 0) << testing::PrintToString(words);
  }
}

TEST(CommandLine, FailsIfItsResultIsLost) {
  // A stream without a buffer starts in the bad state, so whatever is written to it is lost.
  std::ostream broken(nullptr);
  std::ostringstream err;
  EXPECT_EQ(run_command_line({"show", "infos/emoticons", "--root", shipped().folder()}, broken, err), 1);
}

TEST(Check, ReportsEveryFaultyFileAndCountsTheOthers) {
  const Tree root;
  EXPECT_THAT(run_tool(root / "absent", {"check"}), testing::FieldsAre(1, "", HasSubstr("no such content root")));
  // Neither file counts as content: one lies in the scripts folder at the top, the other is no Lua
  // file. The check must then fail rather than report success on nothing.
  root.write("scripts/code.lua", "print()");
  root.write("art/notes.txt", "");
  EXPECT_THAT(run_tool(root.path(), {"check"}), testing::FieldsAre(1, "", HasSubstr("no content files")));

  root.write("a/empty.lua", "");
  root.write("b/effect.lua", sample_effect);
  // The same text is sound as b/effect.lua, so here its place makes it faulty. It also shows that
  // a scripts folder further down is still checked.
  root.write("b/scripts/deep.lua", sample_effect);
  root.write("c/scene.lua", sample_scene);
  const Outcome outcome = run_tool(root.path(), {"check"});
  EXPECT_EQ(outcome.status, 1);
  // The kinds are counted among sound files only: one scene and one effect make the 2 sound files.
  EXPECT_EQ(outcome.out, "   1 background scene\n   1 effect cutscene\n   2 files sound, 2 faulty\n");
  EXPECT_THAT(outcome.err, testing::AllOf(HasSubstr("a/empty.lua:1:1: "), HasSubstr("b/scripts/deep")));
  // With a path given, only that file is checked, so the faulty ones beside it do not matter.
  EXPECT_EQ(run_tool(root.path(), {"check", "b/effect"}).status, 0);
}

// Each case names a file, a frame and a JSON pointer into the printed result. Indexes count from
// 0, so /Tiles/6 is the seventh tile.
TEST(Show, PrintsWhatAnEngineGets) {
  struct Case {
    const char* path;
    const char* frame;
    const char* pointer;
    Json expected;
  };
  for (const Case& each : std::vector<Case>{
           {"character/sprites", "0", "/Sprites/0/ImageFile", "character/bat_body.png"},
           {"backgrounds/world_72_bg", "0", "/Tiles/6/ImageFile", "backgrounds/world72_b2.jpg"},
           {"backgrounds/world_72_bg", "0", "/Tiles/6/Min", {0.374817, 0.666667}},
           {"backgrounds/world_09_bg", "0", "/Background/1/Type", "uvdecal"},
           {"backgrounds/worldmap2_ptdata", "0", "/Points/0/Tile", "worldmap2_a2"},
           {"backgrounds/worldmap2_ptdata", "0", "/Points/0/Offset", {216, 491}},
           {"cutscenes/fx_button_green", "30", "/Objects/2/Color", {1, 1, 1, 0.560784}},
           {"cutscenes/fx_button_green", "30", "/Objects/2/ImageFile", nullptr},
           {"cutscenes/fx_button_green", "0", "/VideoSettings/ConvertTopLeft", true},
           {"cutscenes/army_battle", "8.5", "/Objects/0/Drawn", false},
           {"cutscenes/action_sabotage", "0", "/VFXContainer/Entries/0/ContentPath", "cutscenes/action_build"},
           {"cutscenes/awakenhero_exit", "2.5", "/Elements/1/Rotation", 180},
           {"cutscenes/campaign_intro_startanim", "0", "/LastFrame", 24},
           {"infos/emoticons", "0", "/Emoticons/12/Tags/0", "-__-\""},
       }) {
    const Json shown = Json::parse(run({"show", each.path, "--frame", each.frame}).out);
    // at() throws on an absent key, so an expected null means that the key is printed with the
    // value null. Numbers are compared exactly: 0.374817 passes only if the printed digits parse
    // to the same double.
    EXPECT_EQ(shown.at(Json::json_pointer(each.pointer)), each.expected) << each.path << ' ' << each.pointer;
  }
}

TEST(Render, WritesEveryFrameAndNamesEachMissingAssetOnce) {
  const Tree root;
  const Tree out;
  root.write("cutscenes/dialog.lua", sample_dialog);
  const Outcome outcome = run_tool(root.path(), {"render", "cutscenes/dialog", "--out", out / "frames"});
  // A missing asset is only a warning, so the status stays 0, and its line comes once although
  // eleven frames are drawn.
  EXPECT_THAT(outcome, testing::FieldsAre(0, "", "ui/dialog.ui: missing, drawn as a stand-in\n"));
  // Frames 0 to 10, both included. Stopping here keeps the lines below from reading files that
  // were not written.
  ASSERT_EQ(out.files().size(), 11U);
  EXPECT_EQ(Surface::load(out / "frames/0010.png").size(), (Vec2{200, 100}));
  // Equal files would mean that the frame number has no effect on the drawing.
  EXPECT_NE(read_file(out / "frames/0000.png"), read_file(out / "frames/0001.png"));

  // A text gives a single picture without --frame. Two smileys in it still lead to one line about
  // the missing icon.
  EXPECT_THAT(run({"render", "infos/emoticons", "--text", "gg :) :-)", "--out", out / "line.png"}),
              testing::FieldsAre(0, "", "emote_smile: missing, drawn as a stand-in\n"));
}

// Without --frame the output is a folder with one picture per frame, so a name ending in .png is
// refused as wrong usage before anything is created.
TEST(Render, RefusesToNameAFolderOfFramesLikeAPicture) {
  const Tree out;
  EXPECT_THAT(run({"render", "cutscenes/action_heal", "--out", out / "heal.png"}),
              testing::FieldsAre(2, "", testing::AllOf(HasSubstr("add --frame"), HasSubstr("name a folder"))));
  EXPECT_TRUE(std::filesystem::is_empty(out.path()));
}

TEST(Render, RefusesACanvasTooLargeToMake) {
  const Tree root;
  // The width is within the range the reader accepts, so rendering itself has to refuse it:
  // 2000000000 by 50 would be 100000000000 pixels.
  root.write("a/b.lua", replaced(sample_effect, "NativeWidth = 100", "NativeWidth = 2000000000"));
  EXPECT_THAT(run_tool(root.path(), {"render", "a/b", "--frame", "0", "--out", root / "b.png"}),
              testing::FieldsAre(1, "", HasSubstr("too large")));
  EXPECT_THAT(root.files(), ElementsAre("a/b.lua"));
}

}  // namespace
}  // namespace contentkit
