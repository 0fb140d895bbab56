#pragma once

// TriggerWheelJeep: the mud trigger on a jeep wheel. A wheel that rolls
// into a patch of deep mud (a collider on an object named "mire2") shows
// its mud effect for the rest of the visit.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_handlers_2d.h"
#include "engine/reflect/type_registry.h"

namespace game {

class TriggerWheelJeep : public engine::Component, public engine::ITriggerHandler2D {
 public:
  /// Name of the objects whose colliders count as deep mud.
  static constexpr std::string_view kMireName = "mire2";

  engine::Ref<engine::GameObject> p_effectMireObject;  ///< mud effect shown on the wheel

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* /*other*/) override {}

  static void Reflect(engine::TypeBuilder<TriggerWheelJeep>& t);
};

}  // namespace game
