/*
 * Checks which files each pack function puts into which archive, and what it prints on the way.
 * The fixture writes a source tree, runs the tool with a second tree as its output, then unzips
 * what it finds there and compares it as a map from archive name to file names. Names are held in
 * multisets, so a file packed twice is told apart from one packed once. Tests that need two calls
 * on one object, or another script, use ArchiveTool directly.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <sstream>

#include "archive_builder/archive_tool.h"
#include "tests/support/tree.h"

namespace contentkit {
namespace {

using Names = std::multiset<std::string>;
using Archives = std::map<std::string, Names>;

// Keeps duplicates: a name on both sides counts twice in the sum.
Names operator+(Names names, const Names& more) {
  names.insert(more.begin(), more.end());
  return names;
}

/// A tree in which every file holds its own name.
class BuilderScript : public testing::Test {
 protected:
  void fill(const Names& names) const {
    for (const std::string& name : names) root.write(name, name);
  }

  Archives archives() const {
    Archives found;
    for (const std::string& archive : out.files()) {
      const Tree unpacked;
      unzip(out / archive, unpacked);
      // Makes the entry before any file is seen, so an empty archive shows up with no names
      // instead of being absent.
      Names& names = found[archive];
      for (const std::string& name : unpacked.files()) {
        // As fill() stores each name as the content, a swapped or damaged entry is caught here.
        EXPECT_EQ(read_file(unpacked / name), name);
        names.insert(name);
      }
    }
    return found;
  }

  Outcome pack(const std::string& function, const std::string& name = "game.arc") const {
    // Archives left by an earlier call would otherwise be read back by archives() as results of
    // this one.
    std::filesystem::remove_all(out.path());
    std::vector<std::string> words{"pack", function, "--out", out.path()};
    if (function != "BuildLocalization") words.push_back(name);
    return run_tool(root.path(), words);
  }

  const Tree root;
  const Tree out;
};

TEST_F(BuilderScript, EachFunctionFillsItsArchivesAndLogsWhatItAdded) {
  fill({"top.lua", "art/a.dds", "art/a.png", "art/ho02.p2d", "art/ce_inner/b.lua", "ce_art/c.dds", "ce_art/c.jpg",
        "ce_art/rm10/d.lua", "English/e.dds", "English/e.png", "English/ce_x/sel013.lua", "german/only.txt"});
  const Names top{"top.lua"};
  const Names main{"top.lua", "art/a.dds", "art/ho02.p2d"};
  const Names ce{"ce_art/c.dds", "ce_art/rm10/d.lua"};
  const Archives languages{{"english.arc", {"English/e.dds", "English/ce_x/sel013.lua"}}, {"german.arc", {}}};
  // map::insert keeps the old entry on an equal key, so the second map has to bring new archive
  // names, as it does in each call below.
  const auto with = [](Archives archives, const Archives& more) {
    archives.insert(more.begin(), more.end());
    return archives;
  };
  const Archives survey{{"game.arc", {"top.lua", "art/a.dds"}}, {"english.arc", {"English/e.dds"}}, {"german.arc", {}}};

  // Only BuildMacCE takes the .png and .jpg files in place of the .dds ones.
  const std::map<std::string, Archives> cases{
      {"BuildArchive", {{"game.arc", main + ce + Names{"art/ce_inner/b.lua"}}}},
      {"BuildLocalization", languages},
      {"BuildArchiveSE", with(languages, {{"game.arc", main}})},
      {"BuildArchiveCE", with(languages, {{"game.arc", main}, {"ce_game.arc", top + ce}})},
      {"BuildSurvey", survey},
      {"BuildTrialSE", survey},
      {"BuildTrialCE", with(survey, {{"ce_game.arc", {"top.lua", "ce_art/c.dds"}}})},
      {"BuildMacCE",
       {{"game.arc", {"top.lua", "art/a.png", "art/ho02.p2d"}},
        {"ce_game.arc", {"top.lua", "ce_art/c.jpg", "ce_art/rm10/d.lua"}},
        {"english.arc", {"English/e.png", "English/ce_x/sel013.lua"}},
        {"german.arc", {}}}},
  };
  for (const auto& [function, expected] : cases) {
    SCOPED_TRACE(function);
    const Outcome outcome = pack(function);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(archives(), expected);

    // BuildArchiveCE packs top.lua into both game.arc and ce_game.arc, so its log must name that
    // file twice.
    Names packed;
    for (const auto& [archive, names] : expected) packed = packed + names;
    Names logged;
    std::istringstream log(outcome.out);
    for (std::string line; std::getline(log, line);) {
      if (line.starts_with("Adding ")) logged.insert(line.substr(line.find(' ') + 1));
    }
    EXPECT_EQ(logged, packed);
  }
}

// By bytes, upper case sorts before lower case, hence Dance_hall, Z, art. Dance_hall counts as a
// CE directory since ce_ occurs inside its name. The log shows three passes: the main archive, the
// CE archive with the top files again, then the language.
TEST_F(BuilderScript, LogsEveryDecisionDepthFirstInTheOrderOfBytes) {
  fill({"Z", "art/x.png", "art/z.lua", "b.lua", "Dance_hall/x.lua", "french/x.lua", "music/x.lua"});
  EXPECT_EQ(pack("BuildArchiveCE", "sub/game.arc").out,
            "Skipping CE directory Dance_hall\n"
            "Adding Z\n"
            "Not adding art/x.png\n"
            "Adding art/z.lua\n"
            "Adding b.lua\n"
            "Skipping directory french\n"
            "Skipping directory music\n"
            "Adding Dance_hall/x.lua\n"
            "Adding Z\n"
            "Skipping non-CE directory art\n"
            "Adding b.lua\n"
            "Skipping non-CE directory french\n"
            "Skipping non-CE directory music\n"
            "Adding french/x.lua\n");
  // The prefix goes before the whole name given, so sub/game.arc leads to ce_sub/game.arc in
  // another folder.
  EXPECT_THAT(out.files(), testing::ElementsAre("ce_sub/game.arc", "french.arc", "sub/game.arc"));
}

TEST_F(BuilderScript, FiltersMatchAnywhereInAName) {
  // Near misses of the names dropped below: DEV.LUA stays while dev.lua goes, and the file
  // wallpapers.jpg stays while the folder wallpapers goes. The name with brackets, a percent sign,
  // a blank and an accent must survive packing and unpacking unchanged.
  const Names kept{"DEV.LUA",         "a/volume.lua",   "a/x.txt.lua", "a/txt",
                   "Framework/x.png", "wallpapers.jpg", "a/rm012.lua", "a/SURVEY_preview_map_rm02.dds",
                   "[a]*?%/é x.lua",  "danish"};
  fill(kept + Names{"dev.lua", "a/my_dev_lua.x", "a/x.TAX", "a/x.mdb", "favourites/x.lua", "a/v1.2/x.lua",
                    "a/old_dutch/x.lua", "Framework/x.dds", "wallpapers/x.jpg", "a/ALARM019.lua", "a/col11/x.lua",
                    "a/survey_preview_map_rm03.txt"});
  ASSERT_EQ(pack("BuildSurvey").status, 0);
  EXPECT_EQ(archives(), (Archives{{"game.arc", kept}}));
}

// The survey call drops rm02.lua and skips both folders. BuildArchive on the same object then
// takes the folders but still not rm02.lua, because the survey switch stays on.
TEST_F(BuilderScript, SwitchesLastFromOneCallToTheNext) {
  fill({"ce_art/a.lua", "english/b.lua", "rm02.lua"});
  std::ostringstream log;
  ArchiveTool tool(root.path(), out.path(), log);
  tool.call("BuildSurvey", "game.arc");
  // at() throws if the archive was not written, so a missing one cannot pass for an empty one.
  EXPECT_EQ(archives().at("game.arc"), Names{});
  tool.call("BuildArchive", "game.arc");
  EXPECT_EQ(archives().at("game.arc"), (Names{"ce_art/a.lua", "english/b.lua"}));
}

TEST_F(BuilderScript, SampleScriptGreets) {
  std::ostringstream log;
  // The fourth argument is the text of a script to run in place of the one the other tests use.
  ArchiveTool(root.path(), out.path(), log, read_file(shipped().folder() / "scripts/test.lua")).call("test");
  EXPECT_EQ(log.str(), "hello world\nbigname\n");
}

}  // namespace
}  // namespace contentkit
