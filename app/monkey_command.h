#pragma once

// `pimblecar monkey`: the scripted player drives a vehicle's road, and in
// every scene it reaches a seeded burst of random taps, drags and holds
// goes in before the player moves on. A burst that takes the game out of
// its scene starts the road again in a fresh engine, with no burst in the
// scenes already done. Fails on any error logged, an exception, a frame
// that does not advance, or a scene that stops answering after its burst
// (the player cannot move on from it within its bound).

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

namespace app {

struct MonkeyOptions {
  std::filesystem::path contentDir;  ///< the content folder
  std::filesystem::path dataDir;     ///< writable data; empty: per-user folder
  std::uint32_t seed = 1;            ///< seeds both the game and the monkey
  int eventsPerScene = 30;           ///< taps, drags and holds sent in each scene
  std::string vehicle = "JEEP";      ///< the road to drive: a CAR_TYPE name
  int frames = 20000;                ///< frame budget of one drive of the road
  float screenWidth = 1920.0f;       ///< pixels
  float screenHeight = 1080.0f;      ///< pixels
};

/// Returns the process exit code: 0 when every scene of the road took its
/// burst and no error was logged.
int RunMonkey(const MonkeyOptions& options, std::ostream& out);

}  // namespace app
