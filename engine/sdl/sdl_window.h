#pragma once

// SdlWindow: the game in a window. It draws each frame's draw list, plays
// the audio mixer on the sound device, turns the mouse into the game's
// single pointer (and the keys the game reads into key presses), keeps
// Screen at the window's size, and raises the application pause while
// the window is hidden or in the background. It belongs to one engine and
// must be closed before that engine ends.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Engine;
class SdlDrawer;

/// A point of the window (window coordinates from the top-left corner)
/// on the screen (output pixels from the bottom-left corner), for a window
/// of `windowSize` drawn on a screen of `screenSize`. Both sizes must be
/// the ones of the same moment, or a resize makes the pointer jump.
Vector2 WindowToScreen(Vector2 point, Vector2 windowSize, Vector2 screenSize);

class SdlWindow {
 public:
  /// Opens a resizable window of `width` x `height` pixels for `engine`;
  /// null (with a warning) when no display can be had.
  static std::unique_ptr<SdlWindow> Open(Engine& engine, const std::string& title, int width, int height);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  /// Handles what happened since the last call; false once the window was
  /// asked to close.
  bool PumpEvents();
  /// Draws the last render step and hands the mixed sound to the device.
  void Present();
  /// When the next frame's turn comes, as WaitForNextFrame would wait for it.
  std::chrono::steady_clock::time_point NextFrameDue() const;
  /// Waits for the next frame's turn, so frames come 1/60 s apart.
  void WaitForNextFrame();

 private:
  SdlWindow(Engine& engine, SDL_Window* window, SDL_Renderer* renderer);
  void OpenSound();
  void QueueSound();
  void SetPaused(bool paused);
  void Resized(int windowWidth, int windowHeight);
  /// Also remembers the point as the mouse's place over the window.
  Vector2 ToScreen(int windowX, int windowY);

  Engine& engine_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::unique_ptr<SdlDrawer> drawer_;
  std::uint32_t soundDevice_ = 0;
  bool pressed_ = false;
  bool paused_ = false;
  Vector2 lastPointer_;
  Vector2 windowSize_;     // as of the last size the events reported
  Vector2 mouseInWindow_;  // the mouse's last window point
  bool mouseSeen_ = false;
  std::chrono::steady_clock::time_point lastFrameAt_;  // the last turn waited for; none yet at first
};

}  // namespace engine
