#pragma once

// A tween's callback and the object it belongs to: once that owner is
// destroyed the callback never runs, so a handler can never reach a dead
// component.

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/object.h"

namespace engine::tween {

class TweenCallback {
 public:
  TweenCallback() = default;
  /// `owner` null: the callback has no owner and always runs.
  TweenCallback(std::function<void()> fn, const Object* owner)
      : fn_(fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr),
        owner_(owner != nullptr ? owner->life() : nullptr),
        owned_(owner != nullptr) {}

  /// Runs the callback unless it is empty or its owner has died.
  void Run() const {
    if (!fn_ || (owned_ && owner_->object == nullptr)) return;
    // Held while it runs: the callback may replace itself on its tween.
    const auto fn = fn_;
    (*fn)();
  }

 private:
  std::shared_ptr<const std::function<void()>> fn_;
  std::shared_ptr<ObjectLife> owner_;
  bool owned_ = false;
};

}  // namespace engine::tween
