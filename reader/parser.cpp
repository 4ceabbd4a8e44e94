#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <utility>

#include "reader/document.h"

namespace contentkit {
namespace {

/// Lua builds nested tables in at most 255 registers: up to two for each open table, and one for each list entry that
/// it has not stored yet, which it does 50 at a time. Counting the same way keeps out what Lua would refuse, and
/// bounds the parser's recursion at 100 levels.
constexpr std::uint32_t max_registers = 200;
constexpr std::uint32_t registers_per_table = 2;
constexpr std::uint32_t list_batch = 50;

/// Far more than any record kind has. The bound keeps the search for a repeated key cheap.
constexpr std::uint32_t max_keys = 100;

/// With up to 15 digits, both the digits and the power of ten are exact doubles, so one division rounds correctly.
constexpr std::array powers_of_ten{1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14};

constexpr auto reserved_words = std::to_array<std::string_view>(
    {"and", "break", "do",  "else", "elseif", "end",    "false",  "for",  "function", "goto",  "if",
     "in",  "local", "nil", "not",  "or",     "repeat", "return", "then", "true",     "until", "while"});

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool is_printable(char c) { return c >= ' ' && c <= '~'; }

/// A test of a character as a lookup table, for the loops in which parsing spends its time.
class CharacterSet {
 public:
  template <class Test>
  constexpr explicit CharacterSet(Test test) {
    for (std::size_t c = 0; c < members_.size(); ++c) members_[c] = test(static_cast<char>(c));
  }

  const char* skip(const char* at) const {
    while (members_[static_cast<unsigned char>(*at)]) ++at;
    return at;
  }

 private:
  std::array<bool, 256> members_{};
};

constexpr CharacterSet blanks([](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
constexpr CharacterSet name_characters([](char c) { return is_letter(c) || is_digit(c); });
constexpr CharacterSet plain_characters([](char c) { return is_printable(c) && c != '"' && c != '\\'; });

bool is_reserved(std::string_view name) {
  return name.size() > 1 && name.front() >= 'a' && std::ranges::binary_search(reserved_words, name);
}

/// One of 64 bits. A key whose bit no earlier key of the record has set cannot be a repeat.
std::uint64_t key_bit(std::string_view key) {
  const auto code = [](char c) { return static_cast<std::size_t>(c); };
  return std::uint64_t{1} << ((code(key.front()) * 5 + code(key.back()) * 3 + key.size()) % 64);
}

}  // namespace

/// Recursive descent over the source. The string's closing NUL belongs to no character set, so it ends every loop.
class Parser {
 public:
  explicit Parser(Document& document)
      : document_(document), nodes_(document.nodes_), source_(document.source_), at_(source_.data()) {}

  void parse_file() {
    nodes_.reserve(source_.size() / 8);
    OpenTable globals{.node = add_node(at_, 0)};
    for (skip_blanks(); !at_end() && name_here() != "return"; skip_blanks()) {
      if (!is_letter(*at_)) fail("a global name");
      const std::size_t global = parse_key(globals);
      if (*at_ != '{') fail("'{'");
      parse_table(global, registers_per_table);
      ++globals.entries;
    }
    close_table(globals, ValueType::Record);
    document_.end_offset_ = offset_of(at_);
    if (!at_end()) parse_return();
  }

 private:
  using Node = Document::Node;

  struct OpenTable {
    std::size_t node;
    std::uint32_t entries = 0;
    std::uint64_t key_bits = 0;
  };

  void parse_return() {
    at_ = blanks.skip(name_characters.skip(at_));
    const std::string_view name = name_here();
    if (!has_key(0, name)) fail("the name of a global that the file assigns");
    document_.returned_ = {offset_of(at_), static_cast<std::uint32_t>(name.size())};
    at_ = blanks.skip(at_ + name.size());
    if (!at_end()) fail("the end of the file");
  }

  void parse_table(std::size_t node, std::uint32_t registers) {
    if (registers > max_registers) fail("tables nested less deeply");
    at_ = blanks.skip(at_ + 1);
    OpenTable table{.node = node};
    const bool is_record = is_letter(*at_);
    while (*at_ != '}') {
      if (is_record) {
        if (!is_letter(*at_)) fail("a key or '}'");
        parse_value(parse_key(table), registers);
      } else {
        parse_value(add_node(at_, 0), registers + table.entries % list_batch);
      }
      ++table.entries;
      skip_blanks();
      if (*at_ == ',') {
        at_ = blanks.skip(at_ + 1);
      } else if (*at_ != '}') {
        fail("',' or '}'");
      }
    }
    ++at_;
    close_table(table, is_record ? ValueType::Record : ValueType::List);
  }

  /// Reads "Key =" and returns the node that awaits its value.
  std::size_t parse_key(OpenTable& table) {
    const std::string_view key = name_here();
    if (is_reserved(key)) fail("a key");
    if (key.size() > std::numeric_limits<std::uint16_t>::max()) fail("a shorter key");
    if (table.entries == max_keys) fail("no more keys");
    const std::uint64_t bit = key_bit(key);
    if ((table.key_bits & bit) != 0 && has_key(table.node, key)) fail("a key that is not repeated");
    table.key_bits |= bit;

    at_ = blanks.skip(at_ + key.size());
    if (*at_ != '=') fail("'='");
    at_ = blanks.skip(at_ + 1);
    return add_node(key.data(), key.size());
  }

  void parse_value(std::size_t node, std::uint32_t registers) {
    if (is_digit(*at_) || (*at_ == '-' && is_digit(at_[1]))) {
      nodes_[node].type = ValueType::Number;
      nodes_[node].number = parse_number();
    } else if (*at_ == '{') {
      parse_table(node, registers + registers_per_table);
    } else if (*at_ == '"') {
      nodes_[node].type = ValueType::String;
      nodes_[node].text = parse_string();
    } else {
      fail("a number, a string or a table");
    }
  }

  double parse_number() {
    const char* const start = at_;
    const bool is_negative = *at_ == '-';
    if (is_negative) ++at_;

    std::uint64_t digits = 0;
    const std::size_t whole_digits = append_digits(digits);
    std::size_t decimals = 0;
    if (*at_ == '.') {
      ++at_;
      decimals = append_digits(digits);
      if (decimals == 0) fail("a digit after the point");
    }
    if (whole_digits + decimals > powers_of_ten.size()) return parse_long_number(start);

    const auto whole = static_cast<std::int64_t>(digits);
    if (decimals == 0) return static_cast<double>(is_negative ? -whole : whole);  // Lua has no whole minus zero.
    const double magnitude = static_cast<double>(whole) / powers_of_ten[decimals];
    return is_negative ? -magnitude : magnitude;
  }

  /// Returns how many digits it read. `digits` wraps around where they are too many to be used.
  std::size_t append_digits(std::uint64_t& digits) {
    const char* const start = at_;
    for (; is_digit(*at_); ++at_) digits = digits * 10 + static_cast<std::uint64_t>(*at_ - '0');
    return static_cast<std::size_t>(at_ - start);
  }

  double parse_long_number(const char* start) {
    const char* const end = std::exchange(at_, start);
    double number = 0;
    if (std::from_chars(start, end, number).ec != std::errc()) fail("a number within the range of a 64-bit real");

    // Lua keeps every digit of a whole number that fits 64 bits, so this one must not lose any.
    std::int64_t whole = 0;
    const auto [whole_end, failure] = std::from_chars(start, end, whole);
    if (failure == std::errc() && whole_end == end) {
      if (number >= 0x1p63 || static_cast<std::int64_t>(number) != whole) fail("a number that a 64-bit real holds");
      number = static_cast<double>(whole);
    }
    at_ = end;
    return number;
  }

  /// Removes escapes in place. That only shortens the text within its line, so every other place stays true.
  Node::Text parse_string() {
    const std::uint32_t start = offset_of(++at_);
    at_ = plain_characters.skip(at_);
    std::uint32_t end = offset_of(at_);
    while (*at_ != '"') {
      if (*at_ == '\\' && *++at_ != '"') fail("'\"' after the backslash");
      if (!is_printable(*at_)) fail("printable ASCII or a closing '\"'");
      source_[end++] = *at_++;
    }
    ++at_;
    return {start, end - start};
  }

  std::size_t add_node(const char* start, std::size_t key_length) {
    Node& node = nodes_.emplace_back();
    node.offset = offset_of(start);
    node.key_length = static_cast<std::uint16_t>(key_length);
    return nodes_.size() - 1;
  }

  void close_table(const OpenTable& table, ValueType type) {
    Node& node = nodes_[table.node];
    node.type = table.entries == 0 ? ValueType::EmptyTable : type;
    node.table = {table.entries, static_cast<std::uint32_t>(nodes_.size() - table.node - 1)};
  }

  /// Searches the entries that the innermost open table has so far.
  bool has_key(std::size_t table, std::string_view key) const {
    const Node* const end = nodes_.data() + nodes_.size();
    for (const Node* entry = nodes_.data() + table + 1; entry != end; entry = entry->next_sibling()) {
      if (std::string_view(source_.data() + entry->offset, entry->key_length) == key) return true;
    }
    return false;
  }

  void skip_blanks() { at_ = blanks.skip(at_); }
  bool at_end() const { return offset_of(at_) == source_.size(); }
  std::string_view name_here() const { return {at_, name_characters.skip(at_)}; }
  std::uint32_t offset_of(const char* at) const { return static_cast<std::uint32_t>(at - source_.data()); }

  std::string describe_here() const {
    constexpr std::size_t longest_quote = 40;
    const std::string_view rest(at_, source_.size() - offset_of(at_));
    const std::string_view name = name_here();
    if (rest.empty()) return "the end of the file";
    if (rest.starts_with("\x1bLua")) return "a compiled chunk";
    if (rest.starts_with("--")) return "a comment";
    if (*at_ == '\n' || *at_ == '\r') return "the end of the line";
    if (name.size() > longest_quote) return std::string(name.substr(0, longest_quote)) + "...";
    if (!name.empty()) return std::string(is_reserved(name) ? "the reserved word " : "").append(name);
    if (is_printable(*at_)) return {'\'', *at_, '\''};
    return "the byte " + std::to_string(static_cast<unsigned char>(*at_));
  }

  [[noreturn]] void fail(std::string_view expected) const {
    throw Error(document_.place_at(offset_of(at_)), expected, describe_here());
  }

  Document& document_;
  std::vector<Node>& nodes_;
  std::string& source_;
  const char* at_;
};

Document::Document(std::string file, std::string source) : file_(std::move(file)), source_(std::move(source)) {
  if (source_.size() > max_source_size) throw Error({file_}, "too large to read");
  Parser(*this).parse_file();
}

}  // namespace contentkit
