#pragma once

// `pimblecar monkey`: a seeded stream of random taps and drags through the
// game, from its first scene on, failing on any error logged.

#include <cstdint>
#include <filesystem>
#include <ostream>

namespace app {

struct MonkeyOptions {
  std::filesystem::path contentDir;  ///< the content folder
  std::filesystem::path dataDir;     ///< writable data; empty: per-user folder
  std::uint32_t seed = 1;            ///< seeds both the game and the monkey
  int events = 200;                  ///< taps and drags to send
  float screenWidth = 1920.0f;       ///< pixels
  float screenHeight = 1080.0f;      ///< pixels
};

/// Returns the process exit code: 0 when no error was logged.
int RunMonkey(const MonkeyOptions& options, std::ostream& out);

}  // namespace app
