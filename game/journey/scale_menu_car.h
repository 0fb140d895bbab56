#pragma once

// ScaleMenuCar: beside each vehicle button of the wheel, it sizes the
// button by its distance from the vertical centre line every frame (largest
// on the line, 0.9 at 450 units off it, smaller beyond) and lifts the
// button's label with it. Distances are measured in the main camera's frame
// (world units from the camera's centre), which is the world itself when
// the camera stands at the origin.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/static_state.h"
#include "engine/reflect/type_registry.h"

namespace game {

class ScaleMenuCar : public engine::Component, public engine::IUpdate {
 public:
  /// Scale of a button on the centre line; 1.4 at first.
  static inline engine::Static<float> ST_Scale{1.4f};

  /// Scale at `x` units from the centre line.
  static float ScaleAt(float x);
  /// Local y of the label for scale `s`.
  static float LabelY(float s) { return s * 120.0f - 228.0f; }

  void Update() override;

  static void Reflect(engine::TypeBuilder<ScaleMenuCar>& /*t*/) {}
};

}  // namespace game
