/*
 * Cuts text into plain and emoticon runs by trying the tag table at one byte after another and
 * resuming behind each match.
 */
#include "platform/text_view.h"

#include <optional>

namespace contentkit {
namespace {

/// Tags are ASCII, so none can match inside a multi-byte character.
std::optional<TextRun> tag_at_start(std::string_view text, const EmoticonTable& table) {
  // Prefixes shrink from the longest tag's length, so the first hit is the longest tag here.
  for (auto tag = text.substr(0, table.longest_tag()); !tag.empty(); tag.remove_suffix(1)) {
    if (const Emoticon* emoticon = table.find(tag)) return TextRun{tag, emoticon};
  }
  return std::nullopt;
}

}  // namespace

std::vector<TextRun> find_emoticons(std::string_view text, const EmoticonTable& table) {
  std::vector<TextRun> runs;
  std::size_t plain = 0;
  while (plain < text.size()) {
    if (const auto tag = tag_at_start(text.substr(plain), table)) {
      if (plain > 0) runs.push_back({text.substr(0, plain)});
      runs.push_back(*tag);
      // If ":)" is a tag, "hi :)!" matches at 3 and gives "hi ", ":)" and then "!".
      text.remove_prefix(plain + tag->text.size());
      plain = 0;
    } else {
      ++plain;
    }
  }
  if (!text.empty()) runs.push_back({text});
  return runs;
}

}  // namespace contentkit
