#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace contentkit {

/// A failure to list, add or save. `what()` reads "path: reason".
class PackError : public std::runtime_error {
 public:
  PackError(const std::filesystem::path& path, std::string_view reason);

  /// The reason is `action` and the text for `errno`.
  static PackError from_errno(const std::filesystem::path& path, std::string_view action);
};

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// Throws `PackError` for a link, a pipe, a device or a missing file.
void require_regular_file(const std::filesystem::path& path);

/// Opens a file for reading. Should it have been swapped since it was checked, no link is followed and no pipe awaited.
File open_for_packing(const std::filesystem::path& path);

/// A file that takes the place of `target` once it is complete, and otherwise leaves no trace.
///
/// It has no name while it is written, so that holds even if the process is killed; only for an instant in `commit` is
/// it ".contentkit-N.tmp" beside the target. Where the system or the file system cannot do that (it takes Linux's
/// `O_TMPFILE` and /proc), the file has that name from the start, and a process stopped by a signal leaves it behind.
class PendingFile {
 public:
  explicit PendingFile(std::filesystem::path target);
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile();

  std::FILE* stream() const { return file_.get(); }
  const std::filesystem::path& target() const { return target_; }

  /// Throws `PackError` unless everything written has reached the disk under the target's name.
  void commit();

 private:
  std::filesystem::path target_;
  std::filesystem::path temporary_;  ///< Empty while the file has no name, and once it is committed.
  File file_;
};

}  // namespace contentkit
