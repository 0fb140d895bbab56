#pragma once

// SkeletonAnimation: a skeleton shown and animated in the world; one
// skeleton unit is one world unit of its object's transform.

#include "engine/skeleton/skeleton_component.h"

namespace engine {

class SkeletonAnimation : public SkeletonComponent {
 public:
  static void Reflect(TypeBuilder<SkeletonAnimation>& t) { t.Base<SkeletonComponent>(); }
};

}  // namespace engine
