/*
 * Runs the pickup of a bin as a chain of physics events, animation completions and timed routines.
 * StopCarEvent halts the truck and lowers the arm, OnMainComplete re-centres the arm box once the
 * arm is down, OnTriggerEnter2D then starts PickUp, and PickUp starts SetBack, which ends in
 * Finish. m_Stop and IsDompDustBin decide which of these events are accepted, and SetBack clears
 * both so that the next bin can be taken.
 */
#include "game/minigames/road_rescue/garbage_truck/trigger_domp_garbage.h"

#include "engine/animator/animator.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/enum_info.h"
#include "engine/skeleton/animation_state.h"
#include "game/foundation/anim_collection.h"
#include "game/minigames/road_rescue/garbage_truck/garbage_car.h"
#include "game/minigames/road_rescue/garbage_truck/item_garbage.h"
#include "game/minigames/road_rescue/garbage_truck/minigame_garbage_truck.h"
#include "game/minigames/road_rescue/garbage_truck/pimble_garbage.h"
#include "game/minigames/road_rescue/two_tile_road/move_bg_garbage.h"

namespace game {

namespace {
// The enum is turned into its name on the first call only; later calls return the same string,
// which serves both to start the animation and to recognise it on completion.
const std::string& LayRac() {
  static const std::string name(engine::EnumName(AnimCollection::GARBAGE_TRUCK::Lay_Rac));
  return name;
}
const std::string& DoRac() {
  static const std::string name(engine::EnumName(AnimCollection::GARBAGE_TRUCK::Do_Rac));
  return name;
}
void SwitchArmBox(bool on) {
  if (engine::BoxCollider2D* box = Garbage_Car::ST_Box2D().get()) box->set_enabled(on);
}
}  // namespace

PIMBLE_REGISTER_COMPONENT(TriggerDompGarbage);

void TriggerDompGarbage::Reflect(engine::TypeBuilder<TriggerDompGarbage>& t) {
  t.Method("Finish", &TriggerDompGarbage::Finish);
}

// The truck is looked for on the first child of this hierarchy's root. Without it or its skeleton
// nothing is subscribed, so OnMainComplete does not run.
void TriggerDompGarbage::Start() {
  engine::Transform* root = transform()->root();
  if (root->childCount() > 0) m_ClassGarbage = root->GetChild(0)->gameObject()->GetComponent<Garbage_Car>();
  if (!m_ClassGarbage || !m_ClassGarbage->p_SkeletoneAnimation_Garbage) return;
  if (engine::AnimationState* state = m_ClassGarbage->p_SkeletoneAnimation_Garbage->state()) {
    state->Complete.Subscribe(this, [this](engine::TrackEntry&) { OnMainComplete(); });
  }
}

// Finds the item through the bin's current parent, so the result depends on where the bin hangs at
// the time of the call. A missing link in the chain makes it do nothing.
void TriggerDompGarbage::SetBinAnimator(bool on) const {
  if (!m_Dustbin) return;
  engine::Transform* parent = m_Dustbin->transform()->parent();
  Item_Garbage* item = parent != nullptr ? parent->gameObject()->GetComponent<Item_Garbage>() : nullptr;
  if (item != nullptr && item->p_Animator_ItemGarbage) item->p_Animator_ItemGarbage->set_enabled(on);
}

void TriggerDompGarbage::StopCarEvent(engine::Collider2D* other) {
  // m_Stop stays set until SetBack releases it, so further exits during a pickup are ignored.
  if (other == nullptr || other->gameObject()->name() != kDustbin || m_Stop) return;
  m_Stop = true;
  m_Dustbin = engine::Ref<engine::GameObject>(other->gameObject());
  MoveBG_Garbage::p_StopBG() = true;
  if (m_ClassGarbage) {
    m_ClassGarbage->StopCarGarBage();
    m_ClassGarbage->ChangeAnimGarbage(LayRac(), false);
  }
  SetBinAnimator(false);
}

void TriggerDompGarbage::OnMainComplete() {
  if (IsDompDustBin || !m_ClassGarbage || !m_ClassGarbage->p_SkeletoneAnimation_Garbage) return;
  const std::string name = m_ClassGarbage->p_SkeletoneAnimation_Garbage->AnimationName();
  if (name == LayRac()) {
    if (engine::BoxCollider2D* box = Garbage_Car::ST_Box2D().get()) box->set_offset({0.0f, 0.0f});
  } else if (name == DoRac()) {
    // Set before "Lay_Rac" is started again: the completion of that second run then returns at the
    // guard above instead of moving the arm box.
    IsDompDustBin = true;
    m_ClassGarbage->ChangeAnimGarbage(LayRac(), false);
  }
}

void TriggerDompGarbage::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other == nullptr || other->gameObject()->name() != kDustbin || !m_Stop || IsDompDustBin) return;
  m_Dustbin = engine::Ref<engine::GameObject>(other->gameObject());
  engine::Transform* parent = m_Dustbin->transform()->parent();
  m_ParentDustBin = engine::Ref<engine::GameObject>(parent != nullptr ? parent->gameObject() : nullptr);
  m_itemGarbage = parent != nullptr
                      ? engine::Ref<Item_Garbage>(parent->gameObject()->GetComponent<Item_Garbage>())
                      : engine::Ref<Item_Garbage>();
  StartRoutine(PickUp());
}

engine::Routine TriggerDompGarbage::PickUp() {
  co_await engine::WaitForSeconds{kPickUpDelay};
  if (m_itemGarbage) m_itemGarbage->HideShadow(true);
  if (m_Dustbin) m_Dustbin->transform()->SetParent(transform(), true);
  if (m_ClassGarbage && m_ClassGarbage->p_SkeletoneAnimation_Garbage) {
    if (engine::AnimationState* state = m_ClassGarbage->p_SkeletoneAnimation_Garbage->state()) {
      state->ClearTracks();
      state->SetAnimation(0, DoRac(), false);
    }
  }
  // SetBack runs beside the rest of this routine, and both delays count from here: the contents
  // vanish after 0.5 s and the bin goes back after 2.7 s, which is 2.9 s after the touch.
  StartRoutine(SetBack());
  if (Pimble_GarBage* watcher = Pimble_GarBage::ST_Instance())
    watcher->ChangeAnimPimble(std::string(engine::EnumName(AnimCollection::OLKA_DECOR::Decor_Car_Fun)));
  co_await engine::WaitForSeconds{kContentsDelay};
  if (m_Dustbin && m_Dustbin->transform()->childCount() > 0)
    m_Dustbin->transform()->GetChild(0)->gameObject()->SetActive(false);
}

engine::Routine TriggerDompGarbage::SetBack() {
  co_await engine::WaitForSeconds{kSetBackDelay};
  // The references are tested again after the wait, since they may have changed while the routine
  // slept.
  if (m_itemGarbage) m_itemGarbage->HideShadow(false);
  if (m_Dustbin) {
    m_Dustbin->transform()->SetParent(m_ParentDustBin ? m_ParentDustBin->transform() : nullptr, true);
    m_Dustbin->transform()->set_localEulerAngles({0.0f, 0.0f, 0.0f});
  }
  SwitchArmBox(false);
  // Has to follow the reparenting above: while the arm carries the bin its parent is the arm, and
  // the item would not be found there.
  SetBinAnimator(true);
  MoveBG_Garbage::p_StopBG() = false;
  if (m_ClassGarbage) m_ClassGarbage->PlayCarGarBage();
  co_await engine::WaitForSeconds{kReleaseDelay};
  // Released only 1 s after the truck drives on; until then StopCarEvent ignores the bin being
  // left behind.
  m_Stop = false;
  IsDompDustBin = false;
  Item_Garbage::ST_lockClick() = false;
  SwitchArmBox(false);
  co_await engine::WaitForSeconds{kFinishDelay};
  Finish();
}

void TriggerDompGarbage::Finish() {
  if (MinigameGarbageTruck* manager = MinigameGarbageTruck::Instance()) manager->Finish();
}

}  // namespace game
