/*
 * Runs small coroutines on a component and checks in which frame, and in what order, they resume.
 * The coroutines append to a log the test owns; the test starts them through their owner, steps
 * the engine with Frame or Frames, and compares the log with the expected lines. A coroutine holds
 * the log and any flag by pointer, so these must stay alive for as long as it can resume. The
 * later tests cover waits that fall due together, routines stopped or started within a step, stale
 * handles, end-of-frame order and waits that never end.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/routines/routine.h"
#include "engine/routines/routine_runner.h"
#include "tests/support/engine_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// Empty on purpose: a routine needs an owning component, and nothing more from it.
class Host : public engine::Component {};

class routines : public testing_support::EngineTest {  // NOLINT(readability-identifier-naming)
 protected:
  // Creates the owner on first use and returns the same one afterwards, so routines started
  // through it in one test share an owner.
  Host* host() {
    if (host_ == nullptr) host_ = engine::GameObject::Create("host")->AddComponent<Host>();
    return host_;
  }
  Strings log;

 private:
  Host* host_ = nullptr;
};

// The log size tells the state: one line while the routine waits, two once it has resumed. The
// wait is passed by value, so it lives in the coroutine's frame across the suspension.
engine::Routine Steps(Strings* log, engine::WaitForSeconds wait) {
  log->push_back("begin");
  co_await wait;
  log->push_back("after wait");
}

// Logs the frame number at each resumption, so a skipped or doubled frame shows in the text
// itself.
engine::Routine NextFrames(Strings* log, int n) {
  for (int i = 0; i < n; ++i) {
    co_await engine::WaitNextFrame{};
    log->push_back("frame " + std::to_string(engine::Time::frameCount()));
  }
}

TEST_F(routines, StartRunsBodyToFirstWait) {
  host()->StartRoutine(Steps(&log, {1.0f}));
  EXPECT_EQ(log, (Strings{"begin"}));
}

TEST_F(routines, ZeroWaitResumesNextFrame) {
  host()->StartRoutine(Steps(&log, {0.0f}));
  EXPECT_EQ(log, (Strings{"begin"}));
  Frame();
  EXPECT_EQ(log, (Strings{"begin", "after wait"}));
}

TEST_F(routines, SecondsOfGameTime) {
  struct Case {
    float wait;
    int framesBefore;  // frames of 1/60 s that must pass without resuming
  };
  // A wait ends in the first frame whose time reaches it. With frames of 1/60 s, 0.02 s lies
  // between one frame (0.0167) and two (0.0333), so one frame passes without resuming and the
  // second resumes; 0.5 s takes 30 frames and 1 s takes 60.
  for (const Case c : {Case{0.5f, 29}, Case{1.0f, 59}, Case{0.02f, 1}}) {
    log.clear();
    host()->StartRoutine(Steps(&log, {c.wait}));
    Frames(c.framesBefore);
    EXPECT_EQ(log.size(), 1u) << c.wait;
    Frame();
    EXPECT_EQ(log.size(), 2u) << c.wait;
  }
}

TEST_F(routines, NextFrameWaitsResumeOncePerFrame) {
  Frame();  // frame 1
  host()->StartRoutine(NextFrames(&log, 2));
  // Three frames run for a routine that waits twice: it logs in frames 2 and 3 and has ended by
  // frame 4, which adds nothing.
  Frames(3);
  EXPECT_EQ(log, (Strings{"frame 2", "frame 3"}));
}

engine::Routine EndOfFrame(Strings* log) {
  co_await engine::WaitEndOfFrame{};
  log->push_back("end of frame");
  // This wait begins while the end of the frame is being served, and must still last until the end
  // of the next frame.
  co_await engine::WaitEndOfFrame{};
  log->push_back("next end of frame");
}

class LateLogger : public engine::Component, public engine::ILateUpdate {
 public:
  Strings* log = nullptr;
  void LateUpdate() override { log->push_back("late"); }
};

TEST_F(routines, EndOfFrameRunsAfterLateUpdateAndOncePerFrame) {
  auto* late = host()->gameObject()->AddComponent<LateLogger>();
  late->log = &log;
  // Takes the new component through a first frame, whose log lines are then thrown away, so that
  // the counted frames start from an empty log.
  Frame();
  log.clear();
  host()->StartRoutine(EndOfFrame(&log));
  Frame();
  EXPECT_EQ(log, (Strings{"late", "end of frame"}));
  Frame();
  EXPECT_EQ(log, (Strings{"late", "end of frame", "late", "next end of frame"}));
}

// The wait of 0.1 s would be over after about 6 frames, and 22 run in all. The deactivated owner
// is switched on again after two of them, which shows that its routine was ended and not merely
// paused.
TEST_F(routines, DieWithOwnerAndNeverResume) {
  struct Case {
    const char* name;
    void (*kill)(engine::GameObject*);
  };
  const Case cases[] = {
      {"deactivate", [](engine::GameObject* go) { go->SetActive(false); }},
      {"destroy", [](engine::GameObject* go) { engine::Destroy(go); }},
  };
  for (const Case& c : cases) {
    Strings local;
    auto* owner = engine::GameObject::Create(c.name)->AddComponent<Host>();
    owner->StartRoutine(Steps(&local, {0.1f}));
    c.kill(owner->gameObject());
    Frames(2);
    if (std::string(c.name) == "deactivate") owner->gameObject()->SetActive(true);
    Frames(20);
    EXPECT_EQ(local, (Strings{"begin"})) << c.name;
  }
}

// Awaits whichever kind of wait the variant holds, so one coroutine serves the whole table of the
// test below. The pointer from get_if aims into the coroutine's own copy of the variant, which
// outlives the suspension.
engine::Routine LogAfter(Strings* log, engine::routine_detail::Wait wait) {
  if (std::holds_alternative<engine::WaitNextFrame>(wait)) co_await engine::WaitNextFrame{};
  if (std::holds_alternative<engine::WaitEndOfFrame>(wait)) co_await engine::WaitEndOfFrame{};
  if (const auto* seconds = std::get_if<engine::WaitForSeconds>(&wait)) co_await *seconds;
  log->push_back("resumed");
}

/// Destroys its target in its first update.
class Destroyer : public engine::Component, public engine::IUpdate {
 public:
  engine::Object* target = nullptr;
  // The exchange clears target, so only the first update names the object; later ones pass null.
  void Update() override { engine::Destroy(std::exchange(target, nullptr)); }
};

// A routine whose wait falls due in the very frame its owner is destroyed
// never resumes, whether the request came between frames or from another
// component's update earlier in that frame.
TEST_F(routines, EndWithTheDestroyCallNotTheEndOfTheFrame) {
  struct Wait {
    const char* name;
    engine::routine_detail::Wait wait;
  };
  // 0.01 s is shorter than one frame of 1/60 s, so all three waits fall due in the first frame,
  // the one in which the destroyer's update runs.
  const Wait waits[] = {{"next frame", engine::WaitNextFrame{}},
                        {"end of frame", engine::WaitEndOfFrame{}},
                        {"time", engine::WaitForSeconds{0.01f}}};
  for (const Wait& w : waits) {
    for (const bool fromUpdate : {false, true}) {
      for (const bool wholeObject : {false, true}) {
        // Both logs belong to one combination. After the three frames the routines have either
        // finished or gone with their owner, so none is left to write to a log that is out of
        // scope.
        Strings local;
        auto* owner = engine::GameObject::Create("owner")->AddComponent<Host>();
        auto* sibling = owner->gameObject()->AddComponent<Host>();
        Strings siblingLog;
        owner->StartRoutine(LogAfter(&local, w.wait));
        sibling->StartRoutine(LogAfter(&siblingLog, w.wait));
        // The cast gives both branches the common type Object*; a GameObject* and a Host* do not
        // convert to one another.
        engine::Object* target = wholeObject ? static_cast<engine::Object*>(owner->gameObject()) : owner;
        if (fromUpdate) {
          engine::GameObject::Create("destroyer")->AddComponent<Destroyer>()->target = target;
        } else {
          engine::Destroy(target);
        }
        Frames(3);
        const std::string where = std::string(w.name) +
                                  (fromUpdate ? ", from an update" : ", between frames") +
                                  (wholeObject ? ", object" : ", component");
        EXPECT_TRUE(local.empty()) << where;
        // Destroying one component leaves its neighbours' routines running.
        EXPECT_EQ(siblingLog, wholeObject ? Strings{} : Strings{"resumed"}) << where;
      }
    }
  }
}

// A refused start must not run the body at all, not even to its first wait, so "begin" is missing,
// the handle is false and the runner holds nothing. This refusal is a warning, while an inactive
// owner below is an error.
TEST_F(routines, StartOnAnOwnerBeingDestroyedIsRefused) {
  engine::Destroy(host()->gameObject());
  engine::LogCapture capture;
  EXPECT_FALSE(host()->StartRoutine(Steps(&log, {0.0f})));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
  EXPECT_EQ(engine::Engine::current().routines().size(), 0u);
}

TEST_F(routines, StartOnInactiveObjectIsRefusedAndLogged) {
  auto* owner = engine::GameObject::Create("off")->AddComponent<Host>();
  owner->gameObject()->SetActive(false);
  engine::LogCapture capture;
  const engine::RoutineHandle h = owner->StartRoutine(Steps(&log, {0.0f}));
  EXPECT_FALSE(h);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

TEST_F(routines, StopByHandle) {
  const engine::RoutineHandle h = host()->StartRoutine(Steps(&log, {0.1f}));
  host()->StopRoutine(h);
  // The wait would end after about 6 frames; 20 leave no doubt that the stopped routine stays
  // stopped.
  Frames(20);
  EXPECT_EQ(log, (Strings{"begin"}));
}

engine::Routine Inner(Strings* log) {
  co_await engine::WaitForSeconds{0.05f};
  log->push_back("inner done");
}

// Awaiting a routine suspends the caller until the inner one has finished, so "inner done" must
// come first.
engine::Routine Outer(Strings* log) {
  co_await Inner(log);
  log->push_back("outer resumed");
}

TEST_F(routines, NestedRoutineResumesCaller) {
  host()->StartRoutine(Outer(&log));
  Frames(5);
  EXPECT_EQ(log, (Strings{"inner done", "outer resumed"}));
}

// The condition reads the flag through a raw pointer, so the flag has to outlive the wait.
engine::Routine Until(Strings* log, const bool* flag) {
  co_await engine::WaitUntil{[flag] { return *flag; }};
  log->push_back("condition");
}

TEST_F(routines, WaitUntilChecksEachFrame) {
  bool flag = false;
  host()->StartRoutine(Until(&log, &flag));
  Frames(3);
  EXPECT_TRUE(log.empty());
  flag = true;
  Frame();
  EXPECT_EQ(log, (Strings{"condition"}));
}

}  // namespace

namespace {

engine::Routine UntilShared(Strings* log, std::shared_ptr<bool> flag) {
  // The condition owns what it reads, so it is named before the co_await
  // (see routine.h on g++ 12).
  engine::WaitUntil ready{[flag] { return *flag; }};
  co_await ready;
  log->push_back("shared condition");
}

TEST_F(routines, WaitUntilMayOwnWhatItReads) {
  auto flag = std::make_shared<bool>(false);
  // The coroutine and its condition hold their own shared pointers, so the flag would live on even
  // if the test let go of its copy.
  host()->StartRoutine(UntilShared(&log, flag));
  Frames(2);
  *flag = true;
  Frame();
  EXPECT_EQ(log, (Strings{"shared condition"}));
}

}  // namespace

namespace {

// The line after StartRoutine shows that the call returns as soon as the inner routine reaches its
// first wait.
engine::Routine StartsAnother(Strings* log, Host* host) {
  co_await engine::WaitNextFrame{};
  log->push_back("outer resumed");
  host->StartRoutine(NextFrames(log, 1));
  log->push_back("outer goes on");
}

class routine_steps : public testing_support::EngineTest {};  // NOLINT(readability-identifier-naming)

TEST_F(routine_steps, ARoutineStartedDuringTheStepRunsToItsWaitAndResumesInTheNextStep) {
  auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
  Strings log;
  Frame();  // frame 1
  host->StartRoutine(StartsAnother(&log, host));
  Frame();  // frame 2: outer resumes and starts the inner, which waits
  EXPECT_EQ(log, (Strings{"outer resumed", "outer goes on"}));
  Frame();
  EXPECT_EQ(log, (Strings{"outer resumed", "outer goes on", "frame 3"}));
  // Both routines have run to their end, so the runner must have let go of them.
  EXPECT_EQ(engine::Engine::current().routines().size(), 0u);
}

}  // namespace

// Which routines a step resumes, and in what order, when their waits fall
// due together, are stopped by one another, or ask for the end of the frame
// at different points of it.
namespace {

// The name is taken by value because the coroutine uses it after the wait, long after the caller's
// temporary string is gone.
engine::Routine Sleep(Strings* log, std::string name, float seconds) {
  co_await engine::WaitForSeconds{seconds};
  log->push_back(name);
}

engine::Routine SleepTwice(Strings* log, std::string name, float first, float second) {
  co_await engine::WaitForSeconds{first};
  co_await engine::WaitForSeconds{second};
  log->push_back(name);
}

// At 0.05 s only b's first wait is over, and its second begins. The next frame reaches 0.55 s,
// where all three are due. By due time the order would be c, b, a; the expected order is the one
// in which they were started.
TEST_F(routines, WaitsFallingDueInOneStepResumeInStartOrder) {
  host()->StartRoutine(Sleep(&log, "a", 0.3f));
  host()->StartRoutine(SleepTwice(&log, "b", 0.01f, 0.1f));  // its second wait begins in the first frame
  host()->StartRoutine(Sleep(&log, "c", 0.1f));
  Frame(0.05f);
  EXPECT_TRUE(log.empty());
  Frame(0.5f);
  EXPECT_EQ(log, (Strings{"a", "b", "c"}));
}

// The handles come as pointers because the victim is started after this routine. Its handle is
// filled in before the frame that reads it.
engine::Routine StopAndStart(Strings* log, Host* host, engine::RoutineHandle* victim,
                             engine::RoutineHandle* fresh) {
  co_await engine::WaitForSeconds{0.1f};
  log->push_back("stopper");
  host->StopRoutine(*victim);
  *fresh = host->StartRoutine(Sleep(log, "fresh", 0.0f));
}

TEST_F(routines, ARoutineStoppedInTheStepIsNotResumedNorIsOneStartedInItsPlace) {
  engine::RoutineHandle victim;
  engine::RoutineHandle fresh;
  host()->StartRoutine(StopAndStart(&log, host(), &victim, &fresh));
  victim = host()->StartRoutine(Sleep(&log, "victim", 0.1f));
  // Both waits of 0.1 s are due in this step, and the stopper, started first, runs first. The
  // victim is therefore stopped while already due, and the fresh routine, despite its wait of
  // zero, has to sit out the rest of the step.
  Frame(0.2f);
  EXPECT_EQ(log, (Strings{"stopper"}));
  EXPECT_FALSE(engine().routines().IsRunning(victim));
  EXPECT_TRUE(engine().routines().IsRunning(fresh));
  EXPECT_NE(victim, fresh);
  Frame(0.2f);
  EXPECT_EQ(log, (Strings{"stopper", "fresh"}));
  EXPECT_EQ(engine().routines().size(), 0u);
}

// The old handle must not match the later routine, even though that one starts after the old one
// was stopped. Stopping by the stale handle has to leave it running.
TEST_F(routines, AStaleHandleNeitherReportsNorStopsALaterRoutine) {
  const engine::RoutineHandle old = host()->StartRoutine(Sleep(&log, "old", 1.0f));
  host()->StopRoutine(old);
  const engine::RoutineHandle later = host()->StartRoutine(Sleep(&log, "later", 0.1f));
  EXPECT_FALSE(engine().routines().IsRunning(old));
  host()->StopRoutine(old);
  EXPECT_TRUE(engine().routines().IsRunning(later));
  Frame(0.2f);
  EXPECT_EQ(log, (Strings{"later"}));
}

engine::Routine SetAfter(Strings* log, bool* flag, float seconds) {
  co_await engine::WaitForSeconds{seconds};
  log->push_back("set");
  *flag = true;
}

// The condition is checked when its routine's turn comes. At 0.15 s the setter is due: started
// first, it sets the flag before the check, and both lines appear in that step. Started second, it
// sets the flag after the check, so the condition waits for the next frame.
TEST_F(routines, AConditionMadeTrueInTheStepIsSeenByLaterStartedRoutinesOnly) {
  for (const bool setterFirst : {true, false}) {
    SCOPED_TRACE(setterFirst ? "setter first" : "setter second");
    log.clear();
    bool flag = false;
    if (setterFirst) host()->StartRoutine(SetAfter(&log, &flag, 0.1f));
    host()->StartRoutine(Until(&log, &flag));
    if (!setterFirst) host()->StartRoutine(SetAfter(&log, &flag, 0.1f));
    Frame(0.05f);
    Frame(0.1f);
    EXPECT_EQ(log, setterFirst ? (Strings{"set", "condition"}) : (Strings{"set"}));
    Frame(0.1f);
    EXPECT_EQ(log, (Strings{"set", "condition"}));
  }
}

engine::Routine EndOfFrameAfter(Strings* log, std::string name, float seconds) {
  co_await engine::WaitForSeconds{seconds};
  co_await engine::WaitEndOfFrame{};
  log->push_back(name);
}

engine::Routine EndOfFrameNow(Strings* log, std::string name) {
  co_await engine::WaitEndOfFrame{};
  log->push_back(name);
}

// Starts a routine waiting for the end of the frame from its update.
class UpdateStarter : public engine::Component, public engine::IUpdate {
 public:
  Strings* log = nullptr;
  bool armed = false;
  void Update() override {
    // The exchange disarms the component, so arming it once starts exactly one routine.
    if (std::exchange(armed, false)) StartRoutine(EndOfFrameNow(log, "asked in update"));
  }
};

TEST_F(routines, TheEndOfTheFrameServesRoutinesInStartOrderNotInTheOrderTheyAsked) {
  host()->StartRoutine(EndOfFrameAfter(&log, "asked in the routine step", 0.1f));
  auto* starter = engine::GameObject::Create("starter")->AddComponent<UpdateStarter>();
  starter->log = &log;
  // At 0.05 s the older routine still sleeps. The next frame reaches 0.15 s, so its sleep ends in
  // the same frame as the armed update.
  Frame(0.05f);
  starter->armed = true;
  Frame(0.1f);  // the update asks first, the older routine after it
  EXPECT_EQ(log, (Strings{"asked in the routine step", "asked in update"}));
}

// Comparisons with NaN are false, so such a wait is never reached, and it must not upset the order
// of the others either. After 20 frames of 0.1 s the negative wait has ended like a wait of zero,
// and the NaN and the infinite one are the two still running.
TEST_F(routines, AWaitOfNoNumberNeverEndsAndHoldsUpNoOther) {
  const engine::RoutineHandle never =
      host()->StartRoutine(Sleep(&log, "never", std::numeric_limits<float>::quiet_NaN()));
  host()->StartRoutine(Sleep(&log, "infinite", std::numeric_limits<float>::infinity()));
  host()->StartRoutine(Sleep(&log, "negative", -1.0f));
  host()->StartRoutine(Sleep(&log, "soon", 0.1f));
  Frames(20, 0.1f);
  EXPECT_EQ(log, (Strings{"negative", "soon"}));
  EXPECT_TRUE(engine().routines().IsRunning(never));
  EXPECT_EQ(engine().routines().size(), 2u);
}

// Starts and stops 5000 waits of an hour each. Whatever stopped waits leave behind must neither
// delay a short one nor count as running.
TEST_F(routines, ManyLongWaitsStartedAndStoppedLeaveTheRestOnTime) {
  for (int round = 0; round < 50; ++round) {
    std::vector<engine::RoutineHandle> handles;
    for (int i = 0; i < 100; ++i) handles.push_back(host()->StartRoutine(Sleep(&log, "long", 3600.0f)));
    for (auto h : handles) host()->StopRoutine(h);
  }
  host()->StartRoutine(Sleep(&log, "short", 0.1f));
  Frames(2, 0.1f);
  EXPECT_EQ(log, (Strings{"short"}));
  EXPECT_EQ(engine().routines().size(), 0u);
}

}  // namespace
