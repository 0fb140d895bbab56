#pragma once

// SkeletonCreateRuntimeCarUtils: options beside a run-time skeleton
// builder: hide the object once the skeleton is created, or whenever any
// of its animations completes; log the running animation and its time
// every frame. hideSpawnBoneFinish is read by the bone spawner on the same
// object, which hides the object once its followers are spawned.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_component.h"

namespace game {

class SkeletonCreateRuntimeCar;

class SkeletonCreateRuntimeCarUtils : public engine::Component, public engine::IUpdate {
 public:
  bool hideCreateFinish = false;     ///< deactivate the object when the skeleton is created
  bool hideSpawnBoneFinish = false;  ///< deactivate the object when the bone spawner has finished
  bool showTimeRunning = false;      ///< log the animation and its time every frame
  bool hideOnAnimFinish = false;     ///< deactivate the object when any animation completes

  /// The builder on this object (looked up once).
  SkeletonCreateRuntimeCar* SkeletonRuntime();
  /// The skeleton component on this object (looked up once).
  engine::SkeletonComponent* SkeAnim();

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<SkeletonCreateRuntimeCarUtils>& t);

 private:
  void HideOnEveryCompletion();

  engine::Ref<SkeletonCreateRuntimeCar> m_skeletonRuntime;
  engine::Ref<engine::SkeletonComponent> m_skeAnim;
};

}  // namespace game
