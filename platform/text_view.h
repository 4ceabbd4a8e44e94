#pragma once

#include <string_view>
#include <vector>

#include "emoticons/emoticon_table.h"

namespace contentkit {

/// A stretch of plain text, or one tag with the emoticon that it stands for.
struct TextRun {
  std::string_view text;
  const Emoticon* emoticon = nullptr;
};

/// Splits UTF-8 text into runs that, joined, give the text again. Tags are matched from left to right with their
/// letter case, wherever they stand: of two that overlap the earlier wins, and of two that begin together the longer.
/// The runs point into `text` and `table`.
std::vector<TextRun> find_emoticons(std::string_view text, const EmoticonTable& table);

}  // namespace contentkit
