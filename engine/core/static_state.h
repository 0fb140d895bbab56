#pragma once

// Static<T>: a static of the game (an instance pointer, a flag that
// survives scene loads) that goes back to its initial value whenever a new
// Engine starts, so every test and every run starts clean.
//
//   inline engine::Static<bool> ST_Stop{false};

#include <functional>
#include <utility>

namespace engine {

namespace static_detail {
void RegisterReset(std::function<void()> reset);
}

/// Puts every registered static back to its initial value.
void ResetRegisteredStatics();

template <typename T>
class Static {
 public:
  explicit Static(T initial = T{}) : initial_(initial), value_(std::move(initial)) {
    static_detail::RegisterReset([this] { value_ = initial_; });
  }
  Static(const Static&) = delete;
  Static& operator=(const Static&) = delete;

  Static& operator=(T v) {
    value_ = std::move(v);
    return *this;
  }
  operator T&() { return value_; }              // NOLINT(google-explicit-constructor)
  operator const T&() const { return value_; }  // NOLINT(google-explicit-constructor)
  T& get() { return value_; }
  const T& get() const { return value_; }
  T operator->() const
    requires std::is_pointer_v<T>
  {
    return value_;
  }

 private:
  T initial_;
  T value_;
};

}  // namespace engine
