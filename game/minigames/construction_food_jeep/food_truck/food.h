#pragma once

// Food: one food object of the food truck's scene, shown in an icon, in a
// customer's wish bubble or in its hand. It wobbles when given to the
// wrong customer, then waits again.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_component.h"
#include "game/foundation/enum_collection.h"

namespace game {

class SkeletonCreateRuntimeCar;

class Food : public engine::Component {
 public:
  /// The wrong animation plays this long before the wait comes back.
  static constexpr float kWrongSeconds = 1.0f;

  engine::Ref<engine::SkeletonComponent> p_skeAnim;         ///< the food's skeleton
  engine::Ref<SkeletonCreateRuntimeCar> p_skeletonRuntime;  ///< builds it; may be empty
  FOOD_TYPE p_type = FOOD_TYPE::HAMBURGER;                  ///< which food

  bool IsCreated() const { return m_isCreated; }

  /// The kind's wrong animation, then its wait again.
  void ChangeAnimWrong();
  void ChangeAnimWait();
  void PauseAnim();

  void Start() override;

  static void Reflect(engine::TypeBuilder<Food>& t);

 private:
  bool m_isCreated = false;
};

}  // namespace game
