#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "reader/document.h"
#include "reader/name_map.h"

namespace contentkit {

struct Emoticon {
  std::string Name;
  std::string Icon;  ///< A sprite name.
  std::vector<std::string> Tags;
};

/// The emoticons in list order, and the lookup from a tag to its row.
class EmoticonTable {
 public:
  const std::vector<Emoticon>& rows() const { return rows_; }

  /// The row with exactly this tag, letter case included, or null.
  const Emoticon* find(std::string_view tag) const;

  /// The length of the longest tag: how far a matcher has to look ahead.
  std::size_t longest_tag() const { return longest_tag_; }

 private:
  friend EmoticonTable read_emoticon_table(const Document& document);

  std::vector<Emoticon> rows_;
  NameMap<std::size_t> row_of_tag_;
  std::size_t longest_tag_ = 0;
};

/// Throws a located `Error`, also for a repeated tag.
EmoticonTable read_emoticon_table(const Document& document);

}  // namespace contentkit
