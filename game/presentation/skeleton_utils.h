#pragma once

// SkeletonUtils: holds a run-time skeleton still (time scale 0) from its
// creation until p_delayTime seconds of game time after this component's
// start, then lets it run (time scale 1).

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_component.h"

namespace game {

class SkeletonCreateRuntimeCar;

class SkeletonUtils : public engine::Component {
 public:
  engine::Ref<engine::SkeletonComponent> p_skeAnim;         ///< the skeleton held still
  engine::Ref<SkeletonCreateRuntimeCar> p_skeletonRuntime;  ///< its builder
  float p_delayTime = 3.0f;                                 ///< seconds before it runs

  void Start() override;

  static void Reflect(engine::TypeBuilder<SkeletonUtils>& t);

 private:
  void SetTimeScale(float scale);
};

}  // namespace game
