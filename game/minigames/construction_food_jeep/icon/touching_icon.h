#pragma once

// TouchingIcon: one icon of the row the mixer and the food truck offer. It
// holds one item (a material or a food), answers a tap, follows a drag,
// draws a tick or a cross over itself and flies back home after a drag.
// Where a tap or a drop goes depends on the vehicle of the current play:
// the food truck judges foods, the mixer takes materials; for any other
// vehicle a tap does nothing and a drag is never dropped.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_component.h"

namespace engine {
class Transform;
}

namespace game {

class TouchingIcon : public engine::Component,
                     public engine::IPointerClickHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
 public:
  /// Beyond this distance from home the return is the quicker one.
  static constexpr float kFarDistance = 250.0f;
  static constexpr float kFarReturnSeconds = 0.3f;
  static constexpr float kNearReturnSeconds = 0.4f;
  /// Sorting order of the dragged item: above the whole scene.
  static constexpr int kDragSortingOrder = 1000;

  engine::Ref<engine::GameObject> p_drawX;  ///< carries the cross (X_Drawner)
  engine::Ref<engine::GameObject> p_drawV;  ///< carries the tick (V_Drawner)
  bool p_disableDrag = false;               ///< taps only

  /// The item shown (a material or a food object), or null.
  engine::GameObject* IconObject() const { return m_iconObject.get(); }
  void SetIconObject(engine::GameObject* item) { m_iconObject = engine::Ref<engine::GameObject>(item); }
  /// The icon's material went to the mixer in the current deal.
  bool IsClicked() const { return m_isClicked; }
  void SetIsClicked(bool clicked) { m_isClicked = clicked; }
  /// A tick or a cross is shown.
  bool ShowingSymbol() const { return m_showingSymbol; }
  /// From an accepted drag until the icon is back home.
  bool IsDragging() const { return m_isDrag; }
  engine::Vector3 HomePosition() const { return m_oldPosition; }

  /// Records the item's renderer, whose order a drag raises.
  void SaveMesh(engine::SkeletonComponent* mesh) {
    m_cacheMesh = engine::Ref<engine::SkeletonComponent>(mesh);
  }
  /// Food icons: moves the food into the slot of its kind.
  void SetSpawnPosition();
  /// Tweens the item's local scale; `callback` (may be empty) runs at the
  /// end. Without an item nothing happens.
  void ScaleObject(engine::Vector3 scaleTo, float scaleTime, std::function<void()> callback);
  /// Flies home, the quicker way when far.
  void ReturnPosition();
  /// Flies home in kNearReturnSeconds whatever the distance; `callback`
  /// runs on arrival, before the icon takes its place back.
  void ReturnPosition(std::function<void()> callback);
  /// Draws the mark; `callback` (may be empty) runs when it is drawn, or
  /// at once when the mark cannot be drawn.
  void ShowX(std::function<void()> callback);
  void ShowV(std::function<void()> callback);
  /// Hides both marks.
  void ResetValue();
  /// Activates the item once its run-time skeleton exists.
  void SetEventCreateComplete();

  void Start() override;
  void OnPointerClick(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

  static void Reflect(engine::TypeBuilder<TouchingIcon>& t);

 private:
  enum class Route { FoodTruck, Agitator, None };
  static Route CurrentRoute();
  /// The routed minigame is busy (a serve or a pour runs).
  static bool RoutedBusy(Route route);
  bool DragAllowed() const;
  void FlyHome(float seconds, std::function<void()> arrival);
  void EndFoodDrag(engine::Vector3 point);
  void EndAgitatorDrag(engine::Vector3 point);

  engine::Ref<engine::GameObject> m_iconObject;
  bool m_isClicked = false;
  bool m_isDrag = false;
  /// The finger that began an accepted drag is still down.
  bool m_dragHeld = false;
  bool m_showingSymbol = false;
  engine::Vector3 m_oldPosition{};
  engine::Ref<engine::Transform> m_parent;
  engine::Ref<engine::SkeletonComponent> m_cacheMesh;
  int m_cacheSortingLayer = 0;
  /// The order of m_cacheMesh was raised by the running drag.
  bool m_orderRaised = false;
};

}  // namespace game
