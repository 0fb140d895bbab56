#pragma once

// ScaleOBJWithScreen: rescales its object against the 4:3 reference so that
// it keeps its size relative to a camera resized for the screen's ratio.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/reflect/type_registry.h"

namespace game {

class ScaleOBJWithScreen : public engine::Component {
 public:
  /// Multiplies the stored scale by (4/3) / ratio and sets it; each call
  /// corrects the stored scale again.
  void SetScaleWithScreen();

  void Start() override;

  static void Reflect(engine::TypeBuilder<ScaleOBJWithScreen>& /*t*/) {}

 private:
  engine::Vector3 m_Scale = engine::Vector3::One();
};

}  // namespace game
