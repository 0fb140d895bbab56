#pragma once

// The benchmark's behaviour, defined in its own file so that the loop it is
// measured against cannot see the type behind the interface: a compiler that
// sees the only implementation may inline Update behind a vtable check, and
// the "plain virtual call" would then be no call at all.

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace bench {

struct Spinner {
  engine::Component* component;
  engine::IUpdate* update;
};

/// Adds a behaviour that counts its updates to `go`.
Spinner AddSpinner(engine::GameObject& go);

}  // namespace bench
