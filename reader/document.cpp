/*
 * Turns byte offsets and parsed values into places and wording for error messages. Positions are
 * worked out on demand by scanning the source, so each lookup costs time in proportion to the
 * offset.
 */
#include "reader/document.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace contentkit {
namespace {

std::string describe_number(double number) {
  std::array<char, 32> digits{};
  return {digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr};
}

/// Spells out a list no longer than a colour, if it holds numbers alone.
std::string describe_list(Value list) {
  // An empty list would lose its opening brace here, but the parser marks every table without
  // entries as `EmptyTable`.
  std::string numbers;
  for (const Value entry : list) {
    if (list.size() > 4 || entry.type() != ValueType::Number) return "a list of " + std::to_string(list.size());
    numbers.append(numbers.empty() ? "{" : ", ").append(describe_number(entry.number()));
  }
  return numbers + '}';
}

std::string describe(Value value) {
  switch (value.type()) {
    case ValueType::Number: return describe_number(value.number());
    case ValueType::String: return in_quotes(value.string());
    case ValueType::Record: return "a record";
    case ValueType::List: return describe_list(value);
    case ValueType::EmptyTable: break;
  }
  return "{}";
}

}  // namespace

std::optional<std::string_view> Document::returned() const {
  if (!returned_) return std::nullopt;
  return std::string_view(source_).substr(returned_->offset, returned_->length);
}

Place Document::place_at(std::size_t offset) const {
  const std::string_view before(source_.data(), offset);
  const std::size_t line_start = before.rfind('\n') + 1;  // Wraps to 0 on the first line.
  return {.file = file_,
          .line = static_cast<int>(std::ranges::count(before, '\n') + 1),
          .column = static_cast<int>(offset - line_start + 1)};
}

Place Value::place() const {
  if (key().empty()) return key_place();
  // Skips from the key to its value: in "Size = 4" at offset 0 the search starts at 4 and stops at
  // 7, the digit.
  return document_->place_at(document_->source_.find_first_not_of(" \t\r\n=", node_->offset + node_->key_length));
}

void Value::fail(std::string_view expected) const { throw Error(place(), expected, describe(*this)); }

}  // namespace contentkit
