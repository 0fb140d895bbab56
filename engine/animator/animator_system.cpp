/*
 * Keeps a list of animators and advances the live ones by the frame time; one added during a pass
 * waits for the next.
 */
#include "engine/animator/animator_system.h"

#include "engine/animator/animator.h"

namespace engine {

namespace {
const SubsystemRegistration<AnimatorSystem> kRegistration{80};
}

void AnimatorSystem::Add(Animator& animator) { animators_.emplace_back(&animator); }

void AnimatorSystem::Remove(Animator& animator) {
  // Entries whose animator is already gone are dropped too, so dead references do not pile up.
  std::erase_if(animators_, [&](const Ref<Animator>& r) { return r.get() == &animator || !r; });
}

void AnimatorSystem::Animate(float dt) {
  // A snapshot: clip events may create or destroy animators.
  const std::vector<Ref<Animator>> snapshot = animators_;
  for (const auto& ref : snapshot) {
    if (Animator* a = ref.get()) a->Advance(dt);
  }
}

}  // namespace engine
