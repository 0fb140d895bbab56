/*
 * Turns a tap on an item into a lift by the crane. The item reads the crane's static state, hands
 * it the lift animation and itself as the load, and then refuses further taps. CraneCar reacts
 * when that animation completes, so p_ID must match the stop the crane is waiting at.
 */
#include "game/minigames/construction_food_jeep/crane/character_crane.h"

#include "engine/physics/collider_2d.h"
#include "engine/skeleton/animation_state.h"
#include "game/foundation/game_utils.h"
#include "game/minigames/construction_food_jeep/crane/crane_car.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(Character_Crane);

void Character_Crane::Reflect(engine::TypeBuilder<Character_Crane>& t) {
  t.Field("p_CraneCar", &Character_Crane::p_CraneCar, "the object carrying the CraneCar")
      .Field("p_AnimCraneWithCharacter", &Character_Crane::p_AnimCraneWithCharacter,
             "this item's lift animation")
      .Field("bellRing", &Character_Crane::bellRing, "the bell's ring; may be empty")
      .Field("p_ID", &Character_Crane::p_ID, "the stop where the item stands: 1, 3 or 5")
      .Field("p_soundsHolder", &Character_Crane::p_soundsHolder, "voices; may be empty")
      .Method("StopSound", &Character_Crane::StopSound);
}

// Item stops have odd indices: 0 gives 1, 1 gives 3 and 2 gives 2 * 2 + 1 = 5, while 7 or -1 falls
// back to 1.
void Character_Crane::Set_IDItem(int id) { p_ID = id >= 0 && id <= 2 ? 2 * id + 1 : ID_1; }

void Character_Crane::StopSound() {
  if (p_soundsHolder) p_soundsHolder->Stop();
}

void Character_Crane::Start() {
  m_IsClick = true;
  m_skeAnim = gameObject()->GetComponent<engine::SkeletonAnimation>();
  engine::AnimationState* state = m_skeAnim ? m_skeAnim->state() : nullptr;
  if (state == nullptr) return;
  state->Start.Subscribe(this, [this](engine::TrackEntry&) {
    if (p_soundsHolder &&
        m_skeAnim->AnimationName() == engine::EnumName(AnimCollection::MIREL::Mir_Faint_Fun))
      p_soundsHolder->PlayDirectSound(std::string(kLaughClip), 1.0f, false, true, false);
  });
}

void Character_Crane::OnMouseDown() {
  // ST_TestSTop turns false when the crane reaches an unserved stop, so a tap during the drive
  // there is ignored.
  if (!m_IsClick || p_ID != CraneCar::ST_Index || CraneCar::ST_TestSTop || !p_CraneCar) return;
  CraneCar* crane = p_CraneCar->GetComponent<CraneCar>();
  if (crane == nullptr) return;
  crane->ChangeAnimCrane(std::string(engine::EnumName(p_AnimCraneWithCharacter)), false);
  crane->SetHoldingObject(gameObject());
  // Cleared after the CraneCar was found, so a tap that returns early does not use up the item.
  m_IsClick = false;
  GameUtils::DelayCallBack(*this, kBellRingDelay, [this] {
    if (bellRing) bellRing->set_sortingOrder(0);
  });
}

void Character_Crane::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other == nullptr || !gameObject()->activeInHierarchy()) return;
  const std::string& name = other->gameObject()->name();
  if (name == "P_0" || name == "P_1") gameObject()->SetActive(false);
}

}  // namespace game
