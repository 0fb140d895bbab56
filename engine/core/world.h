#pragma once

// World: every live game object of the running engine, in scene order, and
// the lifecycle that walks them (creation, enable, start, the per-frame
// hooks, disable, destruction).

#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/frame_list.h"
#include "engine/core/spare_lists.h"

namespace engine {

class GameObject;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// Objects made apart from the world (a scene built ahead of its load
  /// step): until Adopt they take part in nothing, not even lookups.
  struct Detached {
    std::vector<std::unique_ptr<GameObject>> objects;  // in creation order
    std::vector<Component*> registrations;             // in registration order
  };

  GameObject* CreateObject(std::string name, Transform* parent);
  /// Root objects in scene order.
  const std::vector<GameObject*>& roots() const;
  /// Every object in creation order, alive or waiting for destruction.
  std::vector<GameObject*> AllObjects() const;

  /// Batch creation (scene and template loads): objects created between
  /// Begin and End get their creation callbacks together at the End, in
  /// scene order.
  void BeginBatch();
  void EndBatch(const std::vector<GameObject*>& createdRoots);
  /// Objects created and components registered between these calls go
  /// into `into` instead of the world; they count as being created.
  void BeginDetached(Detached& into);
  void EndDetached();
  /// Adds detached objects as though they were created and registered now,
  /// in their order; inside a batch, whose End notifies them.
  void Adopt(Detached& detached);

  /// Creation and enable callbacks for components not yet notified.
  void Activate(GameObject& root);
  void Deactivate(GameObject& root);
  void RegisterComponent(Component& c);
  void NotifyEnabledChanged(Component& c);

  void RequestDestroy(Object& object);
  /// Frame step 12: destroys everything requested so far (and whatever
  /// those destroy callbacks request in turn).
  void FlushDestroyed();
  /// Destroys every object not kept across scene loads, at once. Their
  /// memory is kept until ReleaseDestroyedScene: freeing a whole scene is a
  /// good part of a load frame, and the frame after it has little to do.
  void DestroySceneObjects();
  /// Frees the objects the last DestroySceneObjects destroyed; the engine
  /// calls it as each frame begins.
  void ReleaseDestroyedScene();
  /// Destroys everything (engine shutdown).
  void DestroyAll();

  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();

  // Hierarchy bookkeeping called by Transform.
  void OnParentChanged(GameObject& object, Transform* oldParent);

  GameObject* Find(std::string_view name) const;
  std::uint64_t nextSequence() { return ++sequence_; }

  /// Changes whenever objects or components come or go, or an object moves
  /// in the hierarchy (parent, sibling order, transform kind); never the
  /// same value in two worlds, so caches keyed on it cannot mistake a new
  /// world for an old one. Activity and enabled flags do not change it.
  std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  void MarkHierarchyChanged();

 private:
  /// Puts the component in or out of the start and hook lists as its
  /// state now asks; called after every change of that state.
  void Refresh(Component& c);
  void RefreshComponentsOf(const std::vector<GameObject*>& objects);
  /// Runs the destruction of everything requested (and requested by
  /// those callbacks in turn).
  void FlushQueue();
  void DestroyObjectNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void Forget(Component& c);
  /// Drops destroyed objects from the lists; their memory goes at once, or
  /// into destroyedScene_ with `keepMemory`.
  void CompactLists(bool keepMemory = false);

  std::vector<std::unique_ptr<GameObject>> objects_;
  // Destroyed roots are dropped the next time the list is read, so
  // destroying many at once stays linear.
  mutable std::vector<GameObject*> roots_;
  mutable bool deadRoots_ = false;
  FrameList<Component> starts_;  // awoken, active and enabled, not started
  FrameList<IUpdate> updates_;   // started, active and enabled: the hook lists
  FrameList<IFixedUpdate> fixedUpdates_;
  FrameList<ILateUpdate> lateUpdates_;
  std::vector<Object*> destroyQueue_;
  std::uint64_t sequence_ = 0;
  std::uint64_t hierarchyVersion_ = 0;
  int batchDepth_ = 0;
  Detached* detached_ = nullptr;                                // where objects go while building apart
  std::vector<std::unique_ptr<Component>> componentGraveyard_;  // freed at the end of the flush
  bool objectsDirty_ = false;
  std::vector<std::unique_ptr<GameObject>> destroyedScene_;  // dead, freed at the next frame's start
  // Activation walks each root of a build, and each walk used to allocate
  // its lists.
  SpareLists<GameObject*> spareLists_;
  /// Which of the frame hooks a component type implements, found by casts
  /// at its first registration: a scene registers thousands of components
  /// of a few dozen types, and a failed cross-cast is costly.
  struct HookKinds {
    bool transform = false;
    bool update = false;
    bool fixedUpdate = false;
    bool lateUpdate = false;
  };
  std::unordered_map<const std::type_info*, HookKinds> hookKinds_;
};

}  // namespace engine
