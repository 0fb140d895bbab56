/*
 * Holds one shared runner that Install replaces; Deploy moves the action into it and returns its
 * answer, or drops the action unrun when none is installed.
 */
#include "game/foundation/scene_transition_seam.h"

#include <utility>

#include "engine/core/static_state.h"

namespace game {
namespace {
engine::Static<SceneTransitionSeam::Runner> g_runner{};
}

void SceneTransitionSeam::Install(Runner runner) { g_runner = std::move(runner); }

bool SceneTransitionSeam::Deploy(std::function<void()> action, ENumCollection::SceneTransitionType type) {
  const Runner& runner = g_runner.get();
  if (!runner) return false;
  return runner(std::move(action), type);
}

}  // namespace game
