#pragma once

// ObjectTrigger2D: hands the 2D trigger contacts of its object to actions
// that game code assigns.

#include <functional>

#include "engine/core/component.h"
#include "engine/physics/contact_handlers_2d.h"
#include "engine/reflect/type_registry.h"

namespace game {

class ObjectTrigger2D : public engine::Component, public engine::ITriggerHandler2D {
 public:
  using Action = std::function<void(engine::Collider2D*)>;

  Action TriggerEnter;  ///< runs with the collider that entered; may be unset
  Action TriggerExit;   ///< runs with the collider that left; may be unset

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
};

}  // namespace game
