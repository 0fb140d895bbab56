#pragma once

// Mire_Jeep: a mud patch on the jeep's track. Whatever enters its trigger
// splashes it: the splash shows for one second (a splash already showing
// is left to run out).

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_handlers_2d.h"
#include "engine/reflect/type_registry.h"

namespace game {

class Mire_Jeep : public engine::Component, public engine::ITriggerHandler2D {
 public:
  static constexpr float kSplashSeconds = 1.0f;  ///< how long a splash shows

  engine::Ref<engine::GameObject> p_effectMireObject;  ///< the splash

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* /*other*/) override {}

  static void Reflect(engine::TypeBuilder<Mire_Jeep>& t);
};

}  // namespace game
