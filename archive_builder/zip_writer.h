#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace contentkit {

/// The limits of a ZIP file without its 64-bit extensions, which minizip does not write reliably.
inline constexpr std::size_t max_zip_entries = 0xffff;
inline constexpr std::uintmax_t max_zip_bytes = 0xfffffffe;

/// Writes the files `names` below `root` to a ZIP file, whose bytes depend on nothing but those names and the files'
/// contents. Throws `PackError`, leaving whatever was at `target` as it was.
void write_zip(const std::filesystem::path& target, const std::filesystem::path& root,
               std::span<const std::string> names);

}  // namespace contentkit
