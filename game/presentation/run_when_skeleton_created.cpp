/*
 * Runs the spawn callback at once or moves it into the builder's OnFinish, subscribed under the
 * owner; a null builder means no wait.
 */
#include "game/presentation/run_when_skeleton_created.h"

#include <utility>

#include "game/presentation/skeleton_create_runtime_car.h"

namespace game {

void RunWhenSkeletonCreated(const engine::Component& owner, SkeletonCreateRuntimeCar* builder,
                            std::function<void()> spawn) {
  if (builder == nullptr || builder->IsCreated()) {
    spawn();
    return;
  }
  builder->OnFinish.Subscribe(&owner, std::move(spawn));
}

}  // namespace game
