#pragma once

// AutoRotation: turns its object about its own z axis at a constant speed
// while switched on.

#include "engine/core/component.h"
#include "engine/reflect/type_registry.h"

namespace game {

class AutoRotation : public engine::Component, public engine::IUpdate {
 public:
  float p_Speed = -90.0f;  ///< degrees per second; negative turns clockwise
  bool p_isAuto = true;    ///< turning

  void Update() override;

  static void Reflect(engine::TypeBuilder<AutoRotation>& t) {
    t.Field("p_Speed", &AutoRotation::p_Speed, "degrees per second; negative turns clockwise")
        .Field("p_isAuto", &AutoRotation::p_isAuto, "turning");
  }
};

}  // namespace game
