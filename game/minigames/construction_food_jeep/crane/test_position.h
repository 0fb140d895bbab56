#pragma once

// TestPosition: the marker on each crane stop. A stop is complete when it
// needs no more work: the scene presets it on the stops without an item,
// and a lift sets it on the item's stop.

#include "engine/core/component.h"
#include "engine/reflect/type_registry.h"

namespace game {

class TestPosition : public engine::Component {
 public:
  bool p_Complete = false;  ///< the stop needs no more work

  static void Reflect(engine::TypeBuilder<TestPosition>& t);
};

}  // namespace game
