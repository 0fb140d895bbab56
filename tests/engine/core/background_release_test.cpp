/*
 * Checks a worker that runs posted release actions away from the thread that posts them, and what
 * happens to those actions around Stop. Recorded names give the order and recorded thread ids the
 * place of each run. Stop is the point of synchronization: it returns once the queued work has
 * run, so results are read after it. Later posts run on the caller's thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/background_release.h"

namespace {

// Records which releases ran, in order, and on which thread.
class Releases {
 public:
  // The returned action keeps a pointer to this recorder, so the recorder must outlive the
  // releaser's pending work. The tests declare it first for that.
  engine::BackgroundRelease::Release Named(std::string name) {
    return [this, name = std::move(name)] {
      const std::lock_guard lock(mutex_);
      ran_.push_back(name);
      threads_.push_back(std::this_thread::get_id());
    };
  }
  // Returns a copy made under the lock, as the worker may be appending at the same time.
  std::vector<std::string> ran() const {
    const std::lock_guard lock(mutex_);
    return ran_;
  }
  std::vector<std::thread::id> threads() const {
    const std::lock_guard lock(mutex_);
    return threads_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> ran_;
  std::vector<std::thread::id> threads_;
};

TEST(background_release, ReleasesRunOffThePostingThreadInOrderAndStopRunsWhatIsQueued) {
  Releases releases;
  auto releaser = engine::BackgroundRelease::Start();
  // The first release holds the worker, so the others are still queued at Stop.
  std::atomic<bool> held{true};
  releaser->Post([&held] {
    while (held.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  releaser->Post(releases.Named("a"));
  releaser->Post(releases.Named("b"));
  EXPECT_TRUE(releases.ran().empty());
  // Must come before Stop, which waits for the first release and would otherwise hang on it. That
  // release also refers to the local flag, so it has to finish before the test returns.
  held = false;
  releaser->Stop();
  EXPECT_EQ(releases.ran(), (std::vector<std::string>{"a", "b"}));
  for (const std::thread::id id : releases.threads()) EXPECT_NE(id, std::this_thread::get_id());
}

TEST(background_release, AReleasePostedAfterStopRunsAtOnceWhereItIsPosted) {
  Releases releases;
  auto releaser = engine::BackgroundRelease::Start();
  releaser->Stop();
  releaser->Post(releases.Named("late"));
  EXPECT_EQ(releases.ran(), (std::vector<std::string>{"late"}));
  EXPECT_EQ(releases.threads().front(), std::this_thread::get_id());
}

// A value that counts its destructions (a moved-from one counts none).
struct Counted {
  explicit Counted(std::shared_ptr<std::atomic<int>> counter) : destroyed(std::move(counter)) {}
  Counted(Counted&& other) noexcept = default;  // leaves `other` counting nothing
  Counted& operator=(Counted&&) = delete;
  // Moving a shared_ptr leaves the source null, so the temporaries passed along on the way into
  // the shared value add nothing and the count ends at 1.
  ~Counted() {
    if (destroyed) ++*destroyed;
  }
  std::shared_ptr<std::atomic<int>> destroyed;
};

TEST(background_release, ASharedValueIsFreedOnceWhenItsLastHolderGoesEvenAfterTheWorkerStopped) {
  for (const bool stopFirst : {false, true}) {
    SCOPED_TRACE(stopFirst ? "dropped after Stop" : "dropped while the worker runs");
    auto destroyed = std::make_shared<std::atomic<int>>(0);
    auto releaser = engine::BackgroundRelease::Start();
    std::shared_ptr<const Counted> value = engine::ReleasedInBackground(Counted(destroyed), releaser);
    std::shared_ptr<const Counted> copy = value;
    if (stopFirst) releaser->Stop();
    value.reset();
    EXPECT_EQ(destroyed->load(), 0) << "a holder is left";
    copy.reset();
    // Waits for a release still queued on the worker, so the count is settled. When stopFirst is
    // set this is a second Stop, which must be harmless.
    releaser->Stop();
    EXPECT_EQ(destroyed->load(), 1);
  }
}

}  // namespace
