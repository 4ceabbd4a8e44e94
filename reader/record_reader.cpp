/*
 * Takes a record's fields in the order in which they stand, checks each against an expected key
 * and kind of value, and hands back plain C++ values. The typed readers go through `field` in the
 * header, which matches the key, keeps the value in `last_` and steps `next_` on. Checks made
 * afterwards report the place of `last_`, so they must run before another field is read. A key
 * left unread is then refused by `expect_end`.
 */
#include "reader/record_reader.h"

#include <algorithm>
#include <array>

#include "reader/content_path.h"

namespace contentkit {
namespace {

template <std::size_t Count>
std::array<double, Count> numbers_of(Value list, std::string_view expected) {
  // Comparing the size first keeps `count` inside the array. A bad entry is reported at its own
  // place, not at that of the list.
  if (list.type() != ValueType::List || list.size() != Count) list.fail(expected);
  std::array<double, Count> numbers{};
  std::size_t count = 0;
  for (const Value entry : list) {
    if (entry.type() != ValueType::Number) entry.fail("a number");
    numbers[count++] = entry.number();
  }
  return numbers;
}

}  // namespace

// `last_` starts as the record itself, so that a check made before any field is read has a value
// to blame. A file's globals skip the type check.
RecordReader::RecordReader(Value record, const Document* file)
    : file_(file), record_(record), last_(record), next_(record.begin()), end_(record.end()) {
  require(record.type() == ValueType::Record || file != nullptr, "a record");
}

double RecordReader::number(std::string_view key) {
  require(field(key).type() == ValueType::Number, "a number");
  return last_.number();
}

int RecordReader::whole(std::string_view key, int min) {
  constexpr int max = std::numeric_limits<int>::max();
  require(field(key).type() == ValueType::Number, "a whole number");
  const double value = last_.number();
  // The range is checked before the cast, because converting a double that does not fit an `int`
  // is undefined. 2.5 passes here, is cut to 2 and then fails the comparison below.
  if (value < min || value > max) {
    last_.fail("a whole number from " + std::to_string(min) + " to " + std::to_string(max));
  }
  const auto whole = static_cast<int>(value);
  require(whole == value, "a whole number");
  return whole;
}

bool RecordReader::flag(std::string_view key) {
  const Value value = field(key);
  require(value.type() == ValueType::Number && (value.number() == 0 || value.number() == 1), "0 or 1");
  return value.number() == 1;
}

Vec2 RecordReader::vec2(std::string_view key) {
  const auto [x, y] = numbers_of<2>(field(key), "a list of two numbers");
  return {x, y};
}

Vec2 RecordReader::positive_vec2(std::string_view key) {
  const Vec2 value = vec2(key);
  require(value.x > 0 && value.y > 0, "two positive numbers");
  return value;
}

Rgba RecordReader::rgba(std::string_view key) {
  const auto parts = numbers_of<4>(field(key), "a list of four numbers");
  require(std::ranges::all_of(parts, [](double part) { return part >= 0 && part <= 1; }), "four numbers from 0 to 1");
  return {parts[0], parts[1], parts[2], parts[3]};
}

// The set keeps a view of the value's own text, not of the returned copy, so that text must
// outlive the use of `seen`.
std::string RecordReader::unique_string(std::string_view key, SeenNames& seen) {
  const std::string_view name = text(key);
  require(!name.empty(), "a name");
  require(seen.insert(name).second, "a name that is not repeated");
  return std::string(name);
}

std::string RecordReader::sprite_name(std::string_view key) {
  const std::string_view name = text(key);
  require(is_sprite_name(name), "a name of lower-case letters, digits and underscores");
  return std::string(name);
}

std::string RecordReader::image_file(std::string_view key) {
  const std::string_view path = text(key);
  require(is_image_file(path), "a path such as folder/name.jpg or folder/name.png");
  return std::string(path);
}

std::string RecordReader::asset_path(std::string_view key, std::string_view extension) {
  const std::string_view path = text(key);
  if (!is_asset_path(path, extension)) last_.fail(std::string("a path such as folder/name").append(extension));
  return std::string(path);
}

void RecordReader::expect_string(std::string_view key, std::string_view expected) {
  if (text(key) != expected) last_.fail(in_quotes(expected));
}

Value RecordReader::list_field(std::string_view key) {
  const ValueType type = field(key).type();
  // An empty table has a type of its own, so it has to be let through beside `List`.
  require(type == ValueType::List || type == ValueType::EmptyTable, "a list of records");
  return last_;
}

std::string_view RecordReader::text(std::string_view key) {
  require(field(key).type() == ValueType::String, "a string");
  return last_.string();
}

// `keyword` casts the index to an enumeration, so `words` must follow the order of its
// enumerators.
std::size_t RecordReader::keyword_index(std::string_view key, std::span<const std::string_view> words) {
  const auto word = std::ranges::find(words, text(key));
  if (word != words.end()) return static_cast<std::size_t>(word - words.begin());

  std::string choices;
  for (const std::string_view choice : words) {
    if (!choices.empty()) choices += choice == words.back() ? " or " : ", ";
    choices += in_quotes(choice);
  }
  last_.fail(choices);
}

// `keyframes` starts with -1, so 0 may be the first frame; after 5, another 5 fails.
int RecordReader::frame_after(int previous) {
  const int frame = whole("Frame", 0);
  if (frame <= previous) last_.fail("a frame after " + std::to_string(previous));
  return frame;
}

void RecordReader::expect_end() const {
  if (next_ != end_) throw Error(next_->key_place(), file_ ? "no more globals" : "no more keys", next_->key());
}

// Tells apart another key standing here, the end of a file and the end of a record, since each has
// its own place to report.
void RecordReader::fail_on_key(std::string_view key) const {
  const std::string expected = std::string(file_ ? "global " : "key ").append(key);
  if (next_ != end_) throw Error(next_->key_place(), expected, next_->key());
  if (file_) throw Error(file_->end_place(), expected, "no more globals");
  throw Error(record_.place(), expected, "no more keys in this record");
}

void RecordReader::expect_return(const Document& document, std::optional<std::string_view> name) {
  const auto ending = [](std::optional<std::string_view> returned) {
    return returned ? std::string("return ").append(*returned) : "the end of the file";
  };
  // Two absent names compare equal and an absent one differs from any given, which covers both a
  // missing `return` and a surplus one.
  if (document.returned() != name) throw Error(document.end_place(), ending(name), ending(document.returned()));
}

}  // namespace contentkit
