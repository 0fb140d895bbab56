#pragma once

// Routine: a resumable function (a C++20 coroutine) that waits on game
// time, the next frame, the end of the frame, a condition, or a nested
// routine. Routines are started on a component (engine routines, see
// Component::StartRoutine) or on the scheduler (tied to no object).
//
//   engine::Routine Blink(engine::Ref<Sprite> s) {
//     co_await engine::WaitForSeconds{0.5f};
//     if (s) s->set_visible(false);
//   }
//
// A routine's parameters live in its frame, so take them by value; a
// lambda coroutine's captures do not survive the lambda and must not be
// used.
//
// g++ 12 destroys a lambda temporary twice when it stands in a co_await
// expression and owns what it captured (a shared_ptr, a std::function, a
// string). Name such a condition before awaiting it:
//
//   engine::WaitUntil ready{[request] { return request->isDone(); }};
//   co_await ready;

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>
#include <variant>

namespace engine {

/// Suspends for seconds of game time; 0 resumes in the next frame.
struct WaitForSeconds {
  float seconds = 0.0f;
};
/// Suspends until the next frame's routine step.
struct WaitNextFrame {};
/// Suspends until the end of the current frame, after rendering.
struct WaitEndOfFrame {};
/// Suspends until the condition holds, checked once per frame from the
/// next frame on.
struct WaitUntil {
  std::function<bool()> condition;
};

namespace routine_detail {

using Wait = std::variant<std::monostate, WaitForSeconds, WaitNextFrame, WaitEndOfFrame, WaitUntil>;

/// What a whole chain of nested routines shares: the innermost suspended
/// frame and what it waits for.
struct ChainState {
  std::coroutine_handle<> leaf;
  Wait wait;
  double waitStart = 0.0;
  std::int64_t waitFrame = 0;
  bool finished = false;
  bool waitChanged = false;  // set by a suspension, read by the runner
};

}  // namespace routine_detail

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    routine_detail::ChainState* chain = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        promise_type& p = h.promise();
        if (p.continuation) return p.continuation;
        if (p.chain != nullptr) p.chain->finished = true;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() noexcept;

    template <typename W>
    auto await_transform(W wait);
    Routine&& await_transform(Routine&& nested) { return std::move(nested); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle handle() const { return handle_; }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a nested routine runs it at once and resumes the caller when
  // it ends, on every path.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    handle_.promise().chain = parent.promise().chain;
    handle_.promise().continuation = parent;
    return handle_;
  }
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace routine_detail {

template <typename W>
struct WaitAwaiter {
  W wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    ChainState* chain = h.promise().chain;
    chain->leaf = h;
    chain->wait = std::move(wait);
    chain->waitChanged = true;
  }
  void await_resume() const noexcept {}
};

}  // namespace routine_detail

template <typename W>
auto Routine::promise_type::await_transform(W wait) {
  static_assert(std::is_constructible_v<routine_detail::Wait, W>,
                "co_await a WaitForSeconds, WaitNextFrame, WaitEndOfFrame, WaitUntil or Routine");
  return routine_detail::WaitAwaiter<W>{std::move(wait)};
}

/// Identifies a started routine or scheduled call; 0 is none.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
