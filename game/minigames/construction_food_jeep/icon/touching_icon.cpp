/*
 * Turns pointer events on an icon into calls on the minigame of the current vehicle, and brings
 * the icon home afterwards. Each event looks up the route, then the minigame instance, which
 * receives the item's kind and the icon itself. An accepted drag saves home, moves the icon under
 * the root and sets two flags: m_dragHeld falls with the release, m_isDrag only when the flight
 * home lands. FlyHome is the one place that undoes the drag's changes to parent and sorting order.
 * The marks are separate: they share only m_showingSymbol and report through callbacks.
 */
#include "game/minigames/construction_food_jeep/icon/touching_icon.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/tween/transform_tweens.h"
#include "game/foundation/box_utils.h"
#include "game/foundation/game_manager.h"
#include "game/minigames/construction_food_jeep/agitator/item.h"
#include "game/minigames/construction_food_jeep/agitator/minigame_agitator.h"
#include "game/minigames/construction_food_jeep/food_truck/character_food.h"
#include "game/minigames/construction_food_jeep/food_truck/food.h"
#include "game/minigames/construction_food_jeep/food_truck/minigame_food_truck.h"
#include "game/minigames/construction_food_jeep/icon/cache_food.h"
#include "game/presentation/mark_drawner.h"
#include "game/presentation/run_when_skeleton_created.h"
#include "game/presentation/skeleton_create_runtime_car.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(TouchingIcon);

namespace {

// Whether the mark will report its drawing: a skeleton whose animation
// exists (a mark that never completes would hold the caller's callback).
bool MarkCompletes(const MarkDrawner& mark) {
  engine::SkeletonAnimation* skeleton = mark.p_skeAnim.get();
  if (skeleton == nullptr || skeleton->state() == nullptr) return false;
  const std::string name = skeleton->AnimationName();
  // The animation must have a name and that name must be found in the skeleton's data; either one
  // missing counts as a mark that cannot complete.
  return !name.empty() && skeleton->state()->data().skeletonData().FindAnimation(name) != nullptr;
}

// Draws the mark (none: nothing); `callback` runs when it is drawn, or at
// once when it cannot be.
void DrawMark(MarkDrawner* mark, std::function<void()> callback) {
  // The callback is moved away only on this branch, which returns, so it is still intact for the
  // direct call below.
  if (mark != nullptr && MarkCompletes(*mark)) {
    mark->Draw(std::move(callback));
    return;
  }
  // The mark is still asked to draw, but with no callback, so the caller's one runs from here and
  // not a second time from the mark.
  if (mark != nullptr) mark->Draw(nullptr);
  if (callback) callback();
}

template <typename Drawer>
Drawer* MarkOn(const engine::Ref<engine::GameObject>& carrier) {
  return carrier ? carrier->GetComponent<Drawer>() : nullptr;
}

std::optional<engine::Vector3> PointerWorld(const engine::PointerEventData& e) {
  const engine::Camera* camera = engine::Camera::main();
  // Without a main camera there is no point: OnDrag then leaves the icon where it is, and
  // OnEndDrag judges the icon's own position instead.
  if (camera == nullptr) return std::nullopt;
  return camera->ScreenToWorldPoint({e.position.x, e.position.y, 0.0f});
}

}  // namespace

void TouchingIcon::Reflect(engine::TypeBuilder<TouchingIcon>& t) {
  t.Field("p_drawX", &TouchingIcon::p_drawX, "object carrying the cross mark")
      .Field("p_drawV", &TouchingIcon::p_drawV, "object carrying the tick mark")
      .Field("p_disableDrag", &TouchingIcon::p_disableDrag, "taps only, no drag");
}

void TouchingIcon::Start() {
  m_oldPosition = transform()->position();
  // The parent is recorded only here, so each flight home puts the icon back under the parent it
  // had at start, while the home position is taken anew by each accepted drag.
  m_parent = engine::Ref<engine::Transform>(transform()->parent());
}

TouchingIcon::Route TouchingIcon::CurrentRoute() {
  // Read again on each event and not cached, so a change of vehicle takes effect with the next tap
  // or drag.
  switch (GameManager::Instance()->CarType) {
    case CAR_TYPE::FOOD_TRUCK:
      return Route::FoodTruck;
    case CAR_TYPE::AGITATOR_TRUCK:
      return Route::Agitator;
    default:
      return Route::None;
  }
}

bool TouchingIcon::RoutedBusy(Route route) {
  if (route == Route::FoodTruck) {
    const MinigameFoodTruck* truck = MinigameFoodTruck::Instance();
    // A missing minigame counts as not busy, so a drag may still begin; the drop handlers test for
    // null again and send the icon home.
    return truck != nullptr && truck->IsProcessing();
  }
  if (route == Route::Agitator) {
    const MinigameAgitator* mixer = MinigameAgitator::Instance();
    return mixer != nullptr && mixer->IsProcess();
  }
  return false;
}

bool TouchingIcon::DragAllowed() const { return !p_disableDrag && IconObject() != nullptr && !m_isClicked; }

// ---------------------------------------------------------------- input

void TouchingIcon::OnPointerClick(engine::PointerEventData& /*e*/) {
  engine::GameObject* item = IconObject();
  // m_isDrag stays set during the flight home, so a tap on a returning icon is ignored too.
  if (item == nullptr || m_isDrag) return;
  const Route route = CurrentRoute();
  if (route == Route::FoodTruck) {
    MinigameFoodTruck* truck = MinigameFoodTruck::Instance();
    const Food* food = item->GetComponent<Food>();
    if (truck == nullptr || food == nullptr || truck->IsProcessing()) return;
    truck->OnClickFoodIcon(food->p_type, *this);
  } else if (route == Route::Agitator) {
    MinigameAgitator* mixer = MinigameAgitator::Instance();
    const Item* material = item->GetComponent<Item>();
    // Unlike a food, a material is also refused while m_isClicked is set, so it cannot go to the
    // mixer again until that flag is cleared.
    if (mixer == nullptr || material == nullptr || m_isClicked || mixer->IsProcess()) return;
    mixer->OnClickItemIcon(material->p_type, *this);
  }
}

void TouchingIcon::OnBeginDrag(engine::PointerEventData& /*e*/) {
  // A drag begun while the icon still flies home would take the point of
  // the flight for home; the running return ends it anyway.
  if (!DragAllowed() || m_isDrag) return;
  if (RoutedBusy(CurrentRoute())) return;
  if (m_cacheMesh) {
    // The order must be saved before it is overwritten; m_orderRaised then tells FlyHome that
    // there is a saved value to put back.
    m_cacheSortingLayer = m_cacheMesh->renderer().sortingOrder;
    m_cacheMesh->renderer().sortingOrder = kDragSortingOrder;
    m_orderRaised = true;
  }
  m_oldPosition = transform()->position();
  transform()->SetParent(transform()->root(), true);
  m_isDrag = true;
  m_dragHeld = true;
}

void TouchingIcon::OnDrag(engine::PointerEventData& e) {
  // The conditions are tested on each move because a serve or a pour can begin while the finger is
  // down; the icon then stops following.
  if (!m_dragHeld || !DragAllowed() || RoutedBusy(CurrentRoute())) return;
  if (const std::optional<engine::Vector3> point = PointerWorld(e)) {
    transform()->set_localPosition({point->x, point->y, 0.0f});
  }
}

void TouchingIcon::OnEndDrag(engine::PointerEventData& e) {
  if (!m_dragHeld) return;
  // Cleared before the other tests, so a release ends the hold even when the drop is not judged.
  m_dragHeld = false;
  if (!DragAllowed()) return;
  const std::optional<engine::Vector3> point = PointerWorld(e);
  const Route route = CurrentRoute();
  if (route == Route::FoodTruck) {
    EndFoodDrag(point.value_or(transform()->position()));
  } else if (route == Route::Agitator) {
    EndAgitatorDrag(point.value_or(transform()->position()));
  }
}

// The food flies home whether or not it was judged. Only the customer at the head of the queue is
// tested, and a release outside that customer's bound is no choice at all.
void TouchingIcon::EndFoodDrag(engine::Vector3 point) {
  MinigameFoodTruck* truck = MinigameFoodTruck::Instance();
  const Food* food = IconObject()->GetComponent<Food>();
  // Released during a serve: home, unjudged (left where it was, the icon
  // would stay dragged for good).
  if (truck != nullptr && food != nullptr && !truck->IsProcessing()) {
    const CharacterFood* customer = truck->GetTopOfQueue();
    if (customer != nullptr && customer->p_bound && customer->p_bound->CheckHitBound(point.xy())) {
      truck->OnClickFoodIcon(food->p_type, *this);
    }
  }
  ReturnPosition();
}

// Only a hit on the mixer's box leaves the icon where it was dropped; a miss, a missing minigame
// or an item without a material falls through to the return.
void TouchingIcon::EndAgitatorDrag(engine::Vector3 point) {
  MinigameAgitator* mixer = MinigameAgitator::Instance();
  const Item* material = IconObject()->GetComponent<Item>();
  // Released during a pour: home, unjudged, so it counts toward no deal.
  if (mixer != nullptr && material != nullptr && !mixer->IsProcess() && mixer->p_boxAgitator &&
      mixer->p_boxAgitator->CheckHitBound(point.xy())) {
    mixer->OnDropItemIcon(material->p_type, *this);  // it sends the icon home later
    return;
  }
  ReturnPosition();
}

// ---------------------------------------------------------------- item

void TouchingIcon::SetSpawnPosition() {
  engine::GameObject* item = IconObject();
  const CacheFood* slots = gameObject()->GetComponent<CacheFood>();
  const Food* food = item != nullptr ? item->GetComponent<Food>() : nullptr;
  if (slots == nullptr || food == nullptr) return;
  for (const engine::Ref<FoodType>& slot : slots->p_foodPositons) {
    // The loop does not stop at a match, so with two markers of one kind the food ends in the
    // last, whereas CacheFood::SeachItemPosition returns the first.
    if (!slot || slot->p_foodType != food->p_type) continue;
    // The item is placed first and then attached with its world position kept, so it stays exactly
    // on the marker.
    item->transform()->set_position(slot->transform()->position());
    item->transform()->SetParent(slot->transform(), true);
  }
}

void TouchingIcon::ScaleObject(engine::Vector3 scaleTo, float scaleTime, std::function<void()> callback) {
  engine::GameObject* item = IconObject();
  if (item == nullptr) return;
  engine::tween::Scale(item->transform(), scaleTo, scaleTime)
      .OnComplete(
          [callback = std::move(callback)] {
            if (callback) callback();
          },
          this);
}

void TouchingIcon::SetEventCreateComplete() {
  engine::GameObject* item = IconObject();
  SkeletonCreateRuntimeCar* builder =
      item != nullptr ? item->GetComponent<SkeletonCreateRuntimeCar>() : nullptr;
  if (builder == nullptr) return;
  // The callback runs later, so it holds a reference and tests it again in case the item is gone
  // by then.
  engine::Ref<engine::GameObject> target(item);
  RunWhenSkeletonCreated(*this, builder, [target] {
    if (target) target->SetActive(true);
  });
}

// ---------------------------------------------------------------- return

void TouchingIcon::ReturnPosition() {
  const float distance = engine::Vector3::Distance(transform()->position(), m_oldPosition);
  // The comparison is strict: from 300 units away the flight takes 0.3 seconds, from exactly 250
  // it takes 0.4.
  FlyHome(distance > kFarDistance ? kFarReturnSeconds : kNearReturnSeconds, nullptr);
}

void TouchingIcon::ReturnPosition(std::function<void()> callback) {
  FlyHome(kNearReturnSeconds, std::move(callback));
}

void TouchingIcon::FlyHome(float seconds, std::function<void()> arrival) {
  engine::tween::Move(transform(), m_oldPosition, seconds)
      .OnComplete(
          [this, arrival = std::move(arrival)] {
            // The arrival callback runs before the cleanup, so inside it IsDragging is still true
            // after a drag and the icon still hangs under the root.
            if (arrival) arrival();
            if (m_parent) transform()->SetParent(m_parent.get(), true);
            // Restored only if a drag raised it; a return without a drag would otherwise write an
            // order that was never saved for it.
            if (m_orderRaised && m_cacheMesh) m_cacheMesh->renderer().sortingOrder = m_cacheSortingLayer;
            m_orderRaised = false;
            m_isDrag = false;
          },
          this);
}

// ---------------------------------------------------------------- marks

void TouchingIcon::ShowX(std::function<void()> callback) {
  auto* mark = MarkOn<X_Drawner>(p_drawX);
  // Set before drawing: the callback may reset the marks at once.
  if (mark != nullptr) m_showingSymbol = true;
  DrawMark(mark, std::move(callback));
}

void TouchingIcon::ShowV(std::function<void()> callback) {
  auto* mark = MarkOn<V_Drawner>(p_drawV);
  // Without a tick object the flag keeps its value, yet the callback still runs at once, so a
  // caller's sequence goes on.
  if (mark != nullptr) m_showingSymbol = true;
  DrawMark(mark, std::move(callback));
}

void TouchingIcon::ResetValue() {
  m_showingSymbol = false;
  if (auto* mark = MarkOn<X_Drawner>(p_drawX)) mark->HideAll();
  if (auto* mark = MarkOn<V_Drawner>(p_drawV)) mark->HideAll();
}

}  // namespace game
