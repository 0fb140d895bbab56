#pragma once

// The base of everything the engine can destroy: game objects, components
// and assets. Weak handles (Ref) observe an object's life block, which the
// object clears when it dies. Most objects never get a handle, so the
// block is made on the first request: a scene build then allocates one
// block less per object and component.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

/// Shared between an object and the weak handles to it.
struct ObjectLife {
  Object* object = nullptr;  ///< null once the object is destroyed
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// Display name; scene data and the game look objects up by it.
  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  /// Unique within a process run.
  std::int64_t instance_id() const { return instanceId_; }

  /// The block weak handles share; its object reads null once this one is
  /// destroyed. Made on the first call, so call it from the thread that
  /// owns the object (the frame thread, for anything in a scene).
  const std::shared_ptr<ObjectLife>& life() const;
  /// Whether the engine has destroyed this object (its memory may stay a
  /// while longer).
  bool destroyed() const { return destroyed_; }

 protected:
  /// Makes every Ref to this object read as null (called when the engine
  /// destroys it, before the memory goes).
  void MarkDead();

 private:
  std::string name_;
  std::int64_t instanceId_;
  mutable std::shared_ptr<ObjectLife> life_;
  bool destroyed_ = false;
};

}  // namespace engine
