#pragma once

// `pimblecar play`: runs the game headless from the first scene of the
// project and reports each scene it enters.

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

namespace app {

struct PlayOptions {
  std::filesystem::path contentDir;  ///< the content folder
  std::filesystem::path dataDir;     ///< writable data; empty: per-user folder
  std::uint32_t seed = 1;            ///< random seed
  int frames = 1800;                 ///< frame limit (1/60 s each)
};

/// Returns the process exit code: 0 when the run ended with no error
/// logged, 1 otherwise.
int RunPlay(const PlayOptions& options, std::ostream& out);

}  // namespace app
