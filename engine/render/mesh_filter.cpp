/*
 * Registers the component type; its accessors are inline in the header.
 */
#include "engine/render/mesh_filter.h"

namespace engine {

PIMBLE_REGISTER_COMPONENT(MeshFilter);

}  // namespace engine
