/*
 * Checks that emoticons are found by their exact tag and that faulty tag lists are reported.
 */
#include "emoticons/emoticon_table.h"

#include <gtest/gtest.h>

#include "tests/support/faults.h"
#include "tests/support/tree.h"

namespace contentkit {
namespace {

// Case matters: O_o and O_O have different icons, and o_o has none. Two tags joined by a blank are
// not a tag.
TEST(EmoticonTable, FindsExactTagsOnly) {
  const EmoticonTable table = read_emoticon_table(shipped().read("infos/emoticons"));
  const std::vector<std::pair<std::string, std::string>> cases{
      {"O_o", "emote_disbelief"},
      {"o_O", "emote_disbelief"},
      {"O_O", "emote_shock"},
      {"o_o", ""},
      {"-__-\"", "emote_dead"},
      {"-__-", ""},
      {"O_o o_O", ""},
      {"", ""},
  };
  for (const auto& [tag, icon] : cases) {
    const Emoticon* row = table.find(tag);
    // find() gives null for an unknown tag, which the cases write as an empty icon.
    EXPECT_EQ(row ? row->Icon : "", icon) << tag;
  }
}

// Tags must be unique across rows: :b already belongs to the first one.
TEST(EmoticonTable, ReportsFaults) {
  expect_faults(
      R"(Emoticons = {{Name = "a", Icon = "a", Tags = ":a :b"}, {Name = "b", Icon = "b", Tags = ":c"}} return Emoticons)",
      {
          {R"(":c")", R"(^":c :b")", R"(expected a tag that is not repeated, found ":b")"},
          {R"(":c")", R"(^":c  :d")", R"(expected tags with one blank between them, found ":c  :d")"},
          {"return Emoticons", "^", "expected return Emoticons, found the end of the file"},
      });
}

}  // namespace
}  // namespace contentkit
