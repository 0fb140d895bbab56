#pragma once

// PostedCall: a move-only callback that runs once, as the scheduler posts
// it. Running it also destroys it, in one indirect call, where
// std::function takes two (its invoker, then its manager).
//
// A callable that fits in the call's own storage and moves without
// throwing is kept there, so posting takes no allocation; a larger one is
// kept on the heap. An empty std::function or a null function pointer
// makes an empty call.

#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

class PostedCall {
  // What converts to a call: anything callable with no arguments.
  template <typename D>
  static constexpr bool kCallable =
      std::conjunction_v<std::negation<std::is_same<D, PostedCall>>, std::is_invocable<D&>>;

 public:
  PostedCall() noexcept = default;
  // Both convert implicitly, as to std::function, so callers pass lambdas.
  PostedCall(std::nullptr_t) noexcept {}

  template <typename F, typename D = std::decay_t<F>, typename = std::enable_if_t<kCallable<D>>>
  PostedCall(F&& f) {
    if constexpr (kNullable<D>) {
      if (!f) return;
    }
    if constexpr (kFitsInline<D>) {
      ::new (static_cast<void*>(storage_)) D(std::forward<F>(f));
      ops_ = &kInlineOps<D>;
    } else {
      heap_ = new D(std::forward<F>(f));
      ops_ = &kHeapOps<D>;
    }
  }

  PostedCall(PostedCall&& other) noexcept { TakeFrom(other); }
  PostedCall& operator=(PostedCall&& other) noexcept {
    if (this != &other) {
      Reset();
      TakeFrom(other);
    }
    return *this;
  }
  PostedCall(const PostedCall&) = delete;
  PostedCall& operator=(const PostedCall&) = delete;
  ~PostedCall() { Reset(); }

  explicit operator bool() const noexcept { return ops_ != nullptr; }

  /// Runs the callable, then destroys it; the call is empty afterwards. If
  /// the callable throws, it is still held and goes with the call.
  void RunOnce() {
    if (ops_ == nullptr) return;
    ops_->runAndDestroy(*this);
    ops_ = nullptr;
  }

  /// Destroys the callable without running it.
  void Reset() noexcept {
    if (ops_ == nullptr) return;
    ops_->destroy(*this);
    ops_ = nullptr;
  }

 private:
  static constexpr std::size_t kStorageSize = 32;  // a std::function fits
  static constexpr std::size_t kStorageAlign = alignof(void*);

  struct Ops {
    void (*runAndDestroy)(PostedCall& call);
    // Null when the bytes can simply be copied.
    void (*relocate)(PostedCall& from, PostedCall& to) noexcept;
    void (*destroy)(PostedCall& call) noexcept;
  };

  template <typename D>
  static constexpr bool kFitsInline =
      (sizeof(D) <= kStorageSize) && (alignof(D) <= kStorageAlign) && std::is_nothrow_move_constructible_v<D>;

  template <typename D>
  static constexpr bool kNullable = std::is_pointer_v<D> || std::is_same_v<D, std::function<void()>>;

  template <typename D>
  static D& Held(PostedCall& call) {
    return *std::launder(reinterpret_cast<D*>(call.storage_));
  }

  template <typename D>
  static void RunInPlace(PostedCall& call) {
    D& callable = Held<D>(call);
    std::invoke(callable);
    callable.~D();
  }
  template <typename D>
  static void RelocateInPlace(PostedCall& from, PostedCall& to) noexcept {
    D& source = Held<D>(from);
    ::new (static_cast<void*>(to.storage_)) D(std::move(source));
    source.~D();
  }
  template <typename D>
  static void DestroyInPlace(PostedCall& call) noexcept {
    Held<D>(call).~D();
  }

  template <typename D>
  static void RunOnHeap(PostedCall& call) {
    D* callable = static_cast<D*>(call.heap_);
    std::invoke(*callable);
    delete callable;
  }
  template <typename D>
  static void DestroyOnHeap(PostedCall& call) noexcept {
    delete static_cast<D*>(call.heap_);
  }

  template <typename D>
  static constexpr Ops kInlineOps{
      &RunInPlace<D>,
      std::is_trivially_copyable_v<D> ? nullptr : &RelocateInPlace<D>,
      &DestroyInPlace<D>,
  };
  template <typename D>
  static constexpr Ops kHeapOps{&RunOnHeap<D>, nullptr, &DestroyOnHeap<D>};

  void TakeFrom(PostedCall& other) noexcept {
    if (other.ops_ == nullptr) return;
    if (other.ops_->relocate != nullptr) {
      other.ops_->relocate(other, *this);
    } else {
      std::memcpy(storage_, other.storage_, kStorageSize);
    }
    ops_ = std::exchange(other.ops_, nullptr);
  }

  union {
    alignas(kStorageAlign) std::byte storage_[kStorageSize];  // a callable kept in place
    void* heap_;                                              // or one kept on the heap
  };
  const Ops* ops_ = nullptr;
};

}  // namespace engine
