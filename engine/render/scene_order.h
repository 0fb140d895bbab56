#pragma once

// Scene order: the objects active in the hierarchy, roots in scene order,
// each followed by its children depth-first. Drawing and camera lookup use
// it so that ties fall to whatever comes first in the scene.

#include <vector>

namespace engine {

class GameObject;

/// Active objects of the running engine in scene order.
std::vector<GameObject*> ActiveObjectsInSceneOrder();

}  // namespace engine
