#pragma once

// The run-time Box2D side of one collider, kept by the physics world.

#include <box2d/b2_math.h>
#include <box2d/b2_shape.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

struct ColliderState {
  bool registered = false;                       ///< enabled on an active object
  std::uint64_t order = 0;                       ///< registration order (query results, events)
  std::vector<float> shapeKey;                   ///< settings and frame the shapes were built from
  std::vector<std::unique_ptr<b2Shape>> shapes;  ///< in the collider's frame, metres
  b2Transform xf;                                ///< the collider's rigid world frame at the last sync
  std::vector<std::int32_t> proxies;             ///< one per shape in the trigger tree
  Ref<Rigidbody2D> body;                         ///< the rigid body it moved with at the last sync
  b2Body* fixtureBody = nullptr;                 ///< the Box2D body carrying its fixtures
  b2Body* ownBody = nullptr;                     ///< static body of a collider without a rigid body
  std::vector<b2Fixture*> fixtures;              ///< solid colliders only
  b2Transform fixtureRel;                        ///< collider frame in the fixture body's frame
  bool fixturesStale = true;                     ///< shapes changed since the fixtures were made
  std::vector<Rigidbody2D*> bodiesAbove;         ///< rigid bodies at and above it, nearest first
  std::uint64_t bodiesVersion = 0;               ///< hierarchy version bodiesAbove was found at
};

}  // namespace engine
