/*
 * Turns taps on road items into animations, and the end of the bin's animation into the truck's
 * drive. OnMouseDown only sets animator flags, the lock and the zones; the animator later calls
 * the two event methods, which clear those flags and, for the bin, start the road and the truck.
 * The tap lock is static, so one bin tap blocks all items.
 */
#include "game/minigames/road_rescue/garbage_truck/item_garbage.h"

#include "engine/core/static_state.h"
#include "engine/core/transform.h"
#include "game/minigames/road_rescue/garbage_truck/garbage_car.h"
#include "game/minigames/road_rescue/two_tile_road/move_bg_garbage.h"

namespace game {

namespace {
engine::Static<bool> g_lockClick{false};

void SwitchZone(const engine::Ref<engine::BoxCollider2D>& zone, bool on) {
  if (zone) zone->set_enabled(on);
}
}  // namespace

PIMBLE_REGISTER_COMPONENT(Item_Garbage);

bool& Item_Garbage::ST_lockClick() { return g_lockClick.get(); }

void Item_Garbage::Reflect(engine::TypeBuilder<Item_Garbage>& t) {
  t.Field("p_PositionCar", &Item_Garbage::p_PositionCar, "the item counts only at or right of this mark")
      .Field("p_Animator_ItemGarbage", &Item_Garbage::p_Animator_ItemGarbage, "the item's animator")
      .Field("shadow", &Item_Garbage::shadow, "the item's shadow")
      .Field("clickZone", &Item_Garbage::clickZone, "the tap zone")
      .Field("playZone", &Item_Garbage::playZone, "the zone used after the tap")
      .Field("enableScript", &Item_Garbage::enableScript, "the item takes part")
      .Method("EventAnimationStop", &Item_Garbage::EventAnimationStop)
      .Method("EventAnimationDustbinStop", &Item_Garbage::EventAnimationDustbinStop);
}

// An enabled item clears the shared lock here, so a lock left from an earlier visit does not block
// the taps.
void Item_Garbage::Start() {
  if (!enableScript) return;
  ST_lockClick() = false;
  SwitchZone(clickZone, true);
  SwitchZone(playZone, false);
}

void Item_Garbage::OnMouseDown() {
  // Without a truck mark the item can't be tapped at all.
  if (!enableScript || ST_lockClick() || !p_PositionCar) return;
  // The mark itself counts: with the mark at x 200, an item at 200 reacts and one at 199 does not.
  if (transform()->position().x < p_PositionCar->transform()->position().x) return;
  if (gameObject()->name() == kBin) {
    if (p_Animator_ItemGarbage) p_Animator_ItemGarbage->SetBool(kScale, true);
    ST_lockClick() = true;
    SwitchZone(clickZone, false);
    SwitchZone(playZone, true);
    return;
  }
  Garbage_Car::ST_CarStop() = false;
  if (p_Animator_ItemGarbage) p_Animator_ItemGarbage->SetBool(kTurn, true);
}

void Item_Garbage::EventAnimationStop() {
  Garbage_Car::ST_CarStop() = true;
  if (p_Animator_ItemGarbage) p_Animator_ItemGarbage->SetBool(kTurn, false);
}

// The creep speed is set before the road is released, so it does not start at the old speed. The
// box reference is empty until the arm is equipped, hence the check. For a bin at x 300 the truck
// heads for 2300 over 15 s, so the bin lies on its way, not at its end.
void Item_Garbage::EventAnimationDustbinStop() {
  MoveBG_Garbage::Speed() = kCreepSpeed;
  MoveBG_Garbage::p_StopBG() = false;
  if (engine::BoxCollider2D* box = Garbage_Car::ST_Box2D().get()) box->set_enabled(true);
  if (p_Animator_ItemGarbage) p_Animator_ItemGarbage->SetBool(kScale, false);
  if (Garbage_Car* truck = Garbage_Car::ST_Instance())
    truck->MoveCarGarbage(transform()->position().x + kDriveBeyond, kDriveSeconds);
}

void Item_Garbage::HideShadow(bool hide) {
  if (shadow) shadow->SetActive(!hide);
}

}  // namespace game
