/*
 * Gathers the names of files meant for one archive and passes them to the ZIP writer. `add_file`
 * checks each name and its file first. `save` hands over the list in the order of adding and
 * leaves it unchanged, so more names can follow a save.
 */
#include "archive_builder/archive.h"

#include <array>
#include <bit>
#include <string_view>
#include <utility>

#include "archive_builder/files.h"
#include "archive_builder/zip_writer.h"

namespace contentkit {
namespace {

namespace fs = std::filesystem;

/// Names are flagged as UTF-8, and one that is not would make a strict reader refuse the whole archive.
bool is_utf8(std::string_view text) {
  constexpr std::array<char32_t, 5> smallest_of_length{0, 0, 0x80, 0x800, 0x10000};
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) continue;
    if (length == 1 || length > 4) return false;

    char32_t code = lead & (0x7fU >> length);
    for (std::size_t count = 1; count < length; ++count, ++at) {
      if (at == text.size() || (text[at] & 0xc0) != 0x80) return false;
      code = code << 6 | static_cast<char32_t>(text[at] & 0x3f);
    }
    const bool is_surrogate = code >= 0xd800 && code <= 0xdfff;
    // The bytes C3 A9 give 3 << 6 | 0x29, which is 0xe9 and passes the minimum of 0x80 for two
    // bytes. C0 80 gives 0, an overlong form, and is refused.
    if (code < smallest_of_length[length] || code > 0x10ffff || is_surrogate) return false;
  }
  return true;
}

}  // namespace

Archive::Archive(fs::path root) : root_(std::move(root)) {}

void Archive::add_file(std::string name) {
  const fs::path path = root_ / name;
  if (!is_utf8(name)) throw PackError(path, "the name is not UTF-8");
  require_regular_file(path);
  if (fs::file_size(path) > max_zip_bytes) throw PackError(path, "a file must stay below 4 GiB");
  // Reached only once the checks have passed, so a refused file leaves the list as it was.
  names_.push_back(std::move(name));
}

void Archive::save(const fs::path& target) const { write_zip(target, root_, names_); }

}  // namespace contentkit
