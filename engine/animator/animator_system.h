#pragma once

// AnimatorSystem: advances every animator in the frame's animation step
// (order 80, before the skeletons), in creation order.

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/subsystem.h"

namespace engine {

class Animator;

class AnimatorSystem : public Subsystem {
 public:
  void Animate(float dt) override;
  void Add(Animator& animator);
  void Remove(Animator& animator);

 private:
  std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
