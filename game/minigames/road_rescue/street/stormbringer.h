#pragma once

// Stormbringer: hides the rain whenever it is enabled and shows it again
// after a delay.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"

namespace game {

class Stormbringer : public engine::Component {
 public:
  engine::Ref<engine::GameObject> rain;  ///< the rain object
  float delayTime = 0.0f;                ///< seconds until it rains

  /// Shows the rain.
  void ActiveRain();

  void OnEnable() override;

  static void Reflect(engine::TypeBuilder<Stormbringer>& t);
};

}  // namespace game
