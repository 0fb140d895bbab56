/*
 * Fallback for panels without a name; the log identifies the object at fault.
 */
#include "game/presentation/ui_base.h"

#include "engine/core/log.h"

namespace game {

PANEL_NAME UIBase::Name() {
  engine::LogError("UIBase '{}': Name is not implemented by this panel", gameObject()->name());
  return PANEL_NAME{};
}

}  // namespace game
