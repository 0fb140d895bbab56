/*
 * Owns the game objects and drives their components through waking, starting, per-frame hooks and
 * destruction. Activate wakes components and Refresh then places them in the start list; RunStarts
 * moves them on to the hook lists that the Run passes visit. Destruction is split: RequestDestroy
 * marks and queues, FlushQueue runs the callbacks and marks things dead, and CompactLists lets go
 * of the memory once the lists no longer need it. Batches hold back waking until a whole group
 * exists, and a detached build collects objects outside the world until Adopt takes them in.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/routines/routine_runner.h"

namespace engine {
namespace {

// Preorder walk of a subtree; the callback may not change the hierarchy,
// so the walk reads the child lists in place.
template <typename F>
void Preorder(GameObject& root, F&& f) {
  f(root);
  for (Transform* c : root.transform()->children()) Preorder(*c->gameObject(), f);
}

}  // namespace

// Starts on a fresh version, so one remembered from an earlier world cannot match.
World::World() { MarkHierarchyChanged(); }

void World::MarkHierarchyChanged() {
  // One counter for every world of the process keeps versions unique.
  static std::uint64_t counter = 0;
  hierarchyVersion_ = ++counter;
}
World::~World() { DestroyAll(); }

GameObject* World::CreateObject(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject());
  GameObject* go = owned.get();
  go->set_name(std::move(name));
  // While set, Activate updates the object's cached state but does not wake it. EndBatch clears
  // the flag on objects in objects_, so a detached object has to be adopted first.
  go->creating_ = batchDepth_ > 0 || detached_ != nullptr;
  if (detached_ != nullptr) {
    detached_->objects.push_back(std::move(owned));
  } else {
    objects_.push_back(std::move(owned));
    MarkHierarchyChanged();
  }
  auto transform = std::make_unique<Transform>();
  transform->gameObject_ = go;
  go->transform_ = transform.get();
  // Room for the transform and one more: most objects have a single component.
  go->components_.reserve(2);
  go->components_.push_back(std::move(transform));
  if (parent != nullptr) {
    // Linked by hand instead of through SetParent, so no activation runs on a half-built object.
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_);
    go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
  } else {
    // A detached root joins roots_ only in Adopt.
    if (detached_ == nullptr) roots_.push_back(go);
    go->activeInHierarchy_ = true;
  }
  return go;
}

std::vector<GameObject*> World::AllObjects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (const auto& o : objects_) out.push_back(o.get());
  return out;
}

void World::BeginBatch() { ++batchDepth_; }

// Only the outermost end wakes anything, and only from its own list, so that list must also name
// roots made in nested batches.
void World::EndBatch(const std::vector<GameObject*>& createdRoots) {
  if (--batchDepth_ > 0) return;
  // All flags are cleared before the first Activate, so a callback that activates another new
  // object can wake it.
  for (const auto& o : objects_) o->creating_ = false;
  for (GameObject* root : createdRoots) {
    if (!root->destroyed() && root->activeInHierarchy_) Activate(*root);
  }
}

// Until EndDetached, new objects and component registrations go to `into`, which must stay alive
// that long. Builds do not nest: a second call replaces the first target.
void World::BeginDetached(Detached& into) { detached_ = &into; }

void World::EndDetached() { detached_ = nullptr; }

// Call it after EndDetached; otherwise RegisterComponent would record the components again instead
// of registering them. Nothing is woken here.
void World::Adopt(Detached& detached) {
  for (auto& o : detached.objects) {
    if (o->transform()->parent() == nullptr) roots_.push_back(o.get());
    objects_.push_back(std::move(o));
  }
  // Sequence numbers are given out now, in the order the build recorded the components.
  for (Component* c : detached.registrations) RegisterComponent(*c);
  detached = {};
  MarkHierarchyChanged();
}

const std::vector<GameObject*>& World::roots() const {
  // Dead roots are dropped at the first read after a destroy, so destroying many of them costs a
  // single pass.
  if (deadRoots_) {
    deadRoots_ = false;
    std::erase_if(roots_, [](const GameObject* o) { return o->destroyed(); });
  }
  return roots_;
}

void World::RegisterComponent(Component& c) {
  if (detached_ != nullptr) {
    detached_->registrations.push_back(&c);
    return;
  }
  // The key under which Refresh later joins and leaves the lists.
  c.sequence_ = nextSequence();
  MarkHierarchyChanged();
  // Keyed by the type's identity object: should a type have two, it is
  // merely cast again.
  auto [kinds, first] = hookKinds_.try_emplace(&typeid(c));
  // The first component of a type pays for all the casts; later ones cast only to the hooks their
  // type is known to have.
  if (first) {
    kinds->second = {dynamic_cast<Transform*>(&c) != nullptr, dynamic_cast<IUpdate*>(&c) != nullptr,
                     dynamic_cast<IFixedUpdate*>(&c) != nullptr, dynamic_cast<ILateUpdate*>(&c) != nullptr};
  }
  const HookKinds& has = kinds->second;
  // Transforms stay untracked, so Refresh returns at once for them.
  if (has.transform) return;
  // It joins the lists once it is awoken (Activate).
  c.tracked_ = true;
  c.update_ = has.update ? dynamic_cast<IUpdate*>(&c) : nullptr;
  c.fixedUpdate_ = has.fixedUpdate ? dynamic_cast<IFixedUpdate*>(&c) : nullptr;
  c.lateUpdate_ = has.lateUpdate ? dynamic_cast<ILateUpdate*>(&c) : nullptr;
}

// Compares the lists a component should be in with those it is in and edits only on a difference,
// so calling it again is harmless. After Start, for example, started_ turns waitsForStart false
// and runsHooks true, which moves the component from starts_ to its hook lists.
void World::Refresh(Component& c) {
  if (!c.tracked_) return;
  const bool live = !c.gone_ && c.isActiveAndEnabled();
  const bool runsHooks = live && c.started_;
  const bool waitsForStart = live && !c.started_ && c.awoken_ && !c.gameObject_->silenced_;
  if (waitsForStart != c.waitsForStart_) {
    c.waitsForStart_ = waitsForStart;
    if (waitsForStart) {
      starts_.Join(c.sequence_, &c);
    } else {
      starts_.Leave(c.sequence_);
    }
  }
  if (runsHooks != c.runsHooks_) {
    c.runsHooks_ = runsHooks;
    auto edit = [&](auto& list, auto* hook) {
      if (hook == nullptr) return;
      if (runsHooks) {
        list.Join(c.sequence_, hook);
      } else {
        list.Leave(c.sequence_);
      }
    };
    edit(updates_, c.update_);
    edit(fixedUpdates_, c.fixedUpdate_);
    edit(lateUpdates_, c.lateUpdate_);
  }
}

void World::RefreshComponentsOf(const std::vector<GameObject*>& objects) {
  for (GameObject* go : objects) {
    if (go->destroyed()) continue;
    for (auto& c : go->components_) Refresh(*c);
  }
}

void World::Activate(GameObject& root) {
  // Refresh the cached hierarchy state first, then notify in scene order.
  const bool parentActive =
      root.transform()->parent() == nullptr || root.transform()->parent()->gameObject()->activeInHierarchy_;
  // Borrowed rather than kept as members, because the callbacks below may call Activate again.
  std::vector<GameObject*> subtree = spareLists_.Borrow();
  std::vector<GameObject*> woken = spareLists_.Borrow();
  // The walk only collects; callbacks run afterwards, when they are free to change the hierarchy.
  Preorder(root, [&](GameObject& go) {
    const Transform* p = go.transform()->parent();
    // Parents are visited before children, so the parent's cached state is already up to date
    // here.
    const bool above = (&go == &root) ? parentActive : p->gameObject()->activeInHierarchy_;
    go.activeInHierarchy_ = above && go.activeSelf_;
    subtree.push_back(&go);
    if (go.activeInHierarchy_ && !go.creating_) woken.push_back(&go);
  });
  for (GameObject* go : woken) {
    // A callback of an earlier object may have destroyed this one or switched it off.
    if (go->destroyed() || go->pendingDestroy_ || !go->activeInHierarchy_) continue;
    // Components added by these callbacks are notified by their own Attach.
    const std::size_t count = go->components_.size();
    for (std::size_t i = 0; i < count && i < go->components_.size(); ++i) {
      // The reference survives growth of components_ during a callback, since the vector holds
      // pointers and the component itself does not move.
      Component& c = *go->components_[i];
      if (c.pendingDestroy_) continue;
      if (!c.awoken_) {
        // Set before the call, so a nested Activate does not run Awake twice.
        c.awoken_ = true;
        c.Awake();
        if (go->pendingDestroy_) {
          // Its remaining components are not woken, and Start, OnDisable and OnDestroy are held
          // back in Refresh, Deactivate and DestroyObjectNow.
          go->silenced_ = true;  // destroyed itself at creation
          break;
        }
      }
      // Tested after Awake, which may have disabled the component or its object. Awake itself does
      // not depend on enabled_.
      if (c.enabled_ && !c.enableNotified_ && go->activeInHierarchy_) {
        c.enableNotified_ = true;
        c.OnEnable();
      }
    }
  }
  // Covers the whole subtree, not just the woken objects, since the cached state may have changed
  // on any of them.
  RefreshComponentsOf(subtree);
  spareLists_.GiveBack(std::move(woken));
  spareLists_.GiveBack(std::move(subtree));
}

void World::Deactivate(GameObject& root) {
  std::vector<GameObject*> lost = spareLists_.Borrow();
  Preorder(root, [&](GameObject& go) {
    // Objects that were already inactive are left out, so they get no second OnDisable.
    if (go.activeInHierarchy_) lost.push_back(&go);
    go.activeInHierarchy_ = false;
  });
  RoutineRunner& routines = Engine::current().routines();
  for (GameObject* go : lost) {
    for (auto& c : go->components_) {
      routines.StopOwnedBy(*c);
      // enableNotified_ pairs the calls: OnDisable goes only to a component whose OnEnable has
      // run.
      if (c->enableNotified_) {
        c->enableNotified_ = false;
        if (!go->silenced_) c->OnDisable();
      }
    }
  }
  RefreshComponentsOf(lost);
  spareLists_.GiveBack(std::move(lost));
}

void World::NotifyEnabledChanged(Component& c) {
  GameObject* go = c.gameObject_;
  if (go != nullptr && go->activeInHierarchy_ && !go->creating_ && !c.pendingDestroy_) {
    // A component not yet awoken is skipped here; Activate gives it OnEnable right after Awake.
    if (c.enabled_ && c.awoken_ && !c.enableNotified_) {
      c.enableNotified_ = true;
      c.OnEnable();
    } else if (!c.enabled_ && c.enableNotified_) {
      c.enableNotified_ = false;
      c.OnDisable();
    }
  }
  // Runs even when no callback was due, because the lists depend on the enabled flag too.
  Refresh(c);
}

// Callbacks run only when the move changes whether the object is active; going from one active
// parent to another runs none. An object that becomes a root goes to the end of the root order.
void World::OnParentChanged(GameObject& object, Transform* oldParent) {
  MarkHierarchyChanged();
  if (oldParent == nullptr) std::erase(roots_, &object);
  if (object.transform()->parent() == nullptr) roots_.push_back(&object);
  const Transform* p = object.transform()->parent();
  const bool nowActive = object.activeSelf_ && (p == nullptr || p->gameObject()->activeInHierarchy_);
  if (nowActive && !object.activeInHierarchy_) {
    Activate(object);
  } else if (!nowActive && object.activeInHierarchy_) {
    Deactivate(object);
  }
}

void World::RequestDestroy(Object& object) {
  // Routines end with the request, not at the end of the frame: the rest of
  // this frame's routine steps would otherwise resume them on an object that
  // is already on its way out.
  RoutineRunner& routines = Engine::current().routines();
  if (auto* go = dynamic_cast<GameObject*>(&object)) {
    // Also catches a child whose ancestor was requested earlier, since the whole subtree is
    // marked.
    if (go->pendingDestroy_) return;
    // Collected first: stopping a routine runs the destructors of its state.
    std::vector<GameObject*> subtree;
    Preorder(*go, [&](GameObject& g) { subtree.push_back(&g); });
    for (GameObject* g : subtree) {
      g->pendingDestroy_ = true;
      for (auto& c : g->components_) {
        routines.StopOwnedBy(*c);
        Refresh(*c);
      }
    }
    // Only the top object is queued; DestroyObjectNow walks the subtree again at the flush.
    destroyQueue_.push_back(go);
  } else if (auto* c = dynamic_cast<Component*>(&object)) {
    // A transform cannot be destroyed alone; it goes with its object.
    if (c->pendingDestroy_ || dynamic_cast<Transform*>(c) != nullptr) return;
    c->pendingDestroy_ = true;
    routines.StopOwnedBy(*c);
    Refresh(*c);
    destroyQueue_.push_back(c);
  } else {
    // Assets and other objects are owned elsewhere; nothing to schedule.
  }
}

void World::FlushDestroyed() {
  FlushQueue();
  CompactLists();
}

void World::FlushQueue() {
  while (!destroyQueue_.empty()) {
    std::vector<Object*> batch;
    // Callbacks may request more destruction. Those requests land in the emptied queue and are
    // handled in the next round, while this batch stays unchanged under the loop.
    batch.swap(destroyQueue_);
    for (Object* o : batch) {
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        DestroyObjectNow(*go);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        DestroyComponentNow(*c);
      }
    }
  }
}

void World::DestroyObjectNow(GameObject& object) {
  // A child queued on its own may already have gone with its parent.
  if (object.destroyed()) return;
  std::vector<GameObject*> subtree;
  Preorder(object, [&](GameObject& g) {
    // Marked again because children may have joined since the request.
    g.pendingDestroy_ = true;
    subtree.push_back(&g);
  });
  RoutineRunner& routines = Engine::current().routines();
  // Every OnDisable in the subtree runs before the first OnDestroy, and nothing is marked dead
  // until both passes are over, so callbacks still find the other objects of the subtree
  // undestroyed.
  for (GameObject* go : subtree) {
    for (auto& c : go->components_) {
      routines.StopOwnedBy(*c);
      if (c->enableNotified_) {
        c->enableNotified_ = false;
        if (!go->silenced_) c->OnDisable();
      }
    }
  }
  for (GameObject* go : subtree) {
    for (auto& c : go->components_) {
      if (c->awoken_ && !go->silenced_) c->OnDestroy();
    }
  }
  // Children go before their parents so no transform outlives its parent.
  Transform* parent = object.transform()->parent();
  if (parent != nullptr) {
    // Only the top object is unlinked; links inside the subtree end with it.
    std::erase(parent->children_, object.transform());
  } else {
    deadRoots_ = true;  // dropped from roots_ once it is marked dead below
  }
  for (GameObject* go : subtree) {
    for (auto& c : go->components_) {
      Forget(*c);
      c->MarkDead();
    }
    go->MarkDead();
  }
  // The memory goes once the frame's lists no longer point at it.
  objectsDirty_ = true;
  MarkHierarchyChanged();
}

void World::DestroyComponentNow(Component& component) {
  if (component.destroyed()) return;
  GameObject* go = component.gameObject_;
  Engine::current().routines().StopOwnedBy(component);
  if (component.enableNotified_) {
    component.enableNotified_ = false;
    component.OnDisable();
  }
  if (component.awoken_) component.OnDestroy();
  Forget(component);
  component.MarkDead();
  MarkHierarchyChanged();
  auto it = std::find_if(go->components_.begin(), go->components_.end(),
                         [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
  if (it != go->components_.end()) {
    // Kept until CompactLists, so pointers still held in the queue or the lists do not dangle in
    // the meantime.
    componentGraveyard_.push_back(std::move(*it));
    go->components_.erase(it);
  }
}

void World::Forget(Component& c) {
  // With gone_ set, Refresh sees the component as not live and takes it out of whichever lists
  // hold it.
  c.gone_ = true;
  Refresh(c);
}

void World::CompactLists(bool keepMemory) {
  // The lists are compacted before the graveyard and the dead objects behind their entries are
  // freed.
  starts_.Compact();
  updates_.Compact();
  fixedUpdates_.Compact();
  lateUpdates_.Compact();
  componentGraveyard_.clear();
  if (objectsDirty_) {
    objectsDirty_ = false;
    roots();  // drops the dead roots before their memory goes
    const auto dead = [](const std::unique_ptr<GameObject>& o) { return o->destroyed(); };
    if (keepMemory) {
      for (auto& o : objects_) {
        // Parks the dead objects so that freeing them can wait for ReleaseDestroyedScene; the move
        // leaves null entries, erased below.
        if (dead(o)) destroyedScene_.push_back(std::move(o));
      }
      std::erase(objects_, nullptr);
    } else {
      std::erase_if(objects_, dead);
    }
  }
}

void World::DestroySceneObjects() {
  // A copy, because ending routines runs destructors that may change the root list.
  const std::vector<GameObject*> roots = this->roots();
  for (GameObject* root : roots) {
    // The flag is read on roots only, so a flagged child still goes with its root.
    if (!root->keepAcrossLoads_) RequestDestroy(*root);
  }
  FlushQueue();
  CompactLists(/*keepMemory=*/true);
}

void World::ReleaseDestroyedScene() { destroyedScene_.clear(); }

void World::DestroyAll() {
  // Without this, objects kept across loads would miss their OnDisable and OnDestroy.
  for (auto& o : objects_) o->keepAcrossLoads_ = false;
  DestroySceneObjects();
  ReleaseDestroyedScene();
  // Frees whatever remains, such as objects created by OnDestroy during the teardown, without
  // further callbacks.
  objects_.clear();
}

void World::RunStarts() {
  // Components added or switched on by these Starts later in the order
  // are started in the same pass.
  starts_.Visit([this](Component& c) {
    // Set before the call, so a Refresh made from inside Start no longer counts the component as
    // waiting.
    c.started_ = true;
    c.Start();
    // Moves it to the hook lists, unless Start switched it off.
    Refresh(c);
  });
}

// The hook lists hold exactly the components that take part in the frame,
// so a pass calls each member without a test.
void World::RunFixedUpdates() {
  fixedUpdates_.Visit([](IFixedUpdate& hook) { hook.FixedUpdate(); });
}

void World::RunUpdates() {
  updates_.Visit([](IUpdate& hook) { hook.Update(); });
}

void World::RunLateUpdates() {
  lateUpdates_.Visit([](ILateUpdate& hook) { hook.LateUpdate(); });
}

// Searches active objects only, root by root and parents before children; the first match wins and
// no match gives null.
GameObject* World::Find(std::string_view name) const {
  GameObject* found = nullptr;
  for (GameObject* root : roots()) {
    Preorder(*root, [&](GameObject& go) {
      // Preorder cannot stop early, so the null test keeps later matches from replacing the first.
      if (found == nullptr && go.activeInHierarchy_ && !go.pendingDestroy_ && go.name() == name) found = &go;
    });
    if (found != nullptr) return found;
  }
  return nullptr;
}

}  // namespace engine
