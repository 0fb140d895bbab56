#pragma once

// Item_Garbage: a tappable item on the garbage truck's road, the bin
// ("Garbage") among them. A tap counts only at or right of the truck mark
// and while taps are not locked. The bin's tap scales it ("IsScale"),
// locks taps and swaps its tap zone for its play zone; when that
// animation ends the road creeps on, the arm box is switched on and the
// truck drives toward the bin. Any other item turns ("Turn").

#include "engine/animator/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/reflect/type_registry.h"

namespace game {

class Item_Garbage : public engine::Component, public engine::IMouseHandler {
 public:
  static constexpr const char* kBin = "Garbage";
  static constexpr const char* kScale = "IsScale";
  static constexpr const char* kTurn = "Turn";
  static constexpr int kCreepSpeed = 100;         ///< the road's speed after the bin tap
  static constexpr float kDriveBeyond = 2000.0f;  ///< the truck drives this far past the bin
  static constexpr float kDriveSeconds = 15.0f;

  /// Item taps are refused.
  static bool& ST_lockClick();

  engine::Ref<engine::GameObject> p_PositionCar;  ///< items count only at or right of its x
  engine::Ref<engine::Animator> p_Animator_ItemGarbage;
  engine::Ref<engine::GameObject> shadow;
  engine::Ref<engine::BoxCollider2D> clickZone;
  engine::Ref<engine::BoxCollider2D> playZone;
  bool enableScript = true;  ///< the item takes part

  /// Animator events.
  void EventAnimationStop();
  void EventAnimationDustbinStop();
  void HideShadow(bool hide);

  void OnMouseDown() override;

  void Start() override;

  static void Reflect(engine::TypeBuilder<Item_Garbage>& t);
};

}  // namespace game
