#pragma once

// Animation changes that the minigames make at the end of the frame, so
// that a change asked for inside a skeleton's own event lands after every
// handler of that event has run.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/skeleton/skeleton_animation.h"

namespace game {

/// At the end of this frame: `name` on track 0 of `skeleton`, looped or
/// once, then `after` (when set). Nothing when the owner's object is not
/// active (a hidden figure has nothing left to show) or the skeleton is
/// gone by then.
void SetAnimationAtEndOfFrame(engine::Component& owner, engine::Ref<engine::SkeletonAnimation> skeleton,
                              std::string name, bool loop, std::function<void()> after = {});

}  // namespace game
