#include "engine/core/object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::int64_t> g_nextId{1};
}

Object::Object() : instanceId_(g_nextId++) {}

Object::~Object() {
  if (life_) life_->object = nullptr;
}

const std::shared_ptr<ObjectLife>& Object::life() const {
  if (!life_) {
    life_ = std::make_shared<ObjectLife>();
    // The block points at the object it describes; handles give mutable access.
    if (!destroyed_)
      life_->object = const_cast<Object*>(this);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
  }
  return life_;
}

void Object::MarkDead() {
  destroyed_ = true;
  if (life_) life_->object = nullptr;
}

}  // namespace engine
