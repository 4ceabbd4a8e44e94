#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "reader/document.h"
#include "reader/types.h"

namespace contentkit {

/// The names that a list has used so far; see `RecordReader::unique_string`.
using SeenNames = std::unordered_set<std::string_view>;

/// Reads a record key by key. Each call takes the next field and throws a located `Error` unless it has that key and
/// a value of that type, so a loader is the list of its record's keys in their order.
///
/// Nested records are read by a function `T read(RecordReader&)`; a key that it leaves unread is an error.
class RecordReader {
 public:
  /// Reads the globals of a file like the keys of a record. The file must end by returning the global `returned`,
  /// or without a `return` if none is given.
  template <class Read>
  static auto read_globals(const Document& document, Read read, std::optional<std::string_view> returned = {}) {
    auto result = RecordReader(document.globals(), &document).read_all(read);
    expect_return(document, returned);
    return result;
  }

  /// Whether an optional key stands next.
  bool has(std::string_view key) const { return next_ != end_ && next_->key() == key; }

  double number(std::string_view key);
  int whole(std::string_view key, int min = std::numeric_limits<int>::min());
  bool flag(std::string_view key);
  Vec2 vec2(std::string_view key);
  Vec2 positive_vec2(std::string_view key);
  Rgba rgba(std::string_view key);
  std::string string(std::string_view key) { return std::string(text(key)); }
  std::string unique_string(std::string_view key, SeenNames& seen);
  std::string sprite_name(std::string_view key);
  std::string image_file(std::string_view key);
  std::string asset_path(std::string_view key, std::string_view extension);

  /// A key whose string can be nothing but `expected`.
  void expect_string(std::string_view key, std::string_view expected);

  /// One of `words`, which stand in the order of `Enum`.
  template <class Enum>
  Enum keyword(std::string_view key, std::span<const std::string_view> words) {
    return static_cast<Enum>(keyword_index(key, words));
  }

  template <class Read>
  auto record(std::string_view key, Read read) {
    return RecordReader(field(key)).read_all(read);
  }

  /// Visits each record of a list, which may be the empty table.
  template <class Visit>
  void for_each(std::string_view key, Visit visit) {
    for (const Value entry : list_field(key)) {
      RecordReader reader(entry);
      visit(reader);
      reader.expect_end();
    }
  }

  /// A list of records, which may be the empty table.
  template <class Read>
  auto list(std::string_view key, Read read) {
    std::vector<std::invoke_result_t<Read, RecordReader&>> records;
    if (has(key)) records.reserve(next_->size());
    for_each(key, [&](RecordReader& entry) { records.push_back(read(entry)); });
    return records;
  }

  /// A list of at least one record whose first key, `Frame`, rises strictly from 0 or more. The other keys are read
  /// by `T read(RecordReader&, int frame)`.
  template <class Read>
  auto keyframes(std::string_view key, Read read) {
    int previous = -1;
    auto records = list(key, [&](RecordReader& entry) {
      previous = entry.frame_after(previous);
      return read(entry, previous);
    });
    require(!records.empty(), "at least one keyframe");
    return records;
  }

  /// The value that was read last, for a check that has to wait.
  Value last() const { return last_; }

  /// A further check on the value that was read last.
  void require(bool holds, std::string_view expected) const {
    if (!holds) last_.fail(expected);
  }

 private:
  /// `file` is given where the record is a file's globals.
  explicit RecordReader(Value record, const Document* file = nullptr);

  template <class Read>
  auto read_all(Read read) {
    auto result = read(*this);
    expect_end();
    return result;
  }

  Value field(std::string_view key) {
    if (!has(key)) fail_on_key(key);
    last_ = *next_;
    ++next_;
    return last_;
  }

  Value list_field(std::string_view key);
  std::string_view text(std::string_view key);
  std::size_t keyword_index(std::string_view key, std::span<const std::string_view> words);
  int frame_after(int previous);
  void expect_end() const;
  [[noreturn]] void fail_on_key(std::string_view key) const;
  static void expect_return(const Document& document, std::optional<std::string_view> name);

  const Document* file_;
  Value record_;
  Value last_;
  Value::Iterator next_;
  Value::Iterator end_;
};

/// The word for a value of an enumeration; the inverse of `RecordReader::keyword`.
template <class Enum>
std::string_view keyword_of(Enum value, std::span<const std::string_view> words) {
  return words[static_cast<std::size_t>(value)];
}

}  // namespace contentkit
