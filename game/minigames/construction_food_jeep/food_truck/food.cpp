/*
 * Plays the animations of one food, choosing them by p_type. Start marks the food as created once
 * its skeleton exists, and ChangeAnimWrong does nothing before that. The wrong animation queues
 * the wait behind itself, so no caller has to bring the food back to rest.
 */
#include "game/minigames/construction_food_jeep/food_truck/food.h"

#include <string>
#include <utility>

#include "engine/reflect/enum_info.h"
#include "engine/skeleton/animation_state.h"
#include "game/foundation/anim_collection_items.h"
#include "game/presentation/run_when_skeleton_created.h"
#include "game/presentation/skeleton_create_runtime_car.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(Food);

namespace {

struct FoodAnims {
  std::string wait;
  std::string wrong;
};

// Each kind has its own enum. Both arguments share the type E, so a wait and a wrong animation
// from different foods do not compile together.
template <typename E>
FoodAnims Anims(E wait, E wrong) {
  return {std::string(engine::EnumName(wait)), std::string(engine::EnumName(wrong))};
}

// The waiting and the wrong animation of each kind; empty for a kind
// outside the menu.
FoodAnims AnimsOf(FOOD_TYPE type) {
  using namespace AnimCollection;
  switch (type) {
    case FOOD_TYPE::HAMBURGER:
      return Anims(HAMBERGER::FoodTruck_Hamburger_Wait, HAMBERGER::FoodTruck_Hamburger_Wrong);
    case FOOD_TYPE::XUCXICH:
      return Anims(XUCXICH::FoodTruck_XucXich_Wait, XUCXICH::FoodTruck_XucXich_Wrong);
    case FOOD_TYPE::KEM:
      return Anims(KEM::FoodTruck_Kem_Wait, KEM::FoodTruck_Kem_Wrong);
    case FOOD_TYPE::KHOAI:
      return Anims(KHOAI::FoodTruck_Khoai_Wait, KHOAI::FoodTruck_Khoai_Wrong);
    case FOOD_TYPE::CHAINUOC:
      return Anims(CHAINUOC::FoodTruck_ChaiNuoc_Wait, CHAINUOC::FoodTruck_ChaiNuoc_Wrong);
    case FOOD_TYPE::COCA:
      return Anims(COCA::FoodTruck_Coca_Wait, COCA::FoodTruck_Coca_Wrong);
    // Empty names make both animation changes return without touching the skeleton.
    default:
      return {};
  }
}

}  // namespace

void Food::Reflect(engine::TypeBuilder<Food>& t) {
  t.Field("p_skeAnim", &Food::p_skeAnim, "the food's skeleton")
      .Field("p_skeletonRuntime", &Food::p_skeletonRuntime, "builds the skeleton at run time; optional")
      .Field("p_type", &Food::p_type, "which food")
      .Method("ChangeAnimWrong", &Food::ChangeAnimWrong)
      .Method("ChangeAnimWait", &Food::ChangeAnimWait)
      .Method("PauseAnim", &Food::PauseAnim);
}

void Food::Start() {
  // The callback may come after Start has returned, so the food is checked again before the flag
  // is set.
  RunWhenSkeletonCreated(*this, p_skeletonRuntime.get(), [self = engine::Ref<Food>(this)] {
    if (self) self->m_isCreated = true;
  });
}

void Food::ChangeAnimWrong() {
  const FoodAnims anims = AnimsOf(p_type);
  engine::AnimationState* state = p_skeAnim ? p_skeAnim->state() : nullptr;
  // Also needs m_isCreated, which ChangeAnimWait does not ask for.
  if (!m_isCreated || anims.wrong.empty() || state == nullptr) return;
  state->SetAnimation(0, anims.wrong, true);
  // The wrong animation loops, so it is the one second delay that ends it, whatever its own
  // length.
  state->AddAnimation(0, anims.wait, true, kWrongSeconds);
}

void Food::ChangeAnimWait() {
  const FoodAnims anims = AnimsOf(p_type);
  engine::AnimationState* state = p_skeAnim ? p_skeAnim->state() : nullptr;
  if (anims.wait.empty() || state == nullptr) return;
  state->SetAnimation(0, anims.wait, true);
}

void Food::PauseAnim() {
  // Stops time for the whole state. Neither animation change here sets timeScale back, so a later
  // change stays frozen too.
  if (engine::AnimationState* state = p_skeAnim ? p_skeAnim->state() : nullptr) state->timeScale = 0.0f;
}

}  // namespace game
