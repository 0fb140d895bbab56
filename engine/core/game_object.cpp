/*
 * Changes an object's own state and hands the consequences to the running engine's world, which
 * creates objects, runs activation and carries out destruction. Components are owned by
 * components_, while transform_ merely points at one of them, so replacing the transform must
 * update both.
 */
#include "engine/core/game_object.h"

#include "engine/core/engine.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Engine::current().world().CreateObject(std::move(name), parent);
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  World& world = Engine::current().world();
  if (value) {
    world.Activate(*this);
  } else {
    world.Deactivate(*this);
  }
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  Attach(std::move(component));
  return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.gameObject_ = this;
  components_.push_back(std::move(component));
  World& world = Engine::current().world();
  world.RegisterComponent(c);
  // On an object that is already active, a second Activate picks up the new component; during a
  // load creating_ holds this back.
  if (!creating_ && activeInHierarchy_) world.Activate(*this);
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
  if (Engine::running()) Engine::current().world().MarkHierarchyChanged();
  replacement->gameObject_ = this;
  // TakeOver must come before the slot is overwritten below, since that assignment frees the old
  // transform.
  replacement->TakeOver(*transform_);
  for (auto& c : components_) {
    if (c.get() == transform_) {
      c = std::move(replacement);
      transform_ = static_cast<Transform*>(c.get());
      break;
    }
  }
}

// The flag sits on the root, so marking a child keeps its whole tree.
void GameObject::DontDestroyOnLoad() { transform_->root()->gameObject()->keepAcrossLoads_ = true; }

bool GameObject::keptAcrossLoads() const { return transform_->root()->gameObject()->keepAcrossLoads_; }

void Destroy(Object* object) {
  if (object == nullptr || !Engine::running()) return;
  Engine::current().world().RequestDestroy(*object);
}

}  // namespace engine
