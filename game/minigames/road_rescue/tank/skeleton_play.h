#pragma once

// How the tank's skeletons are played: straight on track 0 of the skeleton
// when asked to or when it has no run-time builder, else through the
// builder as soon as it has created the skeleton.

#include <string>

namespace engine {
class Component;
class SkeletonComponent;
}  // namespace engine

namespace game {

class SkeletonCreateRuntimeCar;

/// Plays `name` on `skeleton` (or through `builder`); nothing when neither
/// is there. A builder's later creation is heard by `owner`.
void PlaySkeleton(engine::Component& owner, engine::SkeletonComponent* skeleton,
                  SkeletonCreateRuntimeCar* builder, const std::string& name, bool loop, bool useSetAnim);

}  // namespace game
