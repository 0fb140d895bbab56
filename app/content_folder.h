#pragma once

// Where the program finds its content folder, so that a moved or installed
// binary still runs: the --content option, else $PIMBLECAR_CONTENT, else
// content/ beside the executable, under the install prefix's data folder
// (relative to the executable, then the configured prefix) and last the
// source tree the binary was built from.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

inline constexpr const char* kContentEnvironmentVariable = "PIMBLECAR_CONTENT";

struct ContentSearch {
  std::filesystem::path option;       ///< --content; when given, the only place tried
  std::filesystem::path environment;  ///< $PIMBLECAR_CONTENT; when set (and no option), the only place tried
  std::vector<std::filesystem::path> defaults;  ///< tried in order otherwise
};

struct ContentLookup {
  std::optional<std::filesystem::path> found;  ///< the first place holding a project.json
  std::vector<std::filesystem::path> tried;    ///< every place looked at, in order
};

/// The search of this program: the option, the environment and the
/// default places worked out from the executable's own path.
ContentSearch ContentSearchFor(std::filesystem::path option);

ContentLookup FindContent(const ContentSearch& search);

/// "no content folder (tried: a, b)" for the error message.
std::string DescribeMissingContent(const ContentLookup& lookup);

}  // namespace app
