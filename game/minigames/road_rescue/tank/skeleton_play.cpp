/*
 * Picks one of three ways to start an animation: directly on the skeleton, through a builder that
 * has already created it, or later when the builder finishes.
 */
#include "game/minigames/road_rescue/tank/skeleton_play.h"

#include "engine/core/ref.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_component.h"
#include "game/presentation/skeleton_create_runtime_car.h"

namespace game {

void PlaySkeleton(engine::Component& owner, engine::SkeletonComponent* skeleton,
                  SkeletonCreateRuntimeCar* builder, const std::string& name, bool loop, bool useSetAnim) {
  if (useSetAnim || builder == nullptr) {
    if (skeleton != nullptr && skeleton->state() != nullptr) skeleton->state()->SetAnimation(0, name, loop);
    return;
  }
  if (builder->IsCreated()) {
    builder->ChangeAnimation(name, loop);
    return;
  }
  // The request outlives this call, so name is copied into the callback and the builder is held as
  // a Ref that is tested before use.
  builder->OnFinish.Subscribe(&owner, [target = engine::Ref<SkeletonCreateRuntimeCar>(builder), name, loop] {
    if (target) target->ChangeAnimation(name, loop);
  });
}

}  // namespace game
