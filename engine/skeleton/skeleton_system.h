#pragma once

// SkeletonSystem: advances every skeleton component in the frame's
// animation step (order 82, after the animators), in creation order.

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/subsystem.h"

namespace engine {

class SkeletonComponent;

class SkeletonSystem : public Subsystem {
 public:
  void Animate(float dt) override;
  void Add(SkeletonComponent& component);
  void Remove(SkeletonComponent& component);

 private:
  std::vector<Ref<SkeletonComponent>> components_;
};

}  // namespace engine
