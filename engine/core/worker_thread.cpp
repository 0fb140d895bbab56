#include "engine/core/worker_thread.h"

namespace engine {

WorkerThread::WorkerThread() : thread_([this] { Run(); }) {}

WorkerThread::~WorkerThread() { Stop(); }

bool WorkerThread::TryPost(Job& job) noexcept {
  {
    const std::scoped_lock lock(mutex_);
    if (stopping_) return false;
    try {
      queue_.push_back(std::move(job));
    } catch (...) {
      return false;  // no room: the move has not happened
    }
  }
  wake_.notify_one();
  return true;
}

void WorkerThread::Stop() {
  {
    const std::scoped_lock lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void WorkerThread::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and everything ran
    Job job = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    job();
    job = nullptr;  // whatever it held goes here too, outside the lock
    lock.lock();
  }
}

}  // namespace engine
