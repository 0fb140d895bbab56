// DecorManager's part buttons and their frame-by-frame effects: the fly-in
// from a button, the pop in place and the fly-back to a button.

#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/reflect/enum_info.h"
#include "game/decoration/character_decor.h"
#include "game/decoration/decor_manager.h"
#include "game/decoration/save_car_decor.h"
#include "game/foundation/anim_collection.h"
#include "game/presentation/play_audio_car.h"
#include "game/presentation/skeleton_create_runtime_car.h"

namespace game {

namespace {
/// Moves `from` toward `to` by at most `step`, landing on `to` exactly.
engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float step) {
  const engine::Vector3 delta = to - from;
  const float distance = delta.Length();
  // Returning `to` itself rather than a computed point lets the callers detect arrival by exact
  // comparison. The zero test also guards the division below when step is negative.
  if (distance <= step || distance == 0.0f) return to;
  return from + delta * (step / distance);
}

/// The share of `part` in `total`; a zero total counts as the whole way.
float Share(float part, float total) { return total > 0.0f ? part / total : 1.0f; }
}  // namespace

// Puts both animation tracks and the tap count back to idle. p_IsSave goes to true, which refuses
// a save: SaveCar proceeds only while it is false, and it turns false when a pop ends or the
// animated part is gone.
void DecorManager::ResetEffects() {
  m_IsMovePartCarEnlargement = false;
  m_IsEnlargementPartCar = false;
  m_IsMovePartCarAbatement = false;
  m_TimeScale = 0.0f;
  m_StepScale = 0.0f;
  m_IsClickBtnwheel = false;
  m_IsClickBody = false;
  m_IsClickPart = false;
  p_CountClick = 0;
  p_IsSave = true;
  m_ScaleEnlargement = engine::Vector3::One();
  m_ScaleAbatement = engine::Vector3::One();
}

// Counts a category on its first tap only; the wheel, upper/under and body pairs have one flag
// each, so p_CountClick reaches 3 once all of them were used. Taps during a fly-in or pop do not
// count, so this has to run before OnClickBtnDecor raises those flags.
void DecorManager::CountCategory(bool& used) {
  if (m_IsMovePartCarEnlargement || m_IsEnlargementPartCar || used) return;
  used = true;
  ++p_CountClick;
}

// FinishAbatement comes first because the part to show may still be flying back to its button. Its
// current position is about to be read as the fly-in's destination, so it must be back at its
// resting place by then.
void DecorManager::OnClickButton1() {
  FinishAbatement();
  CountCategory(m_IsClickBtnwheel);
  OnClickBtnDecor(p_Wheel.get(), p_Wheel2.get(), 0, 1);
}

void DecorManager::OnClickButton2() {
  FinishAbatement();
  CountCategory(m_IsClickBtnwheel);
  OnClickBtnDecor(p_Wheel2.get(), p_Wheel.get(), 1, 0);
}

void DecorManager::OnClickButton3() {
  FinishAbatement();
  CountCategory(m_IsClickBody);
  OnClickBtnDecor(p_UpperAndUnder1.get(), p_UpperAndUnder2.get(), 2, 3);
}

void DecorManager::OnClickButton4() {
  FinishAbatement();
  CountCategory(m_IsClickBody);
  OnClickBtnDecor(p_UpperAndUnder2.get(), p_UpperAndUnder1.get(), 3, 2);
}

// The second body goes with button slot 4 and the first with slot 5, the reverse of the order in
// the wheel pair.
void DecorManager::OnClickButton5() {
  FinishAbatement();
  CountCategory(m_IsClickPart);
  OnClickBtnDecor(p_VehicleBody2.get(), p_VehicleBody.get(), 4, 5);
}

void DecorManager::OnClickButton6() {
  FinishAbatement();
  CountCategory(m_IsClickPart);
  OnClickBtnDecor(p_VehicleBody.get(), p_VehicleBody2.get(), 5, 4);
}

// Reacts once, on the tap that finds the count at exactly 3. The count moves to 4 before the
// lookups, so a missing skeleton or character uses up the cheer, while SaveCar's test for at least
// 3 still holds.
void DecorManager::Cheer() {
  if (p_CountClick != 3) return;
  p_CountClick = 4;
  SkeletonCreateRuntimeCar* skeleton = m_SkeletonPimble.get();
  if (skeleton == nullptr) return;
  const CharacterDecor* character = skeleton->gameObject()->GetComponent<CharacterDecor>();
  if (character == nullptr) return;
  std::string name;
  switch (character->p_character) {
    case CHARACTER_ENUM::OLKA:
      name = engine::EnumName(AnimCollection::OLKA_DECOR::Decor_Car_Fun);
      break;
    case CHARACTER_ENUM::MIREL:
      name = engine::EnumName(AnimCollection::MIREL_DECOR::Decor_Car_Fun);
      break;
    case CHARACTER_ENUM::TANSU:
      name = engine::EnumName(AnimCollection::TANSU_DECOR::Decor_Car_Fun);
      break;
    case CHARACTER_ENUM::DREK:
      name = engine::EnumName(AnimCollection::DREK_DECOR::Decor_Car_Fun);
      break;
    case CHARACTER_ENUM::NUVIK:
      name = engine::EnumName(AnimCollection::NUVIK_DECOR::Decor_Mini_Fun);
      break;
    default:
      return;
  }
  skeleton->ChangeAnimation(name, true, false, false);
}

// On false, for an index out of range or an empty slot, `position` is left untouched.
bool DecorManager::ButtonPosition(int index, engine::Vector3& position) const {
  if (index < 0 || static_cast<std::size_t>(index) >= p_BtnDecor.size()) return false;
  const engine::GameObject* button = p_BtnDecor[static_cast<std::size_t>(index)].get();
  if (button == nullptr) return false;
  position = button->transform()->position();
  return true;
}

// Swaps one part of a pair for the other. With p_Making1 the new part flies in from its button
// while the old one flies back; otherwise the new part pops in place and the old one disappears at
// once.
void DecorManager::OnClickBtnDecor(engine::GameObject* shown, engine::GameObject* hidden, int shownButton,
                                   int hiddenButton) {
  Cheer();
  // Blocks saving until the effect ends; UpdatePop clears it. A tap ignored below because an
  // effect is running relies on that running effect to do so.
  p_IsSave = true;
  if (SaveCarDecor::ST_IsSnapshot()) return;
  TestCarActive();
  if (shown == nullptr || hidden == nullptr) return;
  if (!p_Making1) {
    if (m_IsEnlargementPartCar) return;
    EffectDecorCarEnlargement2(shown);
    hidden->SetActive(false);
    return;
  }
  if (m_IsMovePartCarEnlargement || m_IsEnlargementPartCar) return;
  if (p_AudioDecorCar) PlayAudioCar::PlaySound(p_AudioDecorCar.get(), false);
  engine::Vector3 button;
  if (ButtonPosition(shownButton, button)) {
    // A part already in place only pops, since flying it in again would make it jump to the button
    // first.
    if (shown->activeSelf()) {
      EffectDecorCarEnlargement2(shown);
    } else {
      // The current position is passed as the destination, so it has to be read before the call
      // moves the part to the button.
      EffectDecorCarEnlargement(shown, button, shown->transform()->position());
    }
  }
  // The way back has its own part reference and flags, so it can run alongside the fly-in of the
  // other part.
  if (ButtonPosition(hiddenButton, button) && !m_IsMovePartCarAbatement && hidden->activeSelf()) {
    EffectDecorCarAbatement(hidden, hidden->transform()->position(), button);
  }
}

void DecorManager::TestCarActive() {
  if (m_CarSample && m_CarSample->activeSelf()) m_CarSample->SetActive(false);
}

void DecorManager::EffectDecorCarEnlargement(engine::GameObject* obj, engine::Vector3 from,
                                             engine::Vector3 to) {
  if (obj == nullptr) return;
  m_PartCar = engine::Ref<engine::GameObject>(obj);
  m_FromEnlargement = from;
  m_ToEnlargement = to;
  m_DistanceEnlargement = engine::Vector3::Distance(from, to);
  obj->transform()->set_position(from);
  // Taken before UpdateEnlargement starts shrinking the part, because this is the size the flight
  // and the pop must return to.
  m_ScaleEnlargement = obj->transform()->localScale();
  obj->SetActive(true);
  m_IsMovePartCarEnlargement = true;
}

void DecorManager::EffectDecorCarEnlargement2(engine::GameObject* obj) {
  if (obj == nullptr) return;
  StartPop(obj, obj->transform()->localScale());
}

// The start scale is a parameter because a part that has just landed may carry a slightly rounded
// scale. Both counters must restart at zero: a leftover m_TimeScale would make UpdatePop skip the
// growing phase.
void DecorManager::StartPop(engine::GameObject* obj, engine::Vector3 startScale) {
  m_PartCar = engine::Ref<engine::GameObject>(obj);
  m_TimeScale = 0.0f;
  m_StepScale = 0.0f;
  m_ScaleEnlargement = startScale;
  obj->SetActive(true);
  m_IsEnlargementPartCar = true;
}

void DecorManager::EffectDecorCarAbatement(engine::GameObject* obj, engine::Vector3 from,
                                           engine::Vector3 to) {
  if (obj == nullptr) return;
  m_PartCarAbatement = engine::Ref<engine::GameObject>(obj);
  m_FromAbatement = from;
  m_ToAbatement = to;
  m_DistanceAbatement = engine::Vector3::Distance(from, to);
  m_ScaleAbatement = obj->transform()->localScale();
  obj->transform()->set_position(from);
  m_IsMovePartCarAbatement = true;
}

// Ends a fly-back at once, whether it has arrived or is cut short by a new tap. The part is hidden
// before its resting position and scale are restored, so the next fly-in finds the right values.
// Does nothing when no flight is running.
void DecorManager::FinishAbatement() {
  if (!m_IsMovePartCarAbatement) return;
  m_IsMovePartCarAbatement = false;
  engine::GameObject* obj = m_PartCarAbatement.get();
  if (obj == nullptr) return;
  obj->SetActive(false);
  obj->transform()->set_position(m_FromAbatement);
  obj->transform()->set_localScale(m_ScaleAbatement);
}

void DecorManager::UpdateEnlargement(float dt) {
  // The fly-in flag stays set through the pop, so the second test is what keeps the flight still
  // until UpdatePop clears both.
  if (!m_IsMovePartCarEnlargement || m_IsEnlargementPartCar) return;
  engine::GameObject* obj = m_PartCar.get();
  if (obj == nullptr) {
    // The part vanished mid-flight: nothing is left to wait for.
    m_IsMovePartCarEnlargement = false;
    p_IsSave = false;
    return;
  }
  engine::Transform* t = obj->transform();
  const engine::Vector3 at =
      MoveTowards(t->position(), m_ToEnlargement, static_cast<float>(p_SpeedMovePartCarEffect) * dt);
  t->set_position(at);
  // Size follows the distance covered: 4 units into a flight of 10 the share is 0.4, so a start
  // scale of 0.5 shows as 0.2. A flight of zero length gets full size at once.
  const float share = Share(engine::Vector3::Distance(m_FromEnlargement, at), m_DistanceEnlargement);
  t->set_localScale({m_ScaleEnlargement.x * share, m_ScaleEnlargement.y * share, 1.0f});
  if (at == m_ToEnlargement) StartPop(obj, m_ScaleEnlargement);
}

// Grows the part a little, then shrinks it back to m_ScaleEnlargement, with m_TimeScale deciding
// the phase. Also serves as the end of a fly-in, so it clears that flag too.
void DecorManager::UpdatePop(float dt) {
  if (!m_IsEnlargementPartCar) return;
  engine::GameObject* obj = m_PartCar.get();
  if (obj == nullptr) {
    m_IsEnlargementPartCar = false;
    m_IsMovePartCarEnlargement = false;
    p_IsSave = false;
    return;
  }
  engine::Transform* t = obj->transform();
  if (m_TimeScale < p_SpeedScaleEffect) {
    // Adds half a unit of scale per second, so a limit of 0.1 is reached after about 0.2 seconds.
    m_TimeScale += dt * 0.5f;
    t->set_localScale({m_ScaleEnlargement.x + m_TimeScale, m_ScaleEnlargement.y + m_TimeScale, 1.0f});
    return;
  }
  // The step itself grows and is subtracted whole each frame, so the shrink speeds up. With dt at
  // 0.02 the steps are 0.0002, 0.0004, 0.0006 and so on.
  m_StepScale += dt * 0.01f;
  const engine::Vector3 scale = t->localScale();
  if (scale.x > m_ScaleEnlargement.x) {
    t->set_localScale({scale.x - m_StepScale, scale.y - m_StepScale, 1.0f});
    return;
  }
  m_IsEnlargementPartCar = false;
  m_IsMovePartCarEnlargement = false;
  m_TimeScale = 0.0f;
  m_StepScale = 0.0f;
  p_IsSave = false;
  // The last step can undershoot and the phases force z to 1, so the stored scale is put back
  // exactly.
  t->set_localScale(m_ScaleEnlargement);
}

void DecorManager::UpdateAbatement(float dt) {
  if (!m_IsMovePartCarAbatement) return;
  engine::GameObject* obj = m_PartCarAbatement.get();
  if (obj == nullptr) {
    m_IsMovePartCarAbatement = false;
    return;
  }
  engine::Transform* t = obj->transform();
  const engine::Vector3 at =
      MoveTowards(t->position(), m_ToAbatement, static_cast<float>(p_SpeedMovePartCarEffect) * dt);
  t->set_position(at);
  const float remaining = engine::Vector3::Distance(at, m_ToAbatement);
  // Share is not used here because it returns 1 for a zero length; a part with no way to go must
  // count as arrived, at size 0.
  const float share = m_DistanceAbatement > 0.0f ? remaining / m_DistanceAbatement : 0.0f;
  t->set_localScale({m_ScaleAbatement.x * share, m_ScaleAbatement.y * share, 1.0f});
  // The exact test works because MoveTowards lands on the target itself.
  if (remaining == 0.0f) FinishAbatement();
}

// The fly-in runs before the pop, so a part that lands starts popping in the same frame.
void DecorManager::Update() {
  const float dt = engine::Time::deltaTime();
  UpdateEnlargement(dt);
  UpdatePop(dt);
  UpdateAbatement(dt);
  SaveEditingPositions();
}

// Editing keys: Space records part positions into the selected texture set, and A records the
// p_PimbleDecor object's local position and scale.
void DecorManager::SaveEditingPositions() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Space)) {
    CarDecorTexture& set = SelectedTexture();
    set.p_ListPositionWheelPartCar.clear();
    for (const engine::Ref<engine::GameObject>* wheel : {&p_Wheel_1, &p_Wheel_2, &p_Wheel_3}) {
      // Missing wheels are skipped, so later entries move up, unlike the part list below, which
      // keeps its places.
      if (*wheel) set.p_ListPositionWheelPartCar.push_back((*wheel)->transform()->position());
    }
    const bool first = IsSavePositionPartCar1;
    std::vector<engine::Vector3>& own = first ? set.p_ListPositionPartCar1 : set.p_ListPositionPartCar2;
    std::vector<engine::Vector3>& other = first ? set.p_ListPositionPartCar2 : set.p_ListPositionPartCar1;
    own.clear();
    // Named arrays: a conditional between two braced lists would leave the
    // loop reading temporaries that have already died.
    const std::array<const engine::GameObject*, 4> set1{p_Wheel.get(), p_UpperPartCar.get(),
                                                        p_UnderPartCar.get(), p_VehicleBody.get()};
    const std::array<const engine::GameObject*, 4> set2{p_Wheel2.get(), p_UpperPartCar2.get(),
                                                        p_UnderPartCar2.get(), p_VehicleBody2.get()};
    for (const engine::GameObject* obj : first ? set1 : set2) {
      // A missing part is stored as a default vector to keep four entries in fixed order; index 3
      // is therefore the body, as the copy below expects.
      own.push_back(obj != nullptr ? obj->transform()->position() : engine::Vector3{});
    }
    if (Savebody1And2) {
      // The other list may never have been recorded, so it is padded before its index 3 is
      // written.
      if (other.size() < 4) other.resize(4);
      other[3] = own[3];
    }
    if (first) {
      engine::LogError("Save Position PartCar");
    } else {
      engine::LogError("Save Position PartCar 2");
    }
  }
  if (engine::Input::GetKeyDown(engine::KeyCode::A) && p_PimbleDecor) {
    CarDecorTexture& set = SelectedTexture();
    set.p_Pimblepos = p_PimbleDecor->transform()->localPosition();
    set.p_PimbleSc = p_PimbleDecor->transform()->localScale();
    engine::LogError("Save Pimble Decor");
  }
}

}  // namespace game
