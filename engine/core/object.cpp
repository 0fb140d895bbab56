#include "engine/core/object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::int64_t> g_nextId{1};
}

Object::Object() : instanceId_(g_nextId++), life_(std::make_shared<ObjectLife>()) {
  life_->object = this;
}

Object::~Object() { life_->object = nullptr; }

}  // namespace engine
