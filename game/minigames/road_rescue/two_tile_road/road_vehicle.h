#pragma once

// RoadVehicle: what a two-tile road asks of the vehicle standing on it.
// The road only tells it to run, to idle or to drive to a new place on
// the screen; how the vehicle animates and sounds is its own business, so
// a road can be driven with any vehicle (or a stand-in in tests).

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

class RoadVehicle {
 public:
  virtual ~RoadVehicle() = default;
  /// The road began to move: play the running animation, looped.
  virtual void RoadRun() = 0;
  /// The road stopped (roads that report stops).
  virtual void RoadIdle() {}
  /// Drive to `position` in `seconds`; on arrival the road runs at
  /// `speedAfter`.
  virtual void RoadMoveTo(engine::Vector3 /*position*/, float /*seconds*/, float /*speedAfter*/) {}
};

/// The component of `object` that is a road vehicle, kept weakly; empty
/// when there is none.
inline engine::Ref<engine::Component> TakeRoadVehicle(const engine::GameObject* object) {
  if (object == nullptr) return {};
  return engine::Ref<engine::Component>(
      dynamic_cast<engine::Component*>(object->GetComponent<RoadVehicle>()));
}

/// The vehicle behind a reference taken with TakeRoadVehicle, or null.
inline RoadVehicle* AsRoadVehicle(const engine::Ref<engine::Component>& vehicle) {
  return dynamic_cast<RoadVehicle*>(vehicle.get());
}

}  // namespace game
