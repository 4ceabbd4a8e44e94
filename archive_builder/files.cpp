#include "archive_builder/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace contentkit {
namespace {

namespace fs = std::filesystem;

/// The path by which an open file can be linked, even one that has no name.
std::string path_of(int descriptor) { return "/proc/self/fd/" + std::to_string(descriptor); }

/// A file on the folder's file system that vanishes with the process. Null if it cannot be made, or never be named.
File create_unnamed([[maybe_unused]] const fs::path& folder) {
#ifdef O_TMPFILE
  constexpr mode_t as_fopen_gives = 0666;
  const int descriptor = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, as_fopen_gives);
  if (descriptor < 0) return nullptr;
  if (::access(path_of(descriptor).c_str(), F_OK) == 0) {
    if (File file{::fdopen(descriptor, "wb")}) return file;
  }
  ::close(descriptor);
#endif
  return nullptr;
}

/// The first hidden name beside `target` under which `create` makes a file. That must fail with `EEXIST` for a name
/// that is taken, which belongs to another build, running or killed.
template <class Create>
fs::path claim_temporary_name(const fs::path& target, Create create) {
  for (int attempt = 0;; ++attempt) {
    fs::path name = target.parent_path() / (".contentkit-" + std::to_string(attempt) + ".tmp");
    if (create(name)) return name;
    if (errno != EEXIST) throw PackError::from_errno(target, "cannot write");
  }
}

}  // namespace

PackError::PackError(const fs::path& path, std::string_view reason)
    : std::runtime_error((path.string() + ": ").append(reason)) {}

PackError PackError::from_errno(const fs::path& path, std::string_view action) {
  const int code = errno;
  return {path, std::string(action) + ": " + std::generic_category().message(code)};
}

void require_regular_file(const fs::path& path) {
  std::error_code failure;
  const fs::file_status status = fs::symlink_status(path, failure);
  if (failure) throw PackError(path, "cannot read: " + failure.message());
  if (!fs::is_regular_file(status)) throw PackError(path, "a link, pipe or device cannot be packed");
}

File open_for_packing(const fs::path& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) throw PackError::from_errno(path, "cannot read");
  File file(::fdopen(descriptor, "rb"));
  if (!file) {
    ::close(descriptor);
    throw PackError::from_errno(path, "cannot read");
  }
  return file;
}

PendingFile::PendingFile(fs::path target) : target_(std::move(target)), file_(create_unnamed(target_.parent_path())) {
  if (file_) return;
  temporary_ = claim_temporary_name(target_, [this](const fs::path& name) {
    file_.reset(std::fopen(name.c_str(), "wbx"));
    return file_ != nullptr;
  });
}

PendingFile::~PendingFile() {
  if (!temporary_.empty()) std::remove(temporary_.c_str());
}

void PendingFile::commit() {
  if (std::fflush(stream()) != 0 || std::ferror(stream()) != 0 || ::fsync(::fileno(stream())) != 0) {
    throw PackError::from_errno(target_, "cannot write");
  }
  if (temporary_.empty()) {
    // A link cannot replace a file, so the way to the target leads through a temporary name.
    temporary_ = claim_temporary_name(target_, [source = path_of(::fileno(stream()))](const fs::path& name) {
      return ::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    });
  }
  if (std::fclose(file_.release()) != 0 || std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    throw PackError::from_errno(target_, "cannot write");
  }
  temporary_.clear();
}

}  // namespace contentkit
