#pragma once

// `pimblecar` with no subcommand: the game in a window, played with the
// mouse from its first scene, until the window is closed.

#include "engine/core/engine.h"

namespace app {

/// Returns the process exit code: 0 once the window was closed, 1 when no
/// window could be opened.
int RunWindowGame(const engine::EngineOptions& options);

}  // namespace app
