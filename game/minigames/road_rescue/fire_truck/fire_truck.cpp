/*
 * Turns one balcony into a timed spray: SetAnimWatering raises the manager's IsWatering, plays the
 * truck and the hose, and books two delayed calls measured from the length of the hose animation.
 * The first runs Rescue on the occupant; the second hides the splash and calls OnWateringEnd,
 * which lowers the flag and asks for the win check. The hose methods work on m_SkeVoiNuoc, which
 * FindVoiNuoc sets, so that call comes before them.
 */
#include "game/minigames/road_rescue/fire_truck/fire_truck.h"

#include "engine/skeleton/animation.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "game/foundation/anim_collection.h"
#include "game/foundation/game_utils.h"
#include "game/minigames/road_rescue/balcony/balcony.h"
#include "game/minigames/road_rescue/fire_truck/character_fire_truck.h"
#include "game/minigames/road_rescue/fire_truck/minigame_fire_truck.h"

namespace game {

namespace {
void Play(engine::SkeletonComponent* skeleton, const std::string& name, bool loop) {
  if (skeleton == nullptr) return;
  engine::AnimationState* state = skeleton->state();
  if (state == nullptr) return;
  // A state left slowed or stopped would otherwise play the new animation at that rate.
  state->timeScale = 1.0f;
  state->SetAnimation(0, name, loop);
}
}  // namespace

PIMBLE_REGISTER_COMPONENT(FireTruck);

void FireTruck::Reflect(engine::TypeBuilder<FireTruck>& t) {
  t.Field("p_skeAnim", &FireTruck::p_skeAnim, "the truck; the own object's when unset")
      .Field("p_voiNuocs", &FireTruck::p_voiNuocs, "the hoses, entry id - 1 for balcony id")
      .Method("OnWateringEnd", &FireTruck::OnWateringEnd);
}

std::string FireTruck::SprayAnim(int id) { return "Phunnuoc_" + std::to_string(id); }

void FireTruck::ChangeAnimCar(const std::string& name, bool loop) {
  if (!p_skeAnim) p_skeAnim = gameObject()->GetComponent<engine::SkeletonComponent>();
  Play(p_skeAnim.get(), name, loop);
}

void FireTruck::ChangeAnimVoiNuoc(const std::string& name, bool loop) {
  Play(m_SkeVoiNuoc.get(), name, loop);
}

engine::GameObject* FireTruck::FindVoiNuoc(int id) {
  // Ids count from 1, the list from 0: id 3 takes entry 2. With 5 hoses in the list, id 6 is
  // unusable although kHoseCount is 8.
  const bool usable = id >= 1 && id <= kHoseCount && id <= static_cast<int>(p_voiNuocs.size());
  engine::GameObject* current = usable ? p_voiNuocs[static_cast<std::size_t>(id - 1)].get() : nullptr;
  for (const engine::Ref<engine::GameObject>& hose : p_voiNuocs) {
    if (hose) hose->SetActive(hose.get() == current);
  }
  // Cleared for an unusable id, or later calls would still act on the previous hose.
  m_SkeVoiNuoc = current != nullptr ? current->GetComponent<engine::SkeletonComponent>() : nullptr;
  return current;
}

float FireTruck::SprayDuration(const std::string& name) const {
  if (!m_SkeVoiNuoc || !m_SkeVoiNuoc->SkeletonDataAssetRef()) return 0.0f;
  const auto data = m_SkeVoiNuoc->SkeletonDataAssetRef()->GetSkeletonData();
  const engine::Animation* animation = data ? data->FindAnimation(name) : nullptr;
  return animation != nullptr ? animation->duration : 0.0f;
}

void FireTruck::SetAnimWatering(Balcony& balcony) {
  MinigameFireTruck* manager = MinigameFireTruck::Instance();
  if (manager != nullptr) manager->IsWatering = true;
  const int id = balcony.p_balconyId;
  float seconds = 0.0f;
  ChangeAnimCar(std::string(engine::EnumName(AnimCollection::FIRE_TRUCK::Xe_Phun_Nuoc)), false);
  if (FindVoiNuoc(id) != nullptr) {
    const std::string spray = SprayAnim(id);
    seconds = SprayDuration(spray);
    ChangeAnimVoiNuoc(spray, false);
  }
  if (balcony.p_cucNuoc) balcony.p_cucNuoc->SetActive(true);
  if (balcony.p_charType == CHAR_TYPE::PIMBLE && balcony.Character() != nullptr) {
    if (auto* character = balcony.Character()->GetComponent<CharacterFireTruck>())
      character->PrepareSubChar();
  }
  // The balcony may be gone when the delays run out; the reference tells.
  engine::Ref<Balcony> target(&balcony);
  // A spray of 2 seconds rescues at 1.8 and ends at 2.0. With no hose both delays are 0.
  GameUtils::DelayCallBack(*this, kReactionShare * seconds, [this, target] {
    if (target) Rescue(*target);
  });
  GameUtils::DelayCallBack(*this, seconds, [this, target] {
    if (target && target->p_cucNuoc) target->p_cucNuoc->SetActive(false);
    // Outside the test on the balcony, so that IsWatering is lowered even when the balcony no
    // longer exists.
    OnWateringEnd();
  });
}

void FireTruck::Rescue(Balcony& balcony) {
  engine::GameObject* occupant = balcony.Character();
  if (occupant == nullptr) return;
  // A fire is itself the occupant and just goes out; a character stays, reacts and loses its own
  // fire.
  if (balcony.p_charType == CHAR_TYPE::FIRE) {
    occupant->SetActive(false);
    return;
  }
  auto* character = occupant->GetComponent<CharacterFireTruck>();
  if (character == nullptr) return;
  character->SetAnimAfterWatering();
  if (character->p_fireObject) character->p_fireObject->SetActive(false);
}

void FireTruck::OnWateringEnd() {
  MinigameFireTruck* manager = MinigameFireTruck::Instance();
  if (manager == nullptr) return;
  // Lowered first, so CheckFinish runs with the spray already over.
  manager->IsWatering = false;
  manager->CheckFinish();
}

}  // namespace game
