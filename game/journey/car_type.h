#pragma once

// CarType: marks an object with a vehicle type: a vehicle slot of a choice
// button, and the base of the vehicle figures.

#include "engine/core/component.h"
#include "engine/reflect/type_registry.h"
#include "game/foundation/enum_collection.h"

namespace game {

class CarType : public engine::Component {
 public:
  CAR_TYPE p_carType = CAR_TYPE::POLICE_CAR;  ///< the vehicle

  static void Reflect(engine::TypeBuilder<CarType>& t) {
    t.Field("p_carType", &CarType::p_carType, "the vehicle this object stands for");
  }
};

}  // namespace game
