/*
 * Switches on a wheel's mud effect when the wheel's trigger meets a collider whose object bears
 * the deep mud name.
 */
#include "game/minigames/construction_food_jeep/jeep/trigger_wheel_jeep.h"

#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(TriggerWheelJeep);

void TriggerWheelJeep::Reflect(engine::TypeBuilder<TriggerWheelJeep>& t) {
  t.Field("p_effectMireObject", &TriggerWheelJeep::p_effectMireObject, "mud effect shown on the wheel");
}

void TriggerWheelJeep::OnTriggerEnter2D(engine::Collider2D* other) {
  // The match is on the exact object name, so renaming the mud objects in the scene silently turns
  // the effect off.
  if (other == nullptr || other->gameObject()->name() != kMireName) return;
  engine::LogInfo("Jeep wheel '{}' entered deep mud", gameObject()->name());
  if (p_effectMireObject) p_effectMireObject->SetActive(true);
}

}  // namespace game
