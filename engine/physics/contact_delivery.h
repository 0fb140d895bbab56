#pragma once

// Hands a contact to the game's handlers: on the collider's object and,
// when different, on its rigid body's object. Handlers are gathered as
// Refs before any runs, so one that destroys, disables or deactivates
// things is safe; a handler or object gone meanwhile is skipped.

#include "engine/core/ref.h"

namespace engine {

class Collider2D;

enum class ContactKind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };

/// Tells both sides: `a`'s objects hear about `b`, then `b`'s about `a`.
/// A side whose collider has died hears nothing and is named to no one.
void DeliverContact(const Ref<Collider2D>& a, const Ref<Collider2D>& b, ContactKind kind);

}  // namespace engine
