#include "engine/skeleton/skeleton_graphic.h"

namespace engine {

PIMBLE_REGISTER_COMPONENT(SkeletonGraphic);

}  // namespace engine
