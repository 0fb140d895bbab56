#pragma once

// The one place where foundation code asks the transition overlay to cover
// a scene change. The overlay lives in the presentation layer, which builds
// on this one, so it installs itself here instead of being called directly.

#include <functional>

#include "game/foundation/framework_enums.h"

namespace game {

class SceneTransitionSeam {
 public:
  /// Covers the screen with the overlay of `type`, then runs `action`.
  /// Answers false when no overlay could be built (the action did not and
  /// will not run); true when the overlay took the request, including a
  /// request it ignores because a transition is already running.
  using Runner = std::function<bool(std::function<void()> action, ENumCollection::SceneTransitionType type)>;

  /// Called by the overlay; an empty runner uninstalls it.
  static void Install(Runner runner);
  /// Hands the action to the installed overlay; false when there is none
  /// or it could not be built.
  static bool Deploy(std::function<void()> action, ENumCollection::SceneTransitionType type);
};

}  // namespace game
