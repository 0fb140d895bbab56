/*
 * Drives a vehicle figure's skeleton animation, visibility and effects, and sets it moving off the
 * panel. The animation setters all go through ChangeAnim, which drops a request made before the
 * skeleton exists, so with a run-time builder Start waits for its finish event before it asks for
 * the idle loop. The choice panel hides figures while dealing them, and on a tap combines the fun
 * loop with ShowEffect or the run loop with DriveOff.
 */
#include "game/journey/car_truck.h"

#include <nlohmann/json.hpp>

#include "engine/skeleton/animation_state.h"
#include "game/foundation/game_utils.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(CarTruck);

namespace {
constexpr const char* kIdle = "Idle";
constexpr const char* kRun = "Run";
constexpr const char* kFun = "Fun";
}  // namespace

void CarTruck::Reflect(engine::TypeBuilder<CarTruck>& t) {
  t.Base<CarType>()
      .Field("p_skeAnim", &CarTruck::p_skeAnim, "the vehicle's skeleton")
      .Field("p_skeletonRuntime", &CarTruck::p_skeletonRuntime,
             "run-time builder of the skeleton; may be empty")
      .Field("p_effects", &CarTruck::p_effects, "effects shown on a right pick")
      .Method("SetAnimIdle", &CarTruck::SetAnimIdle)
      .Method("SetAnimRun", &CarTruck::SetAnimRun)
      .Method("SetAnimFun", &CarTruck::SetAnimFun)
      .Method("ShowCar", &CarTruck::ShowCar)
      .Method("HideCar", &CarTruck::HideCar);
}

void CarTruck::Start() {
  if (p_skeletonRuntime) {
    if (p_skeletonRuntime->IsCreated()) {
      SetAnimIdle();
    } else {
      m_builtToken = p_skeletonRuntime->OnFinish.Subscribe(this, [this] { SetAnimIdle(); });
    }
  }
  HideEffect();
}

void CarTruck::OnDestroy() {
  // Zero means Start never subscribed; otherwise the callback, which captures this, must not
  // outlive the figure.
  if (p_skeletonRuntime && m_builtToken != 0) p_skeletonRuntime->OnFinish.Unsubscribe(m_builtToken);
}

void CarTruck::SetAnimIdle() { ChangeAnim(kIdle, true); }
void CarTruck::SetAnimRun() { ChangeAnim(kRun, true); }
void CarTruck::SetAnimFun() { ChangeAnim(kFun, true); }

void CarTruck::ChangeAnim(const std::string& name, bool loop) {
  // With a builder only its IsCreated counts, whether or not p_skeAnim is set yet; without one a
  // set p_skeAnim is enough.
  const bool ready = p_skeletonRuntime ? p_skeletonRuntime->IsCreated() : static_cast<bool>(p_skeAnim);
  if (!ready || !p_skeAnim) return;
  if (engine::AnimationState* state = p_skeAnim->state()) state->SetAnimation(0, name, loop);
}

void CarTruck::ShowCar() {
  gameObject()->SetActive(true);
  if (p_skeAnim) p_skeAnim->gameObject()->SetActive(true);
}

void CarTruck::HideCar() {
  gameObject()->SetActive(false);
  if (p_skeAnim) p_skeAnim->gameObject()->SetActive(false);
}

void CarTruck::ShowEffect() { GameUtils::ActiveAll(p_effects); }
void CarTruck::HideEffect() { GameUtils::DeactiveAll(p_effects); }

void CarTruck::DriveOff() {
  // The figure's mover drifts it away once its auto mode is on. The mover
  // is found by its scene-data name and switched through its field, so a
  // figure without one simply stays where it is until it is hidden.
  for (const auto& component : gameObject()->components()) {
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().FindFor(*component);
    if (info == nullptr || info->name != "Movement") continue;
    if (const engine::FieldInfo* field = info->FindField("p_autoMode")) {
      engine::ReadContext context;
      // Writing through the field's reader needs no include of the mover's type, but after a
      // rename of the type or field this would do nothing, without an error.
      field->read(*component, nlohmann::json(true), context);
    }
  }
}

}  // namespace game
