/*
 * Registers SkeletonAnimation with the engine's component registry through the macro below.
 */
#include "engine/skeleton/skeleton_animation.h"

namespace engine {

PIMBLE_REGISTER_COMPONENT(SkeletonAnimation);

}  // namespace engine
