#pragma once

// UiAncestry: the canvases and canvas groups at and above a UI element,
// nearest first, enabled or not. A graphic keeps its own until the
// hierarchy changes (World::hierarchyVersion), so drawing it reads the
// enabled flags and alphas of what is above without walking up the tree.

#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class GameObject;

struct UiAncestry {
  std::vector<Canvas*> canvases;
  std::vector<CanvasGroup*> groups;

  /// Walks up from the object now.
  static UiAncestry Of(const GameObject& object);
  /// The nearest enabled canvas; null when none.
  Canvas* nearestEnabledCanvas() const;
  /// The groups' combined values: the enabled groups from the nearest up,
  /// stopping after one that ignores its parents.
  float alpha() const;
  bool interactable() const;
  bool blocksRaycasts() const;
};

/// One element's ancestry, refreshed on first use after a hierarchy change.
class CachedUiAncestry {
 public:
  const UiAncestry& Get(const GameObject& object);

 private:
  std::uint64_t version_ = 0;
  UiAncestry ancestry_;
};

}  // namespace engine
