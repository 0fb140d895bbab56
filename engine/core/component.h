#pragma once

// Component: what scene objects are made of. Lifecycle callbacks are
// virtual with empty defaults; per-frame work is opted into by also
// deriving from one of the hook interfaces below, so the engine only visits
// components that have work to do each frame.

#include <cstdint>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
struct RoutineHandle;
class IUpdate;
class IFixedUpdate;
class ILateUpdate;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;

  /// Whether the component takes part in the frame (for components that
  /// cannot be switched off, always true).
  bool enabled() const { return enabled_; }
  void set_enabled(bool value);
  /// Enabled, on an object that is active in the hierarchy, not being
  /// destroyed.
  bool isActiveAndEnabled() const;

  /// Starts an engine routine owned by this component: its body runs now up
  /// to its first wait; it resumes in the frame's routine step and dies for
  /// good when this object is deactivated or Destroy is called on it or on
  /// this component. Refused (with a log line) on an inactive object or one
  /// being destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Lifecycle, in the order the engine calls them.
  /// Creation: once, when the object is first active in the hierarchy.
  virtual void Awake() {}
  /// Each time the component becomes enabled on an active object.
  virtual void OnEnable() {}
  /// Once, before the first update, in the frame's start step.
  virtual void Start() {}
  virtual void OnDisable() {}
  /// When destroyed (only for components whose Awake ran).
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;
  friend class RoutineRunner;
  friend class SceneBuilder;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableNotified_ = false;
  bool started_ = false;
  bool pendingDestroy_ = false;
  bool gone_ = false;           // destroyed
  bool tracked_ = false;        // registered with the world's frame lists (every component but transforms)
  bool waitsForStart_ = false;  // in the world's start list
  bool runsHooks_ = false;      // in the world's hook lists
  std::uint64_t sequence_ = 0;  // creation order: the scene order of the frame
  // The hooks it implements, found once at registration.
  IUpdate* update_ = nullptr;
  IFixedUpdate* fixedUpdate_ = nullptr;
  ILateUpdate* lateUpdate_ = nullptr;
  std::vector<std::uint64_t> routines_;
};

/// Per-frame update (frame step 5).
class IUpdate {
 public:
  virtual ~IUpdate() = default;
  virtual void Update() = 0;
};

/// Fixed-step update, 0.02 s of game time each (frame step 3).
class IFixedUpdate {
 public:
  virtual ~IFixedUpdate() = default;
  virtual void FixedUpdate() = 0;
};

/// After animation (frame step 9).
class ILateUpdate {
 public:
  virtual ~ILateUpdate() = default;
  virtual void LateUpdate() = 0;
};

}  // namespace engine
