/*
 * Drives the engine's scheduler with delayed calls and coroutine routines, and reads back from a
 * list of strings what ran and in which order. `Delay` queues a call, while `Run` executes a
 * routine at once up to its first wait; both then advance as `Frame` and `Frames` step the engine.
 * Tests queue work, step frames and compare the list, or ask the scheduler through handles, tags
 * and its size what is still pending. Several act from inside a running pass, where adding,
 * killing and destroying work must not disturb the calls around it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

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
  // Filled by the calls and routines as they run. `Run` may write here before any frame is
  // stepped, so some tests clear it after setup to compare a single frame.
  Strings log;
};

TEST_F(scheduler, DelayedCallsRunInOrderOnce) {
  sched().Delay(0.0f, [this] { log.push_back("a"); });
  sched().Delay(0.0f, [this] { log.push_back("b"); });
  sched().Delay(0.1f, [this] { log.push_back("late"); });
  Frame();
  EXPECT_EQ(log, (Strings{"a", "b"}));
  // Ten more frames take the 0.1 call past its due time, and would also show a second "a" or "b"
  // if a finished call stayed queued.
  Frames(10);
  EXPECT_EQ(log, (Strings{"a", "b", "late"}));
}

TEST_F(scheduler, CallAddedDuringPassRunsInNextPass) {
  sched().Delay(0.0f, [this] {
    log.push_back("outer");
    // The inner delay is zero too, so a pass that picked up work added while it runs would log
    // both strings in the first frame.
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
    // The victim is already due in this same pass and queued right behind, so the kill has to
    // reach work the pass has not come to yet.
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
  // Ten frames stay short of the 0.5 delay, so the call is killed while still waiting; the 60
  // frames after it go well beyond the due time.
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
  // The load comes while the call is waiting. Thirty frames pass the 0.2 delay, so a load that
  // emptied the scheduler would leave the log empty.
  engine().scenes().LoadScene("A");
  Frames(30);
  EXPECT_EQ(log, (Strings{"after load"}));
}

// Needs three passes after its start to finish: the start and the first two passes each log a
// tick, and the third pass resumes it after the last wait to leave the loop. It keeps only a
// pointer, so the list must outlive the routine.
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
  // The single logged tick comes from `Run` itself, before this kill; no pass resumes the routine
  // afterwards.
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
  // One kill comes before the first pass and another after it, so calls leave by running and by
  // being killed. The remaining handles must still reach calls 1 and 5, whatever happens to the
  // places of the others.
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

namespace {

// Takes the name by value because the body goes on after the caller's statement has ended; a
// reference to the temporary string would dangle at the first resume.
engine::Routine LogEachPass(Strings* log, std::string name, int passes) {
  for (int i = 0; i < passes; ++i) {
    log->push_back(name);
    co_await engine::WaitNextFrame{};
  }
}

TEST_F(scheduler, WhatFallsDueInOnePassRunsInTheOrderItWasAdded) {
  // Due times 0.03 and 0.02 both fall in the second frame; the later due
  // but earlier added call still goes first, and routines take their turn
  // among the calls.
  sched().Delay(0.03f, [this] { log.push_back("a"); });
  sched().Run(LogEachPass(&log, "r", 3));
  sched().Delay(0.02f, [this] { log.push_back("b"); });
  sched().Delay(0.0f, [this] { log.push_back("c"); });
  // Drops the "r" that `Run` logged on starting, leaving just what the passes add.
  log.clear();
  // The expectations hold for a frame step of at least 0.015 and below 0.02: after one step 0.02
  // is not yet due, after two steps 0.03 is.
  Frame();
  EXPECT_EQ(log, (Strings{"r", "c"}));
  log.clear();
  Frame();
  EXPECT_EQ(log, (Strings{"a", "r", "b"}));
}

TEST_F(scheduler, OddDelaysAndStaleHandles) {
  // A delay of no number never runs but stays killable; a negative one is
  // a next-pass call; a handle of a call that ran reaches no later call.
  const engine::RoutineHandle never = sched().Delay(std::nanf(""), [this] { log.push_back("nan"); });
  const engine::RoutineHandle ran = sched().Delay(-1.0f, [this] { log.push_back("negative"); });
  Frame();
  EXPECT_EQ(log, (Strings{"negative"}));
  const engine::RoutineHandle later = sched().Delay(0.0f, [this] { log.push_back("later"); });
  EXPECT_FALSE(sched().IsRunning(ran));
  // The call behind `ran` is over. Killing through its handle must not hit `later`, even if that
  // call was given the place the finished one left.
  sched().Kill(ran);
  EXPECT_TRUE(sched().IsRunning(later));
  Frames(30);
  EXPECT_EQ(log, (Strings{"negative", "later"}));
  EXPECT_TRUE(sched().IsRunning(never));
  // The call with the NaN delay still counts as pending after 30 frames and goes away only through
  // the kill below.
  EXPECT_EQ(sched().size(), 1u);
  sched().Kill(never);
  EXPECT_EQ(sched().size(), 0u);
}

TEST_F(scheduler, KillingFromInsideThePassAndFromInsideItself) {
  // Declared ahead of the calls and captured by reference, because the killer is queued before its
  // victim's handle exists. Both are assigned before `Frame` runs the lambdas that read them.
  engine::RoutineHandle victim;
  engine::RoutineHandle self;
  sched().Delay(0.0f, [&] {
    log.push_back("killer");
    sched().Kill(victim);
    // Started inside the pass: runs to its first wait now, then not again in this pass.
    sched().Run(LogEachPass(&log, "started", 2));
  });
  victim = sched().Delay(0.0f, [this] { log.push_back("victim"); });
  self = sched().Delay(0.0f, [&] {
    log.push_back("self");
    // A call no longer counts as running while its own body executes, so killing itself here
    // changes nothing and "self" stays logged once.
    EXPECT_FALSE(sched().IsRunning(self));
    sched().Kill(self);
  });
  Frame();
  EXPECT_EQ(log, (Strings{"killer", "started", "self"}));
  // The routine logs once inside `Run` during the previous pass and once here. A further pass ends
  // its loop, which the three frames below allow for.
  Frame();
  EXPECT_EQ(log, (Strings{"killer", "started", "self", "started"}));
  Frames(3);
  EXPECT_EQ(sched().size(), 0u);
}

// A kill cannot interrupt a body that is executing: "ran" is logged, the kill is noted, and the
// routine is not resumed after its next wait. Being a free function, it reaches the scheduler
// through the current engine.
engine::Routine KillsItsOwnTag(Strings* log, bool waitFirst) {
  if (waitFirst) co_await engine::WaitNextFrame{};
  log->push_back("ran");
  engine::Engine::current().scheduler().KillAll("SELF");
  co_await engine::WaitNextFrame{};
  log->push_back("resumed after kill");
}

TEST_F(scheduler, ARoutineThatKillsItselfStopsAtItsNextWait) {
  // Killed while it runs: from Run (outside the pass) or from the pass.
  for (const bool waitFirst : {false, true}) {
    log.clear();
    const engine::RoutineHandle h = sched().Run(KillsItsOwnTag(&log, waitFirst), "SELF");
    // Without the first wait the kill happens inside `Run`, so the returned handle is already
    // dead. With it, the routine is still suspended before the kill and the handle is live.
    EXPECT_EQ(sched().IsRunning(h), waitFirst);
    Frames(5);
    EXPECT_EQ(log, (Strings{"ran"})) << waitFirst;
    EXPECT_FALSE(sched().IsRunning(h));
    EXPECT_EQ(sched().size(), 0u);
  }
}

TEST_F(scheduler, TagsCountAndKillOnlyTheirOwn) {
  sched().Delay(
      1.0f, [this] { log.push_back("a1"); }, "A");
  sched().Delay(
      1.0f, [this] { log.push_back("a2"); }, "A");
  // With 100 passes the routine would outlast the 70 frames below, so its absence from the log is
  // due to the kill and not to its having finished.
  sched().Run(LogEachPass(&log, "ra", 100), "A");
  sched().Delay(
      1.0f, [this] { log.push_back("b"); }, "B");
  sched().Delay(1.0f, [this] { log.push_back("untagged"); });
  EXPECT_EQ(sched().CountTagged("A"), 3u);
  EXPECT_EQ(sched().CountTagged("C"), 0u);
  sched().KillAll("A");
  sched().KillAll("C");
  EXPECT_EQ(sched().CountTagged("A"), 0u);
  log.clear();
  Frames(70);
  EXPECT_EQ(log, (Strings{"b", "untagged"}));
}

}  // namespace

namespace {

TEST_F(scheduler, CapturesThatPostAsTheyGoKeepWhatTheyPost) {
  // Run, then killed: either way the call's captures go, and what their
  // destructor posts is kept whole.
  for (const bool kill : {false, true}) {
    log.clear();
    engine::RoutineHandle h;
    {
      // The pointer is null, yet `shared_ptr` still calls the deleter when the last owner goes.
      // That makes it a hook on the destruction of whatever captured it.
      const std::shared_ptr<void> guard(
          nullptr, [this](void*) { sched().Delay(0.0f, [this] { log.push_back("posted as it went"); }); });
      // Once the block ends, the queued call holds the last copy of the guard, so the deleter runs
      // when the scheduler drops the call. The 1.0 delay keeps the call from running before it is
      // killed.
      h = sched().Delay(kill ? 1.0f : 0.0f, [this, guard] { log.push_back("ran"); });
    }
    if (kill) sched().Kill(h);
    // Two frames are needed when the call runs: the first logs "ran" and releases the guard, the
    // second runs what the deleter posted.
    Frames(2);
    EXPECT_EQ(log, kill ? Strings{"posted as it went"} : (Strings{"ran", "posted as it went"})) << kill;
  }
}

}  // namespace

namespace {

TEST_F(scheduler, ACallThatPostsHundredsKeepsItsOwnCapturesAndEveryHandleFindsItsCall) {
  // The running call posts enough to need many more slots, then reads its
  // own captures: the slot it runs from must not have moved.
  std::vector<engine::RoutineHandle> handles;
  const std::string name = "poster";
  sched().Delay(0.0f, [this, &handles, name] {
    for (int i = 0; i < 1000; ++i) {
      handles.push_back(sched().Delay(
          0.0f, [this, i] { log.push_back(std::to_string(i)); }, i % 2 == 1 ? "odd" : ""));
    }
    log.push_back(name);
  });
  Frame();
  EXPECT_EQ(log, (Strings{"poster"}));
  EXPECT_EQ(sched().CountTagged("odd"), 500u);
  // Leaves 499 calls: 1000 posted, less the 500 odd ones and number 998. As 999 is odd and 998 is
  // killed, the last to run is 996.
  sched().Kill(handles[998]);
  sched().KillAll("odd");
  EXPECT_TRUE(sched().IsRunning(handles[996]));
  EXPECT_FALSE(sched().IsRunning(handles[997]));
  EXPECT_EQ(sched().size(), 499u);
  log.clear();
  Frame();
  ASSERT_EQ(log.size(), 499u);
  EXPECT_EQ(log.front(), "0");
  EXPECT_EQ(log.back(), "996");
  EXPECT_EQ(sched().CountTagged("odd"), 0u);
  EXPECT_EQ(sched().size(), 0u);
}

}  // namespace
