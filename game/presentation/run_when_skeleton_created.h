#pragma once

// How the bone spawners start: at once when their object has no run-time
// skeleton builder or its skeleton is already created, otherwise inside the
// builder's created event (before any later frame).

#include <functional>

namespace engine {
class Component;
}

namespace game {

class SkeletonCreateRuntimeCar;

void RunWhenSkeletonCreated(const engine::Component& owner, SkeletonCreateRuntimeCar* builder,
                            std::function<void()> spawn);

}  // namespace game
