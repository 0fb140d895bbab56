#pragma once

// GameObject: a named node of the scene with a transform and components.
// Objects are created and owned by the World of the running Engine and
// destroyed by it (Destroy is deferred to the end of the frame).

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class World;
struct ObjectSource;
class SceneBuilder;

class GameObject : public Object {
 public:
  /// Creates an active object in the running engine's world, as a root or
  /// under `parent` (keeping local values zero).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  Transform* transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Switches the object on or off; creation, enable and disable callbacks
  /// of the subtree run inside this call.
  void SetActive(bool value);

  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer) { layer_ = layer; }

  /// Destroy was requested (the object goes at the end of the frame).
  bool pendingDestroy() const { return pendingDestroy_; }

  /// Adds a component; its creation and enable callbacks run inside this
  /// call when the object is active.
  template <typename T>
  T* AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  /// Adds an already constructed component (the registry's factories).
  Component* AddComponent(std::unique_ptr<Component> component);

  /// Look-ups skip components whose destruction is pending, so a
  /// component replaced within one frame is not found in its stead.
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->pendingDestroy_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (c->pendingDestroy_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  /// This object first, then its descendants depth-first.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy_) {
      if (T* t = GetComponent<T>()) return t;
    }
    for (Transform* child : transform_->children()) {
      if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  /// This object first, then its ancestors.
  template <typename T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
      if (T* c = t->gameObject()->GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Replaces the plain transform by a derived kind (a UI rectangle),
  /// keeping placement, parent and children.
  template <typename T>
  T* UseTransform() {
    static_assert(std::is_base_of_v<Transform, T>);
    if (auto* existing = dynamic_cast<T*>(transform_)) return existing;
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    ReplaceTransform(std::move(owned));
    return raw;
  }

  /// Keeps this object's root alive across scene loads.
  void DontDestroyOnLoad();
  bool keptAcrossLoads() const;

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  friend class SceneBuilder;
  GameObject();

  void Attach(std::unique_ptr<Component> component);
  void ReplaceTransform(std::unique_ptr<Transform> replacement);
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (includeInactive || activeInHierarchy_) {
      for (const auto& c : components_) {
        if (c->pendingDestroy_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
      }
    }
    for (Transform* child : transform_->children()) {
      child->gameObject()->CollectInChildren<T>(out, includeInactive);
    }
  }

  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool pendingDestroy_ = false;
  bool silenced_ = false;  // destroyed inside its own creation: no more callbacks
  bool keepAcrossLoads_ = false;
  bool creating_ = false;                       // built by a scene or template load, callbacks held back
  std::shared_ptr<const ObjectSource> source_;  // the data it was built from (for copies)
};

/// Requests destruction at the end of the frame; idempotent; null is fine.
void Destroy(Object* object);
template <typename T>
void Destroy(const Ref<T>& ref) {
  Destroy(static_cast<Object*>(ref.get()));
}

}  // namespace engine
