/*
 * Checks that a silence swallows and counts only log lines of its own thread, nested silences
 * included, and that dropped errors stay out of the error count.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/log.h"

namespace {

TEST(log, ASilenceDropsAndCountsOnlyItsOwnThreadsLines) {
  engine::LogCapture capture;
  const std::size_t errorsBefore = engine::LoggedErrorCount();
  {
    const engine::LogSilence outer;
    engine::LogError("dropped {}", 1);
    {
      const engine::LogSilence inner;
      engine::LogWarning("dropped {}", 2);
      EXPECT_EQ(inner.dropped(), 1u);
    }
    std::thread([] { engine::LogWarning("from another thread"); }).join();
    engine::LogInfo("dropped {}", 3);
    EXPECT_EQ(outer.dropped(), 3u);
  }
  engine::LogError("after");
  ASSERT_EQ(capture.records().size(), 2u);
  EXPECT_EQ(capture.records()[0].message, "from another thread");
  EXPECT_EQ(capture.records()[1].message, "after");
  EXPECT_EQ(engine::LoggedErrorCount() - errorsBefore, 1u);
}

}  // namespace
