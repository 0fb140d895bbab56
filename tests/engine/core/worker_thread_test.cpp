/*
 * Checks a worker that runs posted jobs one after another on its own thread, and `RunOn`, which
 * wraps a job so that its result or exception comes back through a future. An atomic flag keeps
 * the first job spinning where a test needs others to be queued behind it; clearing the flag lets
 * the queue drain.
 */
#include "engine/core/worker_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

TEST(worker_thread, JobsRunInOrderOnOneThreadThatIsNotTheCaller) {
  engine::WorkerThread worker;
  // The first job holds the worker, so the others are all queued behind it.
  std::atomic<bool> held{true};
  std::future<std::thread::id> first = engine::RunOn(worker, [&held] {
    while (held.load()) std::this_thread::sleep_for(1ms);
    return std::this_thread::get_id();
  });
  // Needs no lock: the worker alone writes it, and the test reads it after `get` on every future,
  // which makes those writes visible here.
  std::vector<int> order;  // written only by the worker
  std::vector<std::future<std::thread::id>> rest;
  for (int i = 0; i < 3; ++i) {
    rest.push_back(engine::RunOn(worker, [&order, i] {
      order.push_back(i);
      return std::this_thread::get_id();
    }));
  }
  // The worker is still held, so the last job cannot have finished; a second thread serving the
  // queue could have completed it.
  EXPECT_EQ(rest.back().wait_for(0ms), std::future_status::timeout);
  held = false;
  const std::thread::id workerId = first.get();
  EXPECT_NE(workerId, std::this_thread::get_id());
  for (auto& f : rest) EXPECT_EQ(f.get(), workerId);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST(worker_thread, AJobThatThrowsHandsItsErrorToItsAskerAndTheWorkerGoesOn) {
  engine::WorkerThread worker;
  std::future<int> failed = engine::RunOn(worker, []() -> int { throw std::runtime_error("unreadable"); });
  // Queued behind the throwing job, so its result proves that the exception did not end the
  // thread.
  std::future<int> next = engine::RunOn(worker, [] { return 7; });
  EXPECT_THROW(failed.get(), std::runtime_error);
  EXPECT_EQ(next.get(), 7);
}

TEST(worker_thread, StopRunsWhatIsQueuedAndALaterJobIsLeftToItsPoster) {
  engine::WorkerThread worker;
  std::atomic<bool> held{true};
  std::atomic<int> ran{0};
  engine::WorkerThread::Job hold = [&held] {
    while (held.load()) std::this_thread::sleep_for(1ms);
  };
  ASSERT_TRUE(worker.TryPost(hold));
  engine::WorkerThread::Job count = [&ran] { ++ran; };
  ASSERT_TRUE(worker.TryPost(count));
  // Has to come before `Stop`, which runs the queued jobs to the end and would otherwise wait
  // forever on the spinning one.
  held = false;
  worker.Stop();
  EXPECT_EQ(ran.load(), 1);

  engine::WorkerThread::Job late = [&ran] { ran += 10; };
  EXPECT_FALSE(worker.TryPost(late));
  ASSERT_TRUE(late) << "a refused job stays with its poster";
  // With the worker stopped, `RunOn` falls back to running the job on the calling thread, so the
  // future is already filled and holds this thread's id.
  std::future<std::thread::id> here = engine::RunOn(worker, [] { return std::this_thread::get_id(); });
  EXPECT_EQ(here.wait_for(0ms), std::future_status::ready) << "run before RunOn returned";
  EXPECT_EQ(here.get(), std::this_thread::get_id());
}

}  // namespace
