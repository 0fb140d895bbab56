#pragma once

// The frame every minigame manager follows. A scene has one manager: the
// first copy registers in its MinigameRegistration, a later copy destroys
// its own object. When the scene starts the manager uncovers it
// (UncoverScene). The win runs MinigameFinish once per scene visit: the
// play is recorded, then the scene's storyboard loader plays the closing
// storyboard and its end loads the decoration scene (directly or under the
// Fade overlay, as the minigame wants); a scene without a loader fades
// into the storyboard scene instead.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/static_state.h"

namespace game {

class STB_Loader;

/// The scene's one registered manager of type `Manager`.
template <typename Manager>
class MinigameRegistration {
 public:
  /// The registered manager, or null.
  Manager* get() const { return slot_.get().get(); }

  /// Registers `manager` when none is; otherwise destroys the manager's
  /// object and returns false (the copy stays unregistered).
  bool Register(Manager& manager) {
    if (get() != nullptr) {
      engine::Destroy(manager.gameObject());
      return false;
    }
    slot_ = engine::Ref<Manager>(&manager);
    return true;
  }
  /// Clears the slot when `manager` is the registered one.
  void Unregister(const Manager& manager) {
    if (get() == &manager) slot_ = engine::Ref<Manager>();
  }

 private:
  engine::Static<engine::Ref<Manager>> slot_;
};

/// How the end of the closing storyboard reaches the decoration scene.
enum class DecorLoad {
  Direct,  ///< single-mode load without the overlay
  Fade,    ///< under the Fade overlay
};

/// The win of one scene visit: runs its hand-over at most once.
class MinigameFinish {
 public:
  /// Uncovers the scene the Fade overlay covered during the load.
  static void UncoverScene();

  /// Whether the win already ran.
  bool IsFinished() const { return m_finished; }
  /// Marks the win and records the play; false (and nothing done) when
  /// the win already ran. For managers that celebrate before handing over.
  bool Win();
  /// Win, then HandOver at once.
  bool Finish(STB_Loader* loader, DecorLoad decorLoad);

  /// With a loader: its closing storyboard, whose end loads the decoration
  /// scene (at once when it has none). Without: the Fade overlay into the
  /// storyboard scene.
  static void HandOver(STB_Loader* loader, DecorLoad decorLoad);
  /// The same after `delay` seconds: the loader's delayed storyboard, or a
  /// delay on `owner` (dying with its object) before the fade.
  static void HandOverAfter(engine::Component& owner, float delay, STB_Loader* loader, DecorLoad decorLoad);

  /// Loads the decoration scene the given way.
  static void LoadDecor(DecorLoad decorLoad);
  /// Fades into the storyboard scene.
  static void FadeToStoryboardScene();

 private:
  bool m_finished = false;
};

}  // namespace game
