/*
 * Stops a skeleton when its builder has created it and starts it again from a delayed callback,
 * both through SetTimeScale, which does nothing without a skeleton.
 */
#include "game/presentation/skeleton_utils.h"

#include "game/foundation/game_utils.h"
#include "game/presentation/skeleton_create_runtime_car.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(SkeletonUtils);

void SkeletonUtils::Reflect(engine::TypeBuilder<SkeletonUtils>& t) {
  t.Field("p_skeAnim", &SkeletonUtils::p_skeAnim, "the skeleton held still")
      .Field("p_skeletonRuntime", &SkeletonUtils::p_skeletonRuntime, "its run-time builder")
      .Field("p_delayTime", &SkeletonUtils::p_delayTime, "seconds of game time before it runs");
}

void SkeletonUtils::SetTimeScale(float scale) {
  if (engine::SkeletonComponent* skeleton = p_skeAnim.get()) skeleton->timeScale = scale;
}

void SkeletonUtils::Start() {
  if (SkeletonCreateRuntimeCar* builder = p_skeletonRuntime.get()) {
    // The builder applies its own time scale before OnFinish, so the 0 set here is not overwritten
    // by creation.
    if (builder->IsCreated()) {
      SetTimeScale(0.0f);
    } else {
      builder->OnFinish.Subscribe(this, [this] { SetTimeScale(0.0f); });
    }
  }
  // The delay counts from Start, not from creation: with 3 seconds and creation 1 second in, the
  // skeleton stands still for 2.
  GameUtils::DelayCallBack(*this, p_delayTime, [this] { SetTimeScale(1.0f); });
}

}  // namespace game
