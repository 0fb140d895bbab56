#pragma once

// RotationLocker: keeps its object upright in the world, whatever its
// parents do, at every physics step.

#include "engine/core/component.h"
#include "engine/reflect/type_registry.h"

namespace game {

class RotationLocker : public engine::Component, public engine::IFixedUpdate {
 public:
  void FixedUpdate() override;
};

}  // namespace game
