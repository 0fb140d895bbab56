/*
 * Checks the owner at the call but the skeleton only when the delayed step runs, since it may be
 * gone by then.
 */
#include "game/minigames/kit/deferred_animation.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/skeleton/animation_state.h"
#include "game/foundation/game_utils.h"

namespace game {

void SetAnimationAtEndOfFrame(engine::Component& owner, engine::Ref<engine::SkeletonAnimation> skeleton,
                              std::string name, bool loop, std::function<void()> after) {
  // Returning here drops the after callback as well, so callers cannot count on it running.
  if (!owner.gameObject()->activeInHierarchy()) return;
  GameUtils::DelayOneFrameCallback(
      owner, [skeleton = std::move(skeleton), name = std::move(name), loop, after = std::move(after)] {
        if (!skeleton) return;
        if (engine::AnimationState* state = skeleton->state()) state->SetAnimation(0, name, loop);
        if (after) after();
      });
}

}  // namespace game
