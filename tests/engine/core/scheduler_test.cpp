#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/routines/routine.h"
#include "engine/routines/scheduler.h"
#include "tests/support/engine_fixture.h"

namespace {

using Strings = std::vector<std::string>;

class scheduler : public testing_support::EngineTest {  // NOLINT(readability-identifier-naming)
 protected:
  engine::Scheduler& sched() { return engine().scheduler(); }
  Strings log;
};

TEST_F(scheduler, DelayedCallsRunInOrderOnce) {
  sched().Delay(0.0f, [this] { log.push_back("a"); });
  sched().Delay(0.0f, [this] { log.push_back("b"); });
  sched().Delay(0.1f, [this] { log.push_back("late"); });
  Frame();
  EXPECT_EQ(log, (Strings{"a", "b"}));
  Frames(10);
  EXPECT_EQ(log, (Strings{"a", "b", "late"}));
}

TEST_F(scheduler, CallAddedDuringPassRunsInNextPass) {
  sched().Delay(0.0f, [this] {
    log.push_back("outer");
    sched().Delay(0.0f, [this] { log.push_back("inner"); });
  });
  Frame();
  EXPECT_EQ(log, (Strings{"outer"}));
  Frame();
  EXPECT_EQ(log, (Strings{"outer", "inner"}));
}

TEST_F(scheduler, KillByTagFromInsideThePassStopsLaterCalls) {
  sched().Delay(0.0f, [this] {
    log.push_back("killer");
    sched().KillAll("CANBEKILLED");
  });
  sched().Delay(
      0.0f, [this] { log.push_back("victim"); }, "CANBEKILLED");
  sched().Delay(0.0f, [this] { log.push_back("untagged"); });
  Frame();
  EXPECT_EQ(log, (Strings{"killer", "untagged"}));
  EXPECT_EQ(sched().CountTagged("CANBEKILLED"), 0u);
}

TEST_F(scheduler, KilledCallNeverRuns) {
  const engine::RoutineHandle h = sched().Delay(
      0.5f, [this] { log.push_back("x"); }, "T");
  Frames(10);
  sched().Kill(h);
  Frames(60);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(sched().IsRunning(h));
}

TEST_F(scheduler, CallsSurviveSceneLoads) {
  WriteScene("A", R"({"objects": [{"name": "x"}]})");
  sched().Delay(
      0.2f, [this] { log.push_back("after load"); }, "DEFAULT");
  engine().scenes().LoadScene("A");
  Frames(30);
  EXPECT_EQ(log, (Strings{"after load"}));
}

engine::Routine Ticker(Strings* log) {
  for (int i = 0; i < 3; ++i) {
    log->push_back("tick");
    co_await engine::WaitNextFrame{};
  }
}

TEST_F(scheduler, RoutinesRunToFirstWaitThenOncePerPass) {
  const engine::RoutineHandle h = sched().Run(Ticker(&log), "T");
  EXPECT_EQ(log.size(), 1u);
  Frame();
  EXPECT_EQ(log.size(), 2u);
  Frames(5);
  EXPECT_EQ(log.size(), 3u);
  EXPECT_FALSE(sched().IsRunning(h));
}

TEST_F(scheduler, KillingARoutineByTagStopsIt) {
  sched().Run(Ticker(&log), "CANBEKILLED");
  sched().KillAll("CANBEKILLED");
  Frames(5);
  EXPECT_EQ(log.size(), 1u);
}

}  // namespace

namespace {

TEST_F(scheduler, HandlesKeepFindingTheirCallsAsOthersComeAndGo) {
  std::vector<engine::RoutineHandle> handles;
  for (int i = 0; i < 6; ++i) {
    handles.push_back(
        sched().Delay(i % 2 == 0 ? 0.0f : 1.0f, [this, i] { log.push_back(std::to_string(i)); }));
  }
  sched().Kill(handles[2]);
  Frame();  // 0 and 4 run; 1, 3, 5 wait
  EXPECT_EQ(log, (Strings{"0", "4"}));
  sched().Kill(handles[3]);
  for (std::size_t i = 0; i < handles.size(); ++i) {
    EXPECT_EQ(sched().IsRunning(handles[i]), i == 1 || i == 5) << i;
  }
  Frames(60);
  EXPECT_EQ(log, (Strings{"0", "4", "1", "5"}));
  EXPECT_EQ(sched().size(), 0u);
}

}  // namespace
