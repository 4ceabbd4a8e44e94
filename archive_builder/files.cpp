#include "archive_builder/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace contentkit {

namespace fs = std::filesystem;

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

PendingFile::PendingFile(fs::path target) : target_(std::move(target)) {
  // A name that is taken belongs to another build, running or killed.
  for (int attempt = 0; !file_; ++attempt) {
    temporary_ = target_.parent_path() / (".contentkit-" + std::to_string(attempt) + ".tmp");
    file_.reset(std::fopen(temporary_.c_str(), "wbx"));
    if (!file_ && errno != EEXIST) throw PackError::from_errno(target_, "cannot write");
  }
}

PendingFile::~PendingFile() {
  if (!temporary_.empty()) std::remove(temporary_.c_str());
}

void PendingFile::commit() {
  if (std::fflush(stream()) != 0 || std::ferror(stream()) != 0 || ::fsync(::fileno(stream())) != 0 ||
      std::fclose(file_.release()) != 0 || std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    throw PackError::from_errno(target_, "cannot write");
  }
  temporary_.clear();
}

}  // namespace contentkit
