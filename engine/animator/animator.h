#pragma once

// Animator: plays an AnimatorController on its object in the frame's
// animation step (the animator subsystem, order 80, before skeletons).
// Each step advances the current state's clip, calls the clip's events
// whose time was passed (each once per pass) by name on the components of
// the object, takes the first transition whose conditions hold, and
// writes the properties the clip animates, and only those. A disabled
// animator (or one on an inactive object) writes nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/reflect/type_registry.h"

namespace engine {

class AnimatorController;
struct AnimationClip;

class Animator : public Component {
 public:
  std::shared_ptr<const AnimatorController> controller;  ///< what it plays; null: nothing
  float speed = 1.0f;                                    ///< playback speed factor

  /// Switches to the state at once, from the start of its clip; unknown
  /// names are logged and change nothing.
  void Play(std::string_view state);
  void SetBool(std::string_view parameter, bool value);
  bool GetBool(std::string_view parameter) const;

  /// The current state's name ("" before any).
  std::string currentStateName() const;
  bool IsInState(std::string_view state) const { return currentStateName() == state; }
  /// Seconds played in the current state.
  float stateTime() const { return time_; }

  /// One animation step.
  void Advance(float dt);

  void Awake() override;
  void OnDestroy() override;
  static void Reflect(TypeBuilder<Animator>& t);

 private:
  void Enter(int state);
  bool FireEvents(const AnimationClip& clip, float from, float to);
  bool TakeTransition();
  void WritePose();
  bool BoolValue(const std::string& name) const;

  int state_ = -1;
  float time_ = 0.0f;
  float lastTime_ = -1.0f;     // time at the previous step; -1 before the first
  std::uint64_t entered_ = 0;  // counts state entries, so handlers that switch are noticed
  std::vector<std::pair<std::string, bool>> bools_;  // values set at run time
};

}  // namespace engine
