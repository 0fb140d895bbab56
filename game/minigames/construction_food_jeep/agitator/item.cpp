/*
 * Shows a wrong answer on a material's skeleton by looping one animation and queueing the idle
 * loop behind it.
 */
#include "game/minigames/construction_food_jeep/agitator/item.h"

#include "engine/reflect/enum_info.h"
#include "engine/skeleton/animation_state.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(Item);

void Item::Reflect(engine::TypeBuilder<Item>& t) {
  t.Field("p_skeAnim", &Item::p_skeAnim, "the material's skeleton")
      .Field("p_type", &Item::p_type, "which material");
}

void Item::SetAnimWrong() {
  if (engine::EnumName(p_type).empty() || !p_skeAnim || p_skeAnim->state() == nullptr) return;
  engine::AnimationState* state = p_skeAnim->state();
  state->SetAnimation(0, "Wrong", true);
  // The delay decides when "Idle" takes over, as a looped animation has no last pass.
  state->AddAnimation(0, "Idle", true, kWrongSeconds);
}

}  // namespace game
