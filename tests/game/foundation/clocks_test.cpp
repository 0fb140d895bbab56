/*
 * Checks countdown clocks, the TimeWatcher service that ticks them and the separate Timer.
 * CreateClock puts a clock either in a list whose clocks count side by side or in a queue where
 * only the head counts, and advancing frames drives both. Finished clocks leave the list at a
 * sweep that runs once a second, so the listed count lags behind the time-outs. Timer and a bare
 * Clock are ticked by hand, without the service.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "game/foundation/clock.h"
#include "game/foundation/time_watcher.h"
#include "game/foundation/timer.h"
#include "tests/game/foundation/foundation_fixture.h"

namespace {

using game::Clock;
using game::Timer;
using game::TimeWatcher;

/// Records the counted time of each time-out.
std::shared_ptr<std::vector<float>> Record(const std::shared_ptr<Clock>& clock) {
  auto at = std::make_shared<std::vector<float>>();
  // The handler holds a raw pointer because a shared one, stored inside the clock's own event,
  // would keep the clock alive for ever. The vector is shared so that it outlives this function.
  clock->OnTimeOut.Subscribe([at, c = clock.get()] { at->push_back(c->Runtime); });
  return at;
}

}  // namespace

TEST(foundation, ClockTimesOutOnceAndLeavesAtTheNextCleanup) {
  FoundationEngine env;
  // The second argument makes a clock loop and the third puts it in the queue.
  auto clock = TimeWatcher::CreateClock(2.5f, false, false);
  auto fired = Record(clock);
  env.Frames(4, 0.5f);
  EXPECT_TRUE(fired->empty());
  env.Frame(0.5f);  // 2.5 s counted
  ASSERT_EQ(fired->size(), 1u);
  EXPECT_FLOAT_EQ(fired->front(), 2.5f);
  EXPECT_FALSE(clock->IsActive);
  EXPECT_EQ(TimeWatcher::ListedCount(), 1u);  // the 1 s sweep timed out at 2.0 s, before
  // The next sweep is due at 3.0 s, within these two frames, and removes the finished clock.
  env.Frames(2, 0.5f);
  EXPECT_EQ(TimeWatcher::ListedCount(), 0u);
  EXPECT_EQ(fired->size(), 1u);

  const engine::GameObject* service = engine::Engine::current().world().Find("~TimeWatcher");
  ASSERT_NE(service, nullptr);
  EXPECT_TRUE(service->keptAcrossLoads());
}

TEST(foundation, LoopingClockDropsItsOvershoot) {
  FoundationEngine env;
  auto clock = TimeWatcher::CreateClock(1.0f, true, false);
  auto fired = Record(clock);
  // With ticks of 0.3 s the first period ends at 1.2 s. The next starts again from a full second,
  // so it ends at 2.4 s; carrying the extra 0.2 s over would end it at 2.1 s. Runtime keeps adding
  // up across periods.
  env.Frames(12, 0.3f);
  ASSERT_EQ(fired->size(), 3u);
  EXPECT_NEAR((*fired)[0], 1.2f, 1e-4f);
  EXPECT_NEAR((*fired)[1], 2.4f, 1e-4f);
  EXPECT_NEAR((*fired)[2], 3.6f, 1e-4f);
  EXPECT_TRUE(clock->IsActive);
}

TEST(foundation, QueuedClocksCountOneAfterAnother) {
  FoundationEngine env;
  auto first = TimeWatcher::CreateClock(1.0f, false, true);
  auto second = TimeWatcher::CreateClock(1.0f, false, true);
  std::vector<std::string> order;
  first->OnTimeOut.Subscribe([&] { order.push_back("first"); });
  second->OnTimeOut.Subscribe([&] { order.push_back("second"); });
  env.Frames(2, 0.5f);
  EXPECT_EQ(order, std::vector<std::string>{"first"});
  EXPECT_FLOAT_EQ(second->Time, 1.0f);  // held back while the first counted
  EXPECT_EQ(TimeWatcher::QueuedCount(), 1u);
  env.Frame(0.5f);
  EXPECT_FLOAT_EQ(second->Time, 0.5f);
  env.Frame(0.5f);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(TimeWatcher::QueuedCount(), 0u);

  // A paused head holds back everything behind it.
  auto paused = TimeWatcher::CreateClock(0.5f, false, true);
  auto behind = TimeWatcher::CreateClock(0.5f, false, true);
  paused->Pause();
  env.Frames(3, 0.5f);
  // Time is what remains, so an unchanged 0.5 means the clock behind has not counted at all.
  EXPECT_FLOAT_EQ(behind->Time, 0.5f);
  paused->Resume();
  // The first frame finishes the resumed head and the second finishes the clock behind it.
  env.Frames(2, 0.5f);
  EXPECT_FALSE(behind->IsActive);
}

TEST(foundation, SceneLoadDropsEveryPendingClock) {
  FoundationEngine env;
  int fired = 0;
  TimeWatcher::CreateClock(1.0f, false, false)->OnTimeOut.Subscribe([&] { ++fired; });
  TimeWatcher::CreateClock(1.0f, false, true)->OnTimeOut.Subscribe([&] { ++fired; });
  env.Frame(0.5f);
  engine::LoadScene("B");
  // Two more seconds would be enough for both clocks to finish, so the zero count shows they were
  // dropped.
  env.Frames(4, 0.5f);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(TimeWatcher::ListedCount(), 0u);
  EXPECT_EQ(TimeWatcher::QueuedCount(), 0u);

  // The service and its sweep outlive the load.
  auto after = TimeWatcher::CreateClock(0.5f, false, false);
  // Two seconds cover both the time-out at 0.5 s and a later sweep.
  env.Frames(4, 0.5f);
  EXPECT_FALSE(after->IsActive);
  EXPECT_EQ(TimeWatcher::ListedCount(), 0u);
}

TEST(foundation, ClockAddedByAHandlerTicksInTheSamePass) {
  FoundationEngine env;
  std::shared_ptr<Clock> added;
  TimeWatcher::CreateClock(0.5f, false, false)->OnTimeOut.Subscribe([&] {
    added = TimeWatcher::CreateClock(1.0f, false, false);
  });
  env.Frame(0.5f);
  ASSERT_NE(added, nullptr);
  // The new clock has already lost this frame's 0.5 s, so the pass goes on to clocks appended
  // while it runs.
  EXPECT_FLOAT_EQ(added->Time, 0.5f);
}

TEST(foundation, ClockResetAndSetTime) {
  Clock clock(2.0f, false);
  clock.UpdateTime(0.5f);
  clock.SetTime(4.0f);
  // SetTime changes the length that Reset goes back to, not the time that remains: 2.0 - 0.5 is
  // still 1.5 here.
  EXPECT_FLOAT_EQ(clock.Time, 1.5f);
  clock.Reset();
  EXPECT_FLOAT_EQ(clock.Time, 4.0f);
  clock.Pause();
  clock.UpdateTime(1.0f);
  EXPECT_FLOAT_EQ(clock.Time, 4.0f);
  // Runtime survives Reset, and a paused clock adds nothing to it.
  EXPECT_FLOAT_EQ(clock.Runtime, 0.5f);
}

TEST(foundation, TimerReportsEachFinishExactlyOnce) {
  struct Step {
    float tick;       ///< < 0: no tick, only the query
    bool justDone;    ///< IsJustDone's answer after the tick
    float existTime;  ///< m_Time after the query
  };
  struct Case {
    const char* name;
    float countDown;  ///< < 0: a fresh timer
    std::vector<Step> steps;
  };
  // The query that reports the finish also sets the time to -1, and later ticks leave it there,
  // which is why the answer is true only once. Three ticks of 0.4 s pass the one second mark,
  // while a fresh timer or a zero count down reports its finish at the first query.
  const Case cases[] = {
      {"fresh timer", -1.0f, {{-1, true, -1}, {-1, false, -1}}},
      {"count down of zero", 0.0f, {{-1, true, -1}, {-1, false, -1}}},
      {"one second in 0.4 s ticks",
       1.0f,
       {{0.4f, false, 0.6f}, {0.4f, false, 0.2f}, {0.4f, true, -1}, {0.4f, false, -1}, {0.4f, false, -1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Timer timer;
    if (c.countDown >= 0) timer.SetCountDown(c.countDown);
    for (const Step& s : c.steps) {
      if (s.tick >= 0) timer.Tick(s.tick);
      EXPECT_EQ(timer.IsJustDone(), s.justDone);
      EXPECT_NEAR(timer.GetExistTime(), s.existTime, 1e-5f);
    }
    // IsDone, unlike IsJustDone, stays true after the finish has been reported.
    EXPECT_TRUE(timer.IsDone());
  }
}

TEST(foundation, TimerPercentIsNotClamped) {
  Timer timer;
  EXPECT_FLOAT_EQ(timer.GetPercent(), 1.0f);
  timer.SetCountDown(2.0f);
  timer.Tick(0.5f);
  EXPECT_FLOAT_EQ(timer.GetPercent(), 0.25f);
  timer.Tick(2.0f);
  EXPECT_TRUE(timer.IsJustDone());
  // The finish left the time at -1, so the share is (2 - (-1)) / 2 = 1.5, not the 1.25 that the
  // 2.5 s of ticks would suggest.
  EXPECT_FLOAT_EQ(timer.GetPercent(), 1.5f);
}
