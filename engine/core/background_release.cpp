#include "engine/core/background_release.h"

#include <utility>

namespace engine {

std::shared_ptr<BackgroundRelease> BackgroundRelease::Start() {
  // Not make_shared: the constructor is private.
  return std::shared_ptr<BackgroundRelease>(new BackgroundRelease());
}

BackgroundRelease::BackgroundRelease() : thread_([this] { Run(); }) {}

BackgroundRelease::~BackgroundRelease() { Stop(); }

void BackgroundRelease::Post(Release release) noexcept {
  {
    const std::scoped_lock lock(mutex_);
    if (!stopping_) {
      try {
        queue_.push_back(std::move(release));
        wake_.notify_one();
        return;
      } catch (...) {
        // No room to queue it: freed here instead.
      }
    }
  }
  release();
}

void BackgroundRelease::Stop() {
  {
    const std::scoped_lock lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void BackgroundRelease::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and everything ran
    Release release = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    release();
    release = nullptr;  // whatever it held goes here too, outside the lock
    lock.lock();
  }
}

}  // namespace engine
