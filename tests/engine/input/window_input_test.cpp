#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/sdl/sdl_window.h"
#include "tests/engine/input/input_fixture.h"

namespace input_test {
namespace {

// SDL's dummy drivers: a window with no display and no sound card.
std::unique_ptr<engine::SdlWindow> OpenDummyWindow(engine::Engine& engine) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return engine::SdlWindow::Open(engine, "test", 800, 600);
}

void PushButton(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = x;
  event.button.y = y;
  SDL_PushEvent(&event);
}

void PushMotion(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  SDL_PushEvent(&event);
}

void PushWindowEvent(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  SDL_PushEvent(&event);
}

}  // namespace

// Press, drag and release of the mouse arrive as the single pointer, in
// screen pixels from the bottom-left corner; the window's size is the
// screen's.
TEST_F(input, WindowMouseDragIsTheGamesPointer) {
  auto window = OpenDummyWindow(engine());
  ASSERT_TRUE(window);
  EXPECT_EQ(engine::Screen::width(), 800.0f);
  EXPECT_EQ(engine::Screen::height(), 600.0f);
  const engine::PointerState& pointer = in().pointer();

  PushButton(SDL_MOUSEBUTTONDOWN, 100, 50);
  ASSERT_TRUE(window->PumpEvents());
  Frame();
  EXPECT_TRUE(pointer.wentDown());
  EXPECT_EQ(pointer.position(), (engine::Vector2{100, 550}));

  PushMotion(300, 150);
  ASSERT_TRUE(window->PumpEvents());
  Frame();
  EXPECT_TRUE(pointer.pressed());
  EXPECT_EQ(pointer.position(), (engine::Vector2{300, 450}));

  PushButton(SDL_MOUSEBUTTONUP, 300, 150);
  ASSERT_TRUE(window->PumpEvents());
  Frame();
  EXPECT_TRUE(pointer.wentUp());
  EXPECT_FALSE(pointer.pressed());
}

// Losing the focus raises the application pause and lifts a held press;
// getting it back ends the pause; closing is reported.
TEST_F(input, WindowFocusRaisesTheApplicationPauseAndCloseEndsThePump) {
  auto window = OpenDummyWindow(engine());
  ASSERT_TRUE(window);
  window->PumpEvents();  // what opening the window itself reported
  std::vector<bool> pauses;
  engine().Get<engine::AudioSystem>()->applicationPause.Subscribe(
      [&](bool paused) { pauses.push_back(paused); });
  const engine::PointerState& pointer = in().pointer();

  PushButton(SDL_MOUSEBUTTONDOWN, 10, 10);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  ASSERT_TRUE(window->PumpEvents());
  Frame();
  EXPECT_FALSE(pointer.pressed());
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  ASSERT_TRUE(window->PumpEvents());
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  EXPECT_FALSE(window->PumpEvents());
}

}  // namespace input_test
