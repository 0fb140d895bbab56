#pragma once

// RenderSystem: the frame's render step. Headless it builds the ordered
// draw list; a window would draw that list. Order, first drawn first:
//   1. world items before screen-space UI overlays;
//   2. sorting layer, in the project's draw order;
//   3. sorting order within the layer, ascending;
//   4. material render queue, ascending;
//   5. scene order (roots in order, each object before its children, a
//      parent's children in sibling order; components in object order).
// Only enabled drawables on active objects enter; items with nothing to
// show this frame (no sprite, a destroyed texture) are left out. Last,
// world items are mapped through the main camera, so every entry's
// triangles are in screen pixels (origin bottom-left).

#include <cstdint>
#include <vector>

#include "engine/core/subsystem.h"
#include "engine/render/draw_entry.h"
#include "engine/render/draw_entry_pool.h"

namespace engine {

class RenderSystem : public Subsystem {
 public:
  /// The running engine's render step; null when none is linked in.
  static RenderSystem* Current();

  void Render() override { Rebuild(); }
  /// Builds the list from the scene as it is now.
  void Rebuild();
  /// The list of the last render step.
  const std::vector<DrawEntry>& drawList() const { return drawList_; }

 private:
  /// A component that draws, found once per hierarchy change.
  struct Source {
    Component* component;
    GameObject* object;
    const IDrawable* drawable;  // or
    const IDrawableParts* parts;
  };
  void FindSources();
  /// Fills drawList_ with the described entries in draw order.
  void SortIntoDrawList();

  /// What sorts an entry, with its place in the scene walk last.
  struct SortKey {
    bool overlay;
    int sortingLayerIndex;
    int sortingOrder;
    int renderQueue;
    std::size_t sceneIndex;
  };

  std::vector<DrawEntry> drawList_;
  DrawEntryPool described_;  // this frame's entries in scene order
  std::vector<SortKey> sortKeys_;
  std::vector<Source> sources_;  // in scene order, active or not
  std::uint64_t sourcesVersion_ = 0;
};

}  // namespace engine
