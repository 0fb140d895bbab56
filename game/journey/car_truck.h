#pragma once

// CarTruck: a vehicle figure of a choice scene. It idles once its skeleton
// exists (built from data, or at run time), shows its effects on a right
// pick and drives off the panel on a wrong one.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_component.h"
#include "game/journey/car_type.h"
#include "game/presentation/skeleton_create_runtime_car.h"

namespace game {

class CarTruck : public CarType {
 public:
  engine::Ref<engine::SkeletonComponent> p_skeAnim;         ///< the vehicle's skeleton
  engine::Ref<SkeletonCreateRuntimeCar> p_skeletonRuntime;  ///< its run-time builder; may be empty
  std::vector<engine::Ref<engine::GameObject>> p_effects;   ///< shown on a right pick

  void SetAnimIdle();
  void SetAnimRun();
  void SetAnimFun();
  /// Plays once the skeleton exists (no builder and a skeleton, or the
  /// builder has created it).
  void ChangeAnim(const std::string& name, bool loop);
  void ShowCar();
  void HideCar();
  void ShowEffect();
  void HideEffect();
  /// Sends the figure off in the direction its mover is set to.
  void DriveOff();

  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<CarTruck>& t);

 private:
  engine::EventToken m_builtToken = 0;
};

}  // namespace game
