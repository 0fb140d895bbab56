/*
 * Wraps a skeleton so that callers can start an animation on track 0, read its name and react to
 * its completion. Calls on an object without a skeleton or state do nothing or give an empty name.
 */
#include "game/minigames/construction_food_jeep/excavator/excavator.h"

#include "engine/skeleton/animation_state.h"
#include "game/minigames/kit/movement.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(Excavator);

void Excavator::Reflect(engine::TypeBuilder<Excavator>& t) {
  t.Field("p_skeAnim", &Excavator::p_skeAnim, "its skeleton")
      .Field("p_movement", &Excavator::p_movement, "drives it; may be empty");
}

void Excavator::ChangeAnim(const std::string& animName, bool loop) {
  if (!p_skeAnim || p_skeAnim->state() == nullptr) return;
  // The time scale is set back to 1 with each new animation, so a skeleton that was slowed or
  // stopped moves again.
  p_skeAnim->state()->SetAnimation(0, animName, loop);
  p_skeAnim->timeScale = 1.0f;
}

void Excavator::SetEventOnCompelete(std::function<void()> funtion) {
  // An empty function is refused here, since calling it at the next completion would throw.
  if (!p_skeAnim || p_skeAnim->state() == nullptr || !funtion) return;
  p_skeAnim->state()->Complete.Subscribe(this,
                                         [funtion = std::move(funtion)](engine::TrackEntry&) { funtion(); });
}

std::string Excavator::CurrentAnimation() const {
  if (!p_skeAnim || p_skeAnim->state() == nullptr) return {};
  auto entry = p_skeAnim->state()->GetCurrent(0);
  return entry ? entry->animationName() : std::string();
}

}  // namespace game
