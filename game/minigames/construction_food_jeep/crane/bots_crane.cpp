/*
 * Keeps a bot on its opening animation: Start remembers the name that is playing, and a Complete
 * handler asks for it again, looped, once a different animation has ended.
 */
#include "game/minigames/construction_food_jeep/crane/bots_crane.h"

#include "engine/core/game_object.h"
#include "engine/skeleton/animation_state.h"
#include "game/minigames/kit/deferred_animation.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(Bots_Crane);

void Bots_Crane::Reflect(engine::TypeBuilder<Bots_Crane>& /*t*/) {}

void Bots_Crane::Start() {
  m_SkeletonAnimation = gameObject()->GetComponent<engine::SkeletonAnimation>();
  if (!m_SkeletonAnimation) return;
  m_NameAnim = m_SkeletonAnimation->AnimationName();
  if (engine::AnimationState* state = m_SkeletonAnimation->state()) {
    state->Complete.Subscribe(this, [this](engine::TrackEntry&) {
      // Comparing the names keeps the looping first animation from being restarted at the end of
      // its own loops.
      if (!m_NameAnim.empty() && m_SkeletonAnimation->AnimationName() != m_NameAnim)
        ChangeAnimBotsName(m_NameAnim, true);
    });
  }
}

void Bots_Crane::ChangeAnimBotsName(const std::string& name, bool loop) {
  SetAnimationAtEndOfFrame(*this, m_SkeletonAnimation, name, loop);
}

}  // namespace game
