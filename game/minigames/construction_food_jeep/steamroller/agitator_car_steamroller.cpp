/*
 * Runs the mixer truck from its pouring to its exit. ChangeAnim puts the truck on show with an
 * animation and its sounds; when the pouring animation completes, the handler set up in Start
 * calls MoveAgitatorCar, which swaps in the substitute and drives away. The end of that move calls
 * SetActiveCar, which switches the whole object off.
 */
#include "game/minigames/construction_food_jeep/steamroller/agitator_car_steamroller.h"

#include "engine/core/transform.h"
#include "engine/skeleton/animation_state.h"
#include "engine/tween/transform_tweens.h"
#include "game/foundation/anim_collection.h"
#include "game/foundation/game_utils.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(AgitatorCar_Steamroller);

void AgitatorCar_Steamroller::Reflect(engine::TypeBuilder<AgitatorCar_Steamroller>& t) {
  t.Field("p_subAgitator", &AgitatorCar_Steamroller::p_subAgitator, "the driving substitute")
      .Field("p_PositionP6", &AgitatorCar_Steamroller::p_PositionP6, "x the truck drives to")
      .Field("p_soundEngine", &AgitatorCar_Steamroller::p_soundEngine, "its engine; may be empty")
      .Method("MoveAgitatorCar", &AgitatorCar_Steamroller::MoveAgitatorCar)
      .Method("SetActiveCar", &AgitatorCar_Steamroller::SetActiveCar)
      .Method("PlaySoundEngine", &AgitatorCar_Steamroller::PlaySoundEngine);
}

void AgitatorCar_Steamroller::Awake() {
  m_SkeletoneAnimationCar = gameObject()->GetComponent<engine::SkeletonAnimation>();
  m_PlayAudioCar = gameObject()->GetComponent<PlayAudioCar>();
}

void AgitatorCar_Steamroller::Start() {
  engine::AnimationState* state = m_SkeletoneAnimationCar ? m_SkeletoneAnimationCar->state() : nullptr;
  if (state == nullptr) return;
  state->Complete.Subscribe(this, [this](engine::TrackEntry&) {
    // Completion is reported for other animations too; only the end of the pouring may send the
    // truck off.
    if (m_SkeletoneAnimationCar->AnimationName() == engine::EnumName(AnimCollection::AGITATOR::DoXiMang))
      MoveAgitatorCar();
  });
}

// Switches the skeleton and its renderer but leaves the object active, because MoveAgitatorCar
// still has to move it after hiding the truck.
void AgitatorCar_Steamroller::ShowTruck(bool shown) {
  if (!m_SkeletoneAnimationCar) return;
  m_SkeletoneAnimationCar->set_enabled(shown);
  m_SkeletoneAnimationCar->renderer().enabled = shown;
}

// The name is copied into the callback, which runs after the caller's string may be gone. The
// callback shows the truck and hides the substitute together, undoing the swap made by
// MoveAgitatorCar. On an inactive object nothing is scheduled.
void AgitatorCar_Steamroller::ChangeAnim(const std::string& name, bool loop) {
  if (!gameObject()->activeInHierarchy()) return;
  GameUtils::DelayOneFrameCallback(*this, [this, name, loop] {
    ShowTruck(true);
    if (engine::AnimationState* state = m_SkeletoneAnimationCar ? m_SkeletoneAnimationCar->state() : nullptr)
      state->SetAnimation(0, name, loop);
    if (p_subAgitator) p_subAgitator->SetActive(false);
    if (m_PlayAudioCar) m_PlayAudioCar->Play(PlayAudioCar::kCodeMove, CAR_TYPE::AGITATOR_TRUCK);
    PlaySoundEngine();
  });
}

void AgitatorCar_Steamroller::MoveAgitatorCar() {
  // Without a target the method leaves before the swap, so the truck stays visible where it
  // stands.
  if (!p_PositionP6) return;
  if (p_subAgitator) p_subAgitator->SetActive(true);
  ShowTruck(false);
  // Only x is tweened, so the height of P6 has no effect on the drive.
  engine::tween::MoveX(transform(), p_PositionP6->transform()->position().x, kLeaveSeconds)
      .OnComplete([this] { SetActiveCar(); }, this);
}

void AgitatorCar_Steamroller::SetActiveCar() {
  if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void AgitatorCar_Steamroller::PlaySoundEngine() {
  if (p_soundEngine) PlayAudioCar::PlaySound(p_soundEngine.get(), false);
}

}  // namespace game
