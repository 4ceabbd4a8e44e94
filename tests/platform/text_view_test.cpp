/*
 * Checks that find_emoticons cuts a text into plain runs and emoticons, using the shipped table
 * and a printed form of the runs.
 */
#include "platform/text_view.h"

#include <gtest/gtest.h>

#include "tests/support/tree.h"

namespace contentkit {
namespace {

TEST(TextView, TakesTagsFromLeftToRight) {
  const EmoticonTable table = read_emoticon_table(shipped().read("infos/emoticons"));
  // A tag that is taken uses up its characters: in T_T_T_T the first T_T leaves _T_T, so a lone
  // underscore stands before the second.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", ""},
      {"gg :)", "'gg '[emote_smile]"},
      {":(g)", "[emote_sad]'g)'"},
      {":>.<", "[emote_naughty]'.<'"},
      {"T_T_T_T", "[emote_cry]'_'[emote_cry]"},
      {"-_-__-\"", "[emote_neutral]'__-\"'"},
      {"::-)(megusta)x", "':'[emote_smile][emote_megusta]'x'"},
      {"(Salt) o_o (sal", "'(Salt) o_o (sal'"},
      {"né:Dü 日本", "'né'[emote_laugh]'ü 日本'"},
  };
  for (const auto& [text, expected] : cases) {
    std::string runs;
    for (const TextRun& run : find_emoticons(text, table)) {
      runs += run.emoticon ? '[' + run.emoticon->Icon + ']' : '\'' + std::string(run.text) + '\'';
    }
    EXPECT_EQ(runs, expected);
  }
}

}  // namespace
}  // namespace contentkit
