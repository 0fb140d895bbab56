#pragma once

// `pimblecar play`: runs the game headless from the first scene of the
// project with the scripted player, printing each scene it enters, and
// checks that the road reaches its end; optionally in a window, or
// writing a picture of every scene.

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

#include "app/screen_option.h"

namespace app {

struct PlayOptions {
  std::filesystem::path contentDir;   ///< the content folder
  std::filesystem::path dataDir;      ///< writable data; empty: per-user folder
  std::uint32_t seed = 1;             ///< random seed
  int frames = 20000;                 ///< frame budget of one vehicle's road (1/60 s each)
  std::string vehicle = "all";        ///< a CAR_TYPE name, or "all"
  bool window = false;                ///< show the road in a window
  std::filesystem::path screenshots;  ///< folder for a picture of every scene; empty: none
  ScreenSize screen;                  ///< the screen the game runs on
  std::filesystem::path frameTimes;   ///< where to write each frame's time; empty: nowhere
};

/// Returns the process exit code: 0 when the road completed with no error
/// logged, 1 otherwise (the reason is printed).
int RunPlay(const PlayOptions& options, std::ostream& out);

}  // namespace app
