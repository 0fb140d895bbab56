/*
 * Advances the registered skeletons on each Animate call, in the order they were added, skipping
 * any that are gone.
 */
#include "engine/skeleton/skeleton_system.h"

#include <algorithm>

#include "engine/skeleton/skeleton_component.h"

namespace engine {

namespace {
const SubsystemRegistration<SkeletonSystem> kRegistration{82};
}

void SkeletonSystem::Add(SkeletonComponent& component) { components_.emplace_back(&component); }

void SkeletonSystem::Remove(SkeletonComponent& component) {
  std::erase_if(components_, [&](const Ref<SkeletonComponent>& r) { return r.get() == &component || !r; });
}

void SkeletonSystem::Animate(float dt) {
  // A snapshot: handlers may create or destroy skeletons.
  const std::vector<Ref<SkeletonComponent>> snapshot = components_;
  // A skeleton added by a handler during this loop is not in the snapshot and first advances on
  // the next call.
  for (const auto& ref : snapshot) {
    if (SkeletonComponent* c = ref.get()) c->Advance(dt);
  }
}

}  // namespace engine
