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

// The one window open: the window under test.
SDL_Window* OpenWindow() {
  for (Uint32 id = 1; id < 4096; ++id) {
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  }
  return nullptr;
}

}  // namespace

// A window point lands on the same place of the screen at any window size,
// and on a screen of more pixels than the window (a high-density display).
TEST(input_window, WindowPointsMapOntoTheScreenAtEverySize) {
  struct Case {
    engine::Vector2 point, window, screen, want;
  };
  const Case cases[] = {
      {{100, 50}, {800, 600}, {800, 600}, {100, 550}},
      {{100, 50}, {1600, 1200}, {1600, 1200}, {100, 1150}},
      {{100, 50}, {800, 600}, {1600, 1200}, {200, 1100}},
      {{0, 600}, {800, 600}, {800, 600}, {0, 0}},
      {{5, 5}, {0, 0}, {800, 600}, {4000, -2400}},  // a window of no size yet divides by one
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::WindowToScreen(c.point, c.window, c.screen), c.want)
        << c.point.x << ", " << c.point.y << " on a window of " << c.window.x << " x " << c.window.y;
  }
}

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

// A resize in the middle of a drag keeps the pointer over the same point
// of the window: a motion that came before the resize is read at the old
// size, the pointer then moves to that point's place on the resized
// screen, and the press goes on and ends there.
TEST_F(input, WindowResizeMidDragKeepsThePointerInStep) {
  auto window = OpenDummyWindow(engine());
  ASSERT_TRUE(window);
  window->PumpEvents();  // what opening the window itself reported
  SDL_Window* sdlWindow = OpenWindow();
  ASSERT_NE(sdlWindow, nullptr);
  const engine::PointerState& pointer = in().pointer();

  PushButton(SDL_MOUSEBUTTONDOWN, 100, 50);
  ASSERT_TRUE(window->PumpEvents());
  Frame();
  ASSERT_TRUE(pointer.wentDown());

  PushMotion(200, 150);
  SDL_SetWindowSize(sdlWindow, 1600, 1200);
  ASSERT_TRUE(window->PumpEvents());
  Frame();
  EXPECT_EQ(engine::Screen::width(), 1600.0f);
  EXPECT_EQ(engine::Screen::height(), 1200.0f);
  EXPECT_TRUE(pointer.pressed());
  EXPECT_EQ(pointer.position(), (engine::Vector2{200, 1050})) << "the same window point on the taller screen";

  PushMotion(300, 300);
  ASSERT_TRUE(window->PumpEvents());
  Frame();
  EXPECT_EQ(pointer.position(), (engine::Vector2{300, 900}));

  PushButton(SDL_MOUSEBUTTONUP, 300, 300);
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
