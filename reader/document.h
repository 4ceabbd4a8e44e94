#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/error.h"

namespace contentkit {

enum class ValueType : std::uint8_t { Number, String, Record, List, EmptyTable };

class Value;

/// The tables of one source file, with their keys in the order of writing and the place of everything in them.
///
/// The source is parsed, never run. It must keep to the subset of Lua in docs/formats.md, and whatever is accepted
/// means the same tables to Lua itself.
class Document {
 public:
  static constexpr std::size_t max_source_size = std::size_t{1} << 29;

  /// `file` names the source in messages. Throws `Error` at the first fault.
  Document(std::string file, std::string source);

  const std::string& file() const { return file_; }

  /// The file's assignments, as a record whose keys are the global names.
  Value globals() const;

  /// The global that the closing `return` names, if the file has one.
  std::optional<std::string_view> returned() const;

  /// The place of the closing `return`, or else of the end of the file.
  Place end_place() const { return place_at(end_offset_); }

 private:
  friend class Parser;
  friend class Value;

  /// All values lie in one array in the order of writing, each table directly before its entries. Parsing is bound by
  /// memory on large files, so a node is kept to 16 bytes and lines and columns are worked out only for an error.
  struct Node {
    struct Text {
      std::uint32_t offset;
      std::uint32_t length;
    };
    struct Table {
      std::uint32_t entries;
      std::uint32_t descendants;
    };

    std::uint32_t offset;  ///< Of the key in the source, or of the value if it has no key.
    std::uint16_t key_length;
    ValueType type;
    union {
      double number;
      Text text;
      Table table;
    };

    bool is_table() const { return type >= ValueType::Record; }
    const Node* next_sibling() const { return this + 1 + (is_table() ? table.descendants : 0); }
  };

  Place place_at(std::size_t offset) const;

  std::string file_;
  std::string source_;
  std::vector<Node> nodes_;
  std::size_t end_offset_ = 0;
  std::optional<Node::Text> returned_;
};

/// A view of one value in a `Document`, valid while that is neither moved nor destroyed.
class Value {
 public:
  class Iterator;

  ValueType type() const { return node_->type; }

  /// The key under which the value stands; empty for an entry of a list.
  std::string_view key() const { return {document_->source_.data() + node_->offset, node_->key_length}; }

  /// Only for a `ValueType::Number`. Always finite.
  double number() const { return node_->number; }

  /// Only for a `ValueType::String`.
  std::string_view string() const { return {document_->source_.data() + node_->text.offset, node_->text.length}; }

  /// The entries of a table in the order of writing. A number or a string has none.
  std::size_t size() const { return node_->is_table() ? node_->table.entries : 0; }
  Iterator begin() const;
  Iterator end() const;

  Place place() const;
  Place key_place() const { return document_->place_at(node_->offset); }

  /// Throws an `Error` at this value: "expected <expected>, found <the value>".
  [[noreturn]] void fail(std::string_view expected) const;

 private:
  friend class Document;

  Value(const Document* document, const Document::Node* node) : document_(document), node_(node) {}

  const Document* document_;
  const Document::Node* node_;
};

class Value::Iterator {
 public:
  explicit Iterator(Value value) : value_(value) {}

  Value operator*() const { return value_; }
  const Value* operator->() const { return &value_; }
  bool operator==(const Iterator& other) const { return value_.node_ == other.value_.node_; }

  Iterator& operator++() {
    value_.node_ = value_.node_->next_sibling();
    return *this;
  }

 private:
  Value value_;
};

inline Value::Iterator Value::begin() const { return Iterator({document_, node_ + 1}); }
inline Value::Iterator Value::end() const { return Iterator({document_, node_->next_sibling()}); }
inline Value Document::globals() const { return {this, nodes_.data()}; }

}  // namespace contentkit
