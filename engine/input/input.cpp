/*
 * Static polling calls that forward to the running engine's InputSystem. The mouse and touch calls
 * share one lookup that yields the primary pointer or null, and turn null into false, zero or an
 * empty vector.
 */
#include "engine/input/input.h"

#include "engine/input/input_system.h"

namespace engine {
namespace {

// Button 1 or -1 gives null just as a stopped engine does, so callers need one check.
const PointerState* Primary(int button) {
  const InputSystem* input = InputSystem::current();
  return (input != nullptr && button == 0) ? &input->pointer() : nullptr;
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
  const PointerState* p = Primary(button);
  return p != nullptr && p->wentDown();
}

bool Input::GetMouseButton(int button) {
  const PointerState* p = Primary(button);
  return p != nullptr && p->held();
}

bool Input::GetMouseButtonUp(int button) {
  const PointerState* p = Primary(button);
  return p != nullptr && p->wentUp();
}

Vector3 Input::mousePosition() {
  const PointerState* p = Primary(0);
  return p != nullptr ? Vector3(p->position()) : Vector3{};
}

int Input::touchCount() {
  const PointerState* p = Primary(0);
  return p != nullptr ? p->touchCount() : 0;
}

bool Input::GetKeyDown(KeyCode key) {
  const InputSystem* input = InputSystem::current();
  return input != nullptr && input->GetKeyDown(key);
}

}  // namespace engine
