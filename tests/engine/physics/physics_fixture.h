#pragma once

// The `physics` fixture: a running engine with helpers that build bodies
// and colliders in code, and a component that logs the contacts its object
// hears as "enter b", "exit b", "hit b", "part b" (by the other collider's
// object name).

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/contact_handlers_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "tests/support/engine_fixture.h"

namespace physics_test {

using Strings = std::vector<std::string>;

class ContactLog : public engine::Component,
                   public engine::ITriggerHandler2D,
                   public engine::ICollisionHandler2D {
 public:
  void OnTriggerEnter2D(engine::Collider2D* other) override { Add("enter", other); }
  void OnTriggerExit2D(engine::Collider2D* other) override { Add("exit", other); }
  void OnCollisionEnter2D(engine::Collider2D* other) override { Add("hit", other); }
  void OnCollisionExit2D(engine::Collider2D* other) override { Add("part", other); }
  Strings events;

 private:
  void Add(const char* what, engine::Collider2D* other) {
    events.push_back(std::string(what) + " " + (other != nullptr ? other->gameObject()->name() : "null"));
  }
};

class physics : public testing_support::EngineTest {  // NOLINT(readability-identifier-naming)
 protected:
  /// An object at `position` with a box collider and, when given, a rigid body.
  static engine::BoxCollider2D* Box(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                                    bool trigger,
                                    std::optional<engine::RigidbodyType2D> body = std::nullopt) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->set_position(engine::Vector3(position));
    if (body) go->AddComponent<engine::Rigidbody2D>()->set_bodyType(*body);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->set_size(size);
    box->set_isTrigger(trigger);
    return box;
  }
  static ContactLog* Log(engine::Component* c) { return c->gameObject()->AddComponent<ContactLog>(); }
  /// One fixed step exactly.
  void Step() { Frame(0.02f); }
};

}  // namespace physics_test
