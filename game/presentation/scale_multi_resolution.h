#pragma once

// ScaleMultiResolution: gives its object the uniform scale authored for the
// screen's ratio class, at creation.

#include "engine/core/component.h"
#include "engine/reflect/type_registry.h"

namespace game {

class ScaleMultiResolution : public engine::Component {
 public:
  float scaleRatio_4_3 = 1.0f;   ///< scale at 4:3
  float scaleRatio_16_9 = 1.0f;  ///< scale at 16:9
  float scaleRatio_19_9 = 1.0f;  ///< scale wider than 16:9

  void Awake() override;

  static void Reflect(engine::TypeBuilder<ScaleMultiResolution>& t);
};

}  // namespace game
