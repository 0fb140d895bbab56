#pragma once

// ScriptedPlayer: plays the game as a child would. It finds in the live
// scene what there is to tap or drag, by object name, and does it through
// the engine's input injection with frame steps in between; it never calls
// game code.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

/// What follows the play frame by frame: a window, a picture taker.
class PlayWatcher {
 public:
  virtual ~PlayWatcher() = default;
  /// After each frame; false ends the play (the window was closed).
  virtual bool AfterFrame() = 0;
  /// A moment of the road worth a look ("win" when a minigame is won).
  virtual void Moment(std::string_view /*what*/) {}
  /// Once the road is over.
  virtual void Finish() {}
};
class FrameTimes;

class ScriptedPlayer {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  ScriptedPlayer(engine::Engine& engine, std::ostream& out) : engine_(engine), out_(out) {}

  /// Where the road reports what it saw.
  std::ostream& out() { return out_; }

  void Step(int frames = 1);
  /// Steps until `done` holds, at most `budget` frames; whether it held.
  bool StepUntil(const std::function<bool()>& done, int budget);
  bool WaitForScene(std::string_view scene, int budget);

  /// The first active object of that name in the live scene.
  engine::GameObject* Find(std::string_view name) const;
  /// Active objects whose name starts with `prefix`, in creation order.
  std::vector<engine::GameObject*> FindAllStartingWith(std::string_view prefix) const;
  /// The scene the game last asked to load (whether or not it exists).
  const std::string& LastLoadRequest() const;
  /// Where a child would touch the object: the centre of a UI rectangle,
  /// or the object's position seen through the main camera.
  std::optional<engine::Vector2> ScreenPositionOf(const engine::GameObject& object) const;

  /// Taps the object (press and release in one frame, then a frame).
  bool Tap(const engine::GameObject& object);
  /// Presses on the object, moves to the world point over `frames` frames
  /// and releases there.
  bool DragTo(const engine::GameObject& object, engine::Vector3 worldTarget, int frames);

  /// Puts a finger down in the middle of the screen and keeps it there.
  void PressScreenCentre();
  /// Puts a finger down on the world point (seen through the main camera)
  /// and keeps it there, wherever the scene moves, until Release. For a
  /// hold that must not land on an object standing mid-screen.
  void PressAt(engine::Vector3 worldPoint);
  /// Lifts the finger where it is.
  void Release();

  int framesStepped() const { return frames_; }
  /// Times every frame stepped from now on into `times` (null: stops).
  void RecordFrameTimes(FrameTimes* times) { frameTimes_ = times; }

  /// Who follows the play; none by default. Not owned.
  void set_watcher(PlayWatcher* watcher) { watcher_ = watcher; }
  /// Tells the watcher of a moment of the road.
  void Moment(std::string_view what) {
    if (watcher_ != nullptr) watcher_->Moment(what);
  }

  /// Runs before every frame the player steps (the monkey sends its random
  /// input from here).
  void set_beforeFrame(std::function<void()> hook) { beforeFrame_ = std::move(hook); }

 private:
  /// Headless frames take no real time, so a frame waits for the writes,
  /// scene reads (file and assets), image decodes and HTTP replies asked
  /// before it, as if disk, workers and network kept up with every frame:
  /// the frames of a run, and the random draws made when a reply arrives,
  /// are the same however loaded the machine, and no wait's frame budget
  /// runs out on a slow disk.
  void WaitForBackgroundWork();
  /// The engine's work between frames, which a paced loop does while it
  /// would wait for the next frame; its time counts with the frame before
  /// it (the first frame's, before a play's first frame).
  void UseIdleTime();

  engine::Engine& engine_;
  std::ostream& out_;
  int frames_ = 0;
  PlayWatcher* watcher_ = nullptr;
  bool stopped_ = false;  // the watcher ended the play
  FrameTimes* frameTimes_ = nullptr;
  std::int64_t idleBeforeFirstFrame_ = 0;  // microseconds
  std::function<void()> beforeFrame_;
};

}  // namespace app
