#pragma once

// ItemEnviromentCar: a roadside object of the scrolling street. It moves
// along its direction at its speed and shuts itself down once it has left
// the view (centred on x = 0) by twice its own width, so its spawner can
// reuse it. Up and DOWN items stand still and are never recycled.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/foundation/enum_collection.h"
#include "game/presentation/recycle_object.h"

namespace game {

class ItemEnviromentCar : public RecycleObject, public engine::IUpdate {
 public:
  engine::Ref<engine::SpriteRenderer> p_sprite;  ///< its picture; its width sets the margin
  DIRECTION p_dir = DIRECTION::LEFT;             ///< RIGHT or LEFT moves; anything else stands
  float p_speed = 0.0f;                          ///< world units per second
  bool p_isPause = false;                        ///< frozen

  /// Sets the sprite's sorting order.
  void SetSortingLayer(int order);
  /// Left the view on the left / right side (by twice its width).
  bool OutOfBoundLeft() const;
  bool OutOfBoundRight() const;

  void Update() override;

  static void Reflect(engine::TypeBuilder<ItemEnviromentCar>& t);

 private:
  float Margin() const;
};

}  // namespace game
