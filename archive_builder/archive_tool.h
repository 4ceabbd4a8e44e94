#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "archive_builder/builder_script.h"

namespace contentkit {

/// A loaded builder script, with `SearchDir` and `CreateArchive` working on one content tree. The script has no other
/// access to the system, and its state lasts from one call to the next.
///
/// Every failure throws a `std::runtime_error` that gives the path and the reason.
class ArchiveTool {
 public:
  /// Archives go to `out`, and what the script prints to `log`, which must outlive the tool.
  ArchiveTool(const std::filesystem::path& root, const std::filesystem::path& out, std::ostream& log,
              std::string_view script = builder_script());
  ~ArchiveTool();

  /// Calls a global function of the script. A bad archive name is refused before the script runs.
  void call(const std::string& function, const std::optional<std::string>& archive_name = std::nullopt);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace contentkit
