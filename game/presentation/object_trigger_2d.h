#pragma once

// ObjectTrigger2D: hands the 2D trigger contacts of its object to actions
// that game code assigns. An action appended later runs after the ones
// already there, so two listeners can share one zone.

#include <functional>
#include <utility>

#include "engine/core/component.h"
#include "engine/physics/contact_handlers_2d.h"
#include "engine/reflect/type_registry.h"

namespace game {

class ObjectTrigger2D : public engine::Component, public engine::ITriggerHandler2D {
 public:
  using Action = std::function<void(engine::Collider2D*)>;

  Action TriggerEnter;  ///< runs with the collider that entered; may be unset
  Action TriggerExit;   ///< runs with the collider that left; may be unset

  /// Chains `action` after whatever TriggerEnter already runs.
  void AppendTriggerEnter(Action action) { Append(TriggerEnter, std::move(action)); }
  /// Chains `action` after whatever TriggerExit already runs.
  void AppendTriggerExit(Action action) { Append(TriggerExit, std::move(action)); }

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  static void Append(Action& slot, Action action);
};

}  // namespace game
