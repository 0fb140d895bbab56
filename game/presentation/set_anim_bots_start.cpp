/*
 * Draws one entry of the list in Start and passes it to ChangeAnimBots, which leaves the actual
 * switch to a delayed callback.
 */
#include "game/presentation/set_anim_bots_start.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/skeleton/animation_state.h"
#include "game/foundation/game_utils.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(SetAnimBotsStart);

void SetAnimBotsStart::Start() {
  m_SkeletonAnimationBot = gameObject()->GetComponent<engine::SkeletonAnimation>();
  // Nothing to draw from: the figure keeps what it plays.
  if (p_listAnim.empty()) return;
  m_IndexAnim = engine::Random::Range(0, static_cast<int>(p_listAnim.size()));
  ChangeAnimBots(p_listAnim[static_cast<std::size_t>(m_IndexAnim)], true);
}

void SetAnimBotsStart::ChangeAnimBots(const std::string& _name, bool _Loop) {
  // The callback holds its own copies of the reference, name and flag, and tests the reference and
  // the animation state when it runs, because either may be gone by then.
  engine::Ref<engine::SkeletonAnimation> skeleton = m_SkeletonAnimationBot;
  GameUtils::DelayOneFrameCallback(*this, [skeleton, _name, _Loop] {
    if (skeleton && skeleton->state() != nullptr) skeleton->state()->SetAnimation(0, _name, _Loop);
  });
}

}  // namespace game
