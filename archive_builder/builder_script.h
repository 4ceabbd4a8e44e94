#pragma once

#include <array>
#include <string_view>

namespace contentkit {

/// The source of content/scripts/build_archive_dds.lua as it was when the tool was built, so that nothing in the tree
/// being packed is ever run.
std::string_view builder_script();

struct BuildFunction {
  std::string_view name;
  bool takes_archive_name = true;
};

/// The functions of the script that are meant to be called from outside.
inline constexpr auto build_functions = std::to_array<BuildFunction>({
    {"BuildArchive"},
    {"BuildArchiveSE"},
    {"BuildArchiveCE"},
    {"BuildSurvey"},
    {"BuildTrialSE"},
    {"BuildTrialCE"},
    {"BuildMacCE"},
    {"BuildLocalization", false},
});

}  // namespace contentkit
