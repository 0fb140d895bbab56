/*
 * Checks the queue of BackgroundWriter: order, replacement of waiting writes, draining on
 * destruction and failures. Writes supplies jobs that record their names on the writer's thread,
 * plus one that blocks that thread so later posts stay queued until Release. Receipts then tell
 * whether a write finished and whether it succeeded. The jobs point into Writes, so they must have
 * run before it goes away.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/background_writer.h"

namespace {

// Writes that record their name, and a first write that holds the writer
// thread until released, so the test decides what is still waiting.
class Writes {
 public:
  engine::BackgroundWriter::Write Named(std::string name, bool ok = true) {
    return [this, name = std::move(name), ok] {
      // Runs on the writer's thread while the test may call ran(), so both take the lock.
      const std::lock_guard lock(mutex_);
      ran_.push_back(name);
      return ok;
    };
  }
  void HoldTheWriter(engine::BackgroundWriter& writer) {
    writer.Post({}, [this] {
      while (held_.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return true;
    });
  }
  void Release() { held_ = false; }
  std::vector<std::string> ran() {
    const std::lock_guard lock(mutex_);
    return ran_;
  }

 private:
  // Atomic because the test's thread clears it while the writer's thread polls it.
  std::atomic<bool> held_{true};
  std::mutex mutex_;
  std::vector<std::string> ran_;
};

TEST(writer, WritesRunInTheOrderPostedAndReceiptsTellTheOutcome) {
  engine::BackgroundWriter writer;
  Writes writes;
  writes.HoldTheWriter(writer);
  const auto first = writer.Post("a", writes.Named("a"));
  const auto failing = writer.Post("b", writes.Named("b", false));
  const auto last = writer.Post({}, writes.Named("c"));
  writer.Flush("d");  // no write of that file waits: returns while the others do
  // The held write still blocks the thread, so this shows that Flush("d") did not wait for the
  // others.
  EXPECT_FALSE(first->finished());
  writes.Release();
  writer.Flush("b");
  EXPECT_TRUE(failing->finished());
  writer.Flush();
  EXPECT_EQ(writes.ran(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(first->durable());
  EXPECT_TRUE(failing->finished());
  EXPECT_FALSE(failing->durable());
  EXPECT_TRUE(last->durable());
}

TEST(writer, ARewriteReplacesOnlyTheLastWaitingReplaceableWriteOfTheSameFile) {
  engine::BackgroundWriter writer;
  Writes writes;
  writes.HoldTheWriter(writer);
  const auto prefs1 = writer.Post("prefs", writes.Named("prefs 1"), true);
  const auto prefs2 = writer.Post("prefs", writes.Named("prefs 2"), true);
  writer.Post("photo", writes.Named("photo 1"));
  writer.Post("prefs", writes.Named("prefs 3"), true);  // the photo stays before it
  writer.Post("photo", writes.Named("photo 2"));
  writer.Post("photo", writes.Named("photo 3"));  // not replaceable: both run
  writes.Release();
  writer.Flush();
  // "prefs 2" took the place of "prefs 1", but "prefs 3" could not replace "prefs 2" because
  // "photo 1" had been queued in between.
  EXPECT_EQ(writes.ran(), (std::vector<std::string>{"prefs 2", "photo 1", "prefs 3", "photo 2", "photo 3"}));
  EXPECT_TRUE(prefs1->durable());  // its values went out with the rewrite
  EXPECT_TRUE(prefs2->durable());
}

TEST(writer, DestroyingTheWriterRunsEveryWriteStillQueued) {
  // Declared before the writer, so it outlives the destructor that still runs its jobs.
  Writes writes;
  std::shared_ptr<const engine::WriteReceipt> last;
  std::thread release;
  {
    engine::BackgroundWriter writer;
    writes.HoldTheWriter(writer);
    for (const char* name : {"1", "2", "3"}) last = writer.Post(name, writes.Named(name));
    // The writer's destructor waits at the end of the block, so another thread has to release the
    // held write.
    release = std::thread([&writes] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      writes.Release();
    });
  }
  release.join();
  EXPECT_EQ(writes.ran(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_TRUE(last->durable());
}

TEST(writer, AThrowingWriteFailsItsReceiptAndTheNextStillRuns) {
  engine::BackgroundWriter writer;
  Writes writes;
  // The explicit bool is needed: a body that only throws would be deduced as void.
  const auto thrown = writer.Post({}, []() -> bool { throw std::runtime_error("disk gone"); });
  const auto next = writer.Post({}, writes.Named("next"));
  writer.Flush();
  EXPECT_TRUE(thrown->finished());
  EXPECT_FALSE(thrown->durable());
  EXPECT_TRUE(next->durable());
}

}  // namespace
