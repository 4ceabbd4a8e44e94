/*
 * Builds the emoticon table from the `Emoticons` list in one pass. Each row is appended first,
 * then its tags are entered in a map from tag to row index, which `find` uses to reach the row.
 */
#include "emoticons/emoticon_table.h"

#include <algorithm>

#include "reader/record_reader.h"

namespace contentkit {
namespace {

// Each blank ends a piece, so two blanks in a row, a blank at either end or an empty text yield an
// empty piece, which `read_emoticon_table` then refuses.
std::vector<std::string> split_at_blanks(std::string_view text) {
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == ' ') {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

Emoticon read_row(RecordReader& record) {
  return {.Name = record.string("Name"),
          .Icon = record.sprite_name("Icon"),
          .Tags = split_at_blanks(record.string("Tags"))};
}

}  // namespace

const Emoticon* EmoticonTable::find(std::string_view tag) const {
  const auto entry = row_of_tag_.find(tag);
  return entry == row_of_tag_.end() ? nullptr : &rows_[entry->second];
}

EmoticonTable read_emoticon_table(const Document& document) {
  const auto read_table = [](RecordReader& globals) {
    EmoticonTable table;
    globals.for_each("Emoticons", [&](RecordReader& record) {
      table.rows_.push_back(read_row(record));
      for (const std::string& tag : table.rows_.back().Tags) {
        record.require(!tag.empty(), "tags with one blank between them");
        // The map holds an index because `rows_` may move its elements as it grows.
        if (!table.row_of_tag_.emplace(tag, table.rows_.size() - 1).second) {
          throw Error(record.last().place(), "a tag that is not repeated", in_quotes(tag));
        }
        table.longest_tag_ = std::max(table.longest_tag_, tag.size());
      }
    });
    return table;
  };
  return RecordReader::read_globals(document, read_table, "Emoticons");
}

}  // namespace contentkit
