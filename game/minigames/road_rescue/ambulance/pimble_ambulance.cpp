/*
 * Turns presses on a figure into a scale-away or a drag, chosen by the stage number p_IsItem that
 * MoveBG_Ambulance holds. OnMouseDown copies that number into m_IsItem, Update acts on the copy,
 * and OnMouseUp refreshes it before judging the drop. Stage 1 clears the road's shared stop flag.
 * Stage 2 needs AmbulanceCar's p_TestAnimAmbulance2 for both grab and release, and an accepted
 * drop parents the figure to the slot and starts the car's next animation.
 */
#include "game/minigames/road_rescue/ambulance/pimble_ambulance.h"

#include "engine/core/static_state.h"
#include "engine/core/transform.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/track_entry.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/foundation/anim_collection.h"
#include "game/foundation/utilities.h"
#include "game/minigames/road_rescue/ambulance/ambulance_car.h"
#include "game/minigames/road_rescue/two_tile_road/drop_drag.h"
#include "game/minigames/road_rescue/two_tile_road/move_bg_ambulance.h"

namespace game {

namespace {
engine::Static<bool> g_isClick{false};

// Resting places in the slot's local space, with the default covering the characters that have no
// case of their own. The z of 0 is a placeholder, as ConnectPimbleSlot replaces it with the
// figure's current local z.
engine::Vector3 StretcherPlace(CHARACTER_ENUM character) {
  switch (character) {
    case CHARACTER_ENUM::TANSU:
      return {100, 90, 0};
    case CHARACTER_ENUM::DREK:
      return {90, -180, 0};
    default:
      return {100, -15, 0};
  }
}

// Takes the first object whose name matches exactly, or gives an empty Ref. It walks all the found
// objects, so the result is kept in m_Slot instead of being looked up every frame.
engine::Ref<engine::GameObject> FindStretcher() {
  for (engine::GameObject* go : Utilities::FindAllObjectsInScenes()) {
    if (go->name() == Pimble_Ambulance::kSlotName) return engine::Ref<engine::GameObject>(go);
  }
  return {};
}
}  // namespace

PIMBLE_REGISTER_COMPONENT(Pimble_Ambulance);

bool& Pimble_Ambulance::ST_IsClick() { return g_isClick.get(); }

void Pimble_Ambulance::Reflect(engine::TypeBuilder<Pimble_Ambulance>& t) {
  t.Field("p_PosTestColl1", &Pimble_Ambulance::p_PosTestColl1, "lower-left corner of the stretcher drop box")
      .Field("p_PosTestColl2", &Pimble_Ambulance::p_PosTestColl2,
             "upper-right corner of the stretcher drop box")
      .Field("p_TypePimble", &Pimble_Ambulance::p_TypePimble, "which character this figure is")
      .Field("p_soundsHolder", &Pimble_Ambulance::p_soundsHolder, "the figure's voices")
      .Method("EndAnimationPimbleScale", &Pimble_Ambulance::EndAnimationPimbleScale)
      .Method("SetActivePimble", &Pimble_Ambulance::SetActivePimble);
}

void Pimble_Ambulance::Awake() {
  m_skeleton = gameObject()->GetComponent<engine::SkeletonAnimation>();
  m_animator = gameObject()->GetComponent<engine::Animator>();
}

void Pimble_Ambulance::Start() {
  // The flag is shared by all figures, so any figure that starts clears it for the others too.
  ST_IsClick() = false;
  m_IsItem = 1;
  m_IsDrag = false;
  m_IsCollider = false;
  m_SetLayerOlka = false;
  m_IsSetPosStart = false;
  m_Slot = FindStretcher();
  // Raised after the fields are reset and the slot is looked up, so a listener's changes are not
  // overwritten by Start. A listener has to be added before this point to be called.
  if (!OnActionSetup.empty()) OnActionSetup.Invoke();
  if (m_skeleton && m_skeleton->state() != nullptr) {
    m_skeleton->state()->Complete.Subscribe(this, [this](engine::TrackEntry&) { OnComplete(); });
  }
}

void Pimble_Ambulance::OnComplete() {
  if (!m_skeleton || !p_soundsHolder) return;
  const std::string name = m_skeleton->AnimationName();
  // Character and animation name must both match, so other characters and other animations stay
  // silent. The voice comes when the animation completes, not when it begins.
  const bool faint = (p_TypePimble == CHARACTER_ENUM::TANSU &&
                      name == engine::EnumName(AnimCollection::TANSU::Tansu_Ambulance_Faint)) ||
                     (p_TypePimble == CHARACTER_ENUM::DREK &&
                      name == engine::EnumName(AnimCollection::DREK::Dr_ambulance_QuayMongMong));
  if (faint) p_soundsHolder->PlayRandomSounds(1.0f, false, false, false);
}

void Pimble_Ambulance::ChangeAnim(const std::string& _NameAnim, bool _Loop) {
  if (m_skeleton && m_skeleton->state() != nullptr) m_skeleton->state()->SetAnimation(0, _NameAnim, _Loop);
}

void Pimble_Ambulance::EndAnimationPimbleScale() {
  if (m_animator) m_animator->SetBool(kScale, false);
}

// Switches the whole figure off, despite the name. Like EndAnimationPimbleScale it is registered
// in Reflect, so it can be called by name.
void Pimble_Ambulance::SetActivePimble() { gameObject()->SetActive(false); }

bool Pimble_Ambulance::RoadStands() const { return MoveBG_Ambulance::ST_Stop(); }

bool Pimble_Ambulance::StretcherOpen() const {
  const AmbulanceCar* car = AmbulanceCar::ST_Instance();
  return car != nullptr && car->p_TestAnimAmbulance2;
}

void Pimble_Ambulance::SetLayer(const std::string& layer) {
  if (m_skeleton) m_skeleton->renderer().sortingLayerName = layer;
}

void Pimble_Ambulance::OnMouseDown() {
  if (!RoadStands()) return;
  const MoveBG_Ambulance* road = MoveBG_Ambulance::ST_Instance();
  // Without a road the stage becomes 0, which matches neither branch, so the press does nothing.
  m_IsItem = road != nullptr ? road->p_IsItem : 0;
  if (m_IsItem == 1) {
    if (m_animator) m_animator->SetBool(kScale, true);
    // Clearing the flag releases the road and also makes RoadStands false, so a second press is
    // refused at the top of this method while the road moves.
    MoveBG_Ambulance::ST_Stop() = false;
    ST_IsClick() = true;
  } else if (m_IsItem == 2 && StretcherOpen()) {
    // Keeping the grab offset stops the figure from jumping to the pointer. With the figure at x
    // 300 and the pointer at 280 the offset is 20, so a pointer at 350 puts the figure at 370.
    m_Offset = transform()->position() - PointerWorld();
    // The layer is raised on the first grab only, and a refused drop leaves it raised.
    if (!m_SetLayerOlka) {
      m_SetLayerOlka = true;
      SetLayer(std::string(engine::EnumName(SortingplayerName::Item)));
    }
    m_IsDrag = true;
  }
}

void Pimble_Ambulance::Update() {
  if (m_IsItem != 2) return;
  if (m_IsDrag) {
    const engine::Vector3 pointer = PointerWorld();
    const float z = transform()->position().z;
    transform()->set_position({pointer.x + m_Offset.x, pointer.y + m_Offset.y, z});
  }
  // Taken once, in the first update with stage 2 and an open stretcher. Later grabs keep it, so a
  // figure caught halfway through its way back still returns to the first place.
  if (!m_IsSetPosStart && StretcherOpen()) {
    m_IsSetPosStart = true;
    m_Positionstart = transform()->position();
  }
}

void Pimble_Ambulance::OnMouseUp() {
  const MoveBG_Ambulance* road = MoveBG_Ambulance::ST_Instance();
  // The stage is read again only while the road stands; otherwise the value from the press still
  // counts.
  if (RoadStands() && road != nullptr) m_IsItem = road->p_IsItem;
  if (m_IsItem != 2 || !StretcherOpen()) return;
  m_IsDrag = false;
  bool inside = false;
  // `inside` has a meaning only when the call returns true; on false the figure stays where it was
  // released.
  if (!JudgeDropBox(transform()->position(), p_PosTestColl1.get(), p_PosTestColl2.get(), inside)) return;
  if (inside) {
    if (!m_Slot) m_Slot = FindStretcher();
    if (m_Slot) ConnectPimbleSlot(m_Slot.get());
    return;
  }
  // A figure already put on the stretcher is not sent back by a later release outside the box.
  if (m_IsCollider) return;
  const engine::Vector3 at = transform()->position();
  // Dragging leaves z alone, so x and y are enough to tell whether there is any way to go back.
  if (at.x != m_Positionstart.x || at.y != m_Positionstart.y) {
    engine::tween::Move(transform(), m_Positionstart, kBackSeconds);
  }
}

void Pimble_Ambulance::ConnectPimbleSlot(engine::GameObject* slot) {
  if (slot == nullptr) return;
  m_IsCollider = true;
  // A return tween may still be running from an earlier refused drop, and it would pull against
  // the local move started below.
  engine::tween::Kill(transform());
  SetLayer(std::string(engine::EnumName(SortingplayerName::Neck)));
  transform()->SetParent(slot->transform());
  engine::Vector3 place = StretcherPlace(p_TypePimble);
  // Read after SetParent, so z is measured in the slot's space. A TANSU figure thus slides to
  // (100, 90) at its present depth.
  place.z = transform()->localPosition().z;
  engine::tween::LocalMove(transform(), place, kOnStretcherSeconds);
  // The delay handed over equals the 0.5 s slide, so the two constants should be changed together.
  if (AmbulanceCar* car = AmbulanceCar::ST_Instance()) {
    car->ChangeAnimAmbulance(std::string(engine::EnumName(AnimCollection::AMBULANCE::Cap_Cuu_3)), false,
                             kLoadDelay);
  }
}

}  // namespace game
