/*
 * Reads and parses the file at each content path, then keeps those whose variant holds `Records`.
 * That type must occur exactly once in `Content`, or `std::get_if` does not compile.
 */
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/content.h"
#include "reader/content_root.h"

namespace contentkit {

/// The files of one kind, by content path.
template <class Records>
std::map<std::string, Records> load_all(const ContentRoot& root) {
  std::map<std::string, Records> files;
  for (const std::string& path : root.content_paths()) {
    const Content content = read_content(root.read(path));
    if (const auto* records = std::get_if<Records>(&content)) files.emplace(path, *records);
  }
  return files;
}

}  // namespace contentkit
