#pragma once

// WorkerThread: one long-lived thread that runs jobs one at a time, in the
// order they were posted. Work the frame thread hands off goes to a thread
// that is already there and asleep: starting a thread for each job costs
// the asking frame tens of microseconds, and the kernel may start the new
// thread on the frame thread's own processor, which then waits for as long
// as the job runs (over 2 ms for a scene's read) before it moves elsewhere.
//
// Stop (or destruction) runs every job still queued and ends the thread. A
// job posted after that is refused and left to the poster, so nothing
// posted is lost:
//
//   engine::WorkerThread worker;
//   std::future<int> answer = engine::RunOn(worker, [] { return 6 * 7; });

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

namespace engine {

class WorkerThread {
 public:
  /// Runs on the worker; must not throw.
  using Job = std::function<void()>;

  WorkerThread();
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  /// Queues `job` behind every job posted before it and takes it; false,
  /// with `job` left as it was, once the worker has stopped or when the
  /// queue cannot grow.
  bool TryPost(Job& job) noexcept;
  /// Runs every job still queued, then ends the thread.
  void Stop();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  bool stopping_ = false;
  std::thread thread_;  // last, so it starts once the rest is set up
};

/// Runs `work` on `worker` and gives its result, or what it threw; on the
/// calling thread, before returning, when the worker refuses it.
template <typename Work>
std::future<std::invoke_result_t<Work&>> RunOn(WorkerThread& worker, Work work) {
  using Result = std::invoke_result_t<Work&>;
  auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
  std::future<Result> result = task->get_future();
  WorkerThread::Job job = [task = std::move(task)] { (*task)(); };
  if (!worker.TryPost(job)) job();
  return result;
}

}  // namespace engine
