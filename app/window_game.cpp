/*
 * Opens a window on a new engine and runs the game in it, advancing a sixtieth of a second per
 * pass, until PumpEvents returns false.
 */
#include "app/window_game.h"

#include <iostream>

#include "engine/core/log.h"
#include "engine/core/project_settings.h"
#include "engine/core/scene_manager.h"
#include "engine/render/screen.h"
#include "engine/sdl/sdl_window.h"

namespace app {

int RunWindowGame(const engine::EngineOptions& options) {
  engine::Engine engine(options);
  // Checked before the window opens, because front() below needs at least one scene.
  if (engine.project().scenes().empty()) {
    engine::LogError("The project lists no scene to start from");
    return 1;
  }
  // The screen size a new engine starts at is the one the content is laid out for.
  auto window = engine::SdlWindow::Open(engine, "Pimble Car", static_cast<int>(engine::Screen::width()),
                                        static_cast<int>(engine::Screen::height()));
  if (!window) {
    std::cerr << "no window could be opened (is there a display?)\n";
    return 1;
  }
  engine.scenes().LoadScene(engine.project().scenes().front());
  while (window->PumpEvents()) {
    engine.Step(1.0f / 60.0f);
    window->Present();
    // Comes after Present, so idle work cannot hold back the finished picture; it is told when the
    // next frame is due.
    engine.UseIdleTime(window->NextFrameDue());
    window->WaitForNextFrame();
  }
  return 0;
}

}  // namespace app
