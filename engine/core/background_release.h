#pragma once

// BackgroundRelease: a worker thread that frees what the frame thread is
// done with. A scene's parsed file is a tree of many small allocations, and
// freeing it when the old scene's last object goes took most of a scene
// swap's teardown; handed here, it is freed beside the frames instead.
//
// Releases run one at a time in the order they were posted. Stop (or
// destruction) runs every release still queued and ends the worker; a
// release posted after that runs at once on the posting thread, so nothing
// posted is lost, whoever drops the last reference and whenever.
//
//   auto releaser = BackgroundRelease::Start();
//   std::shared_ptr<const nlohmann::json> doc = ReleasedInBackground(std::move(parsed), releaser);

#include <memory>
#include <utility>

#include "engine/core/worker_thread.h"

namespace engine {

class BackgroundRelease {
 public:
  /// Frees something; must not throw.
  using Release = WorkerThread::Job;

  static std::shared_ptr<BackgroundRelease> Start();
  BackgroundRelease(const BackgroundRelease&) = delete;
  BackgroundRelease& operator=(const BackgroundRelease&) = delete;

  /// Queues `release` behind every release posted before it; runs it at
  /// once when the worker has stopped (or the queue cannot grow).
  void Post(Release release) noexcept;
  /// Runs every release still queued, then ends the worker.
  void Stop() { worker_.Stop(); }

 private:
  BackgroundRelease() = default;

  WorkerThread worker_;
};

/// `value`, shared so that dropping its last reference frees it through
/// `releaser`.
template <typename T>
std::shared_ptr<const T> ReleasedInBackground(T value, std::shared_ptr<BackgroundRelease> releaser) {
  return std::shared_ptr<const T>(new T(std::move(value)), [releaser = std::move(releaser)](const T* p) {
    releaser->Post([p] { delete p; });
  });
}

}  // namespace engine
