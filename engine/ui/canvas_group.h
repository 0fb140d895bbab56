#pragma once

// CanvasGroup: alpha and input switches for a UI subtree. The values of
// every enabled group from an element up to the root combine (alphas
// multiply, switches must all be on), stopping after a group that ignores
// its parents.

#include "engine/animator/animated_alpha.h"
#include "engine/core/component.h"
#include "engine/reflect/type_registry.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component, public IAnimatedAlpha {
 public:
  /// Opacity multiplied into everything below, 0..1; default 1.
  float alpha() const { return alpha_; }
  void set_alpha(float a) { alpha_ = Clamp01(a); }
  void SetAnimatedAlpha(float a) override { set_alpha(a); }
  /// Whether controls below take input; default true.
  bool interactable() const { return interactable_; }
  void set_interactable(bool value) { interactable_ = value; }
  /// Whether graphics below can be hit by the pointer; default true.
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void set_blocksRaycasts(bool value) { blocksRaycasts_ = value; }
  /// Takes no values from groups above; default false.
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void set_ignoreParentGroups(bool value) { ignoreParentGroups_ = value; }

  /// Combined alpha of the groups over an object (1 with none).
  static float AlphaAt(const GameObject& object);
  static bool InteractableAt(const GameObject& object);
  static bool BlocksRaycastsAt(const GameObject& object);

  static void Reflect(TypeBuilder<CanvasGroup>& t);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
