#pragma once

// Event<Args...>: a multicast callback list. Handlers run in subscription
// order over a snapshot taken when the event is raised; a handler bound to
// an owner is skipped once that owner has been destroyed.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

using EventToken = std::uint64_t;

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  /// Adds a handler; the token removes it again.
  EventToken Subscribe(Handler handler) { return Add(std::move(handler), nullptr); }
  /// Adds a handler that is skipped (and dropped) once `owner` is destroyed.
  EventToken Subscribe(const Object* owner, Handler handler) {
    return Add(std::move(handler), owner != nullptr ? owner->life() : nullptr);
  }
  void Unsubscribe(EventToken token) {
    std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
  }
  void Clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }

  void Invoke(Args... args) const {
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) {
      if (e.owner && e.owner->object == nullptr) continue;
      e.handler(args...);
    }
  }

 private:
  struct Entry {
    EventToken token;
    std::shared_ptr<ObjectLife> owner;
    Handler handler;
  };
  EventToken Add(Handler handler, std::shared_ptr<ObjectLife> owner) {
    std::erase_if(entries_, [](const Entry& e) { return e.owner && e.owner->object == nullptr; });
    entries_.push_back({++next_, std::move(owner), std::move(handler)});
    return next_;
  }

  std::vector<Entry> entries_;
  EventToken next_ = 0;
};

}  // namespace engine
