#pragma once

// RecycleObject: the base of objects that are switched off and reused
// instead of destroyed (the roadside items of the scrolling street).

#include "engine/core/component.h"
#include "engine/reflect/type_registry.h"

namespace game {

class IRecycleObject {
 public:
  virtual ~IRecycleObject() = default;
  virtual void Restart() = 0;
  virtual void Shutdown() = 0;
};

class RecycleObject : public engine::Component, public IRecycleObject {
 public:
  bool isActive = true;  ///< in use (its object switched on)

  /// Back in use: marked active and its object switched on.
  void Restart() override;
  /// Out of use: marked inactive and its object switched off.
  void Shutdown() override;

  static void Reflect(engine::TypeBuilder<RecycleObject>& t) {
    t.Field("isActive", &RecycleObject::isActive, "in use")
        .Method("Restart", &RecycleObject::Restart)
        .Method("Shutdown", &RecycleObject::Shutdown);
  }
};

}  // namespace game
