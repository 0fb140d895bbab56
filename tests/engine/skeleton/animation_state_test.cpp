/*
 * Plays the fixture's animations on the tracks of an AnimationState and checks which events come
 * out, in what order, and in which call or frame. Time advances through Frame and Frames, mostly
 * in steps of kStep (0.125 s), so expected frame counts follow from the durations in the fixture's
 * JSON. EventLog writes down an event together with track 0's current animation at delivery, which
 * shows whether the track had already switched by then. Handlers capture locals by reference, so a
 * state must not raise events after those locals are gone.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/engine/skeleton/skeleton_fixture.h"

using skeleton_test::EventLog;
using skeleton_test::kStep;
using skeleton_test::MakeSkeleton;
using Lines = std::vector<std::string>;

TEST_F(skeleton, CompleteHandlerThatSetsAnAnimationIsSeenByLaterHandlersAndItsStartComesAfter) {
  auto* sa = MakeSkeleton();
  engine::AnimationState& state = *sa->state();
  state.SetAnimation(0, "Jump", false);
  Lines log;
  state.Complete.Subscribe([&](engine::TrackEntry& e) {
    log.push_back("first sees " + sa->AnimationName());
    // The track switches inside this call, but the resulting interrupt and start wait behind the
    // Complete being delivered. That is why the second handler already sees Idle although no start
    // has been logged. The name check limits the switch to Jump's own completion.
    if (e.animationName() == "Jump") state.SetAnimation(0, "Idle", true);
    log.push_back("first returns, current " + sa->AnimationName());
  });
  state.Complete.Subscribe([&](engine::TrackEntry&) { log.push_back("second sees " + sa->AnimationName()); });
  state.Interrupt.Subscribe([&](engine::TrackEntry& e) { log.push_back("interrupt " + e.animationName()); });
  state.Start.Subscribe([&](engine::TrackEntry& e) { log.push_back("start " + e.animationName()); });
  state.End.Subscribe([&](engine::TrackEntry& e) { log.push_back("end " + e.animationName()); });
  Frames(3, kStep);  // Jump reaches its end (0.375 s)
  EXPECT_EQ(log, (Lines{"first sees Jump", "first returns, current Idle", "second sees Idle",
                        "interrupt Jump", "start Idle"}));
  log.clear();
  // Jump had been applied in earlier frames, so its end is held back until the next update instead
  // of following the interrupt directly.
  Frame(kStep);
  EXPECT_EQ(log, (Lines{"end Jump"}));
}

TEST_F(skeleton, SetAnimationDeliversItsEventsBeforeReturning) {
  struct Case {
    const char* name;
    bool frameBetween;  // the first animation was applied before it is replaced
    Lines atSecondSet;
    Lines atNextFrame;
  };
  // The suffix is "@Wrong" even on Run's own events because the track has switched before they are
  // delivered. An entry that was never applied has nothing to undo, so its end comes within the
  // same call; an applied one ends in the following frame.
  const Case cases[] = {
      {"never applied", false, {"interrupt Run @Wrong", "end Run @Wrong", "start Wrong @Wrong"}, {}},
      {"applied", true, {"interrupt Run @Wrong", "start Wrong @Wrong"}, {"end Run @Wrong"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* sa = MakeSkeleton();
    EventLog log(*sa->state());
    auto entry = sa->state()->SetAnimation(0, "Run", true);
    ASSERT_TRUE(entry);
    EXPECT_EQ(log.lines, (Lines{"start Run @Run"}));
    EXPECT_FLOAT_EQ(entry->duration(), 0.5f);
    // Half a step keeps the log free of other events: Run stops at 0.0625 s, well before its Sound
    // key at 0.25 s, and Wrong likewise stays short of its 0.25 s end.
    if (c.frameBetween) Frame(0.0625f);
    log.Clear();
    sa->state()->SetAnimation(0, "Wrong", true);
    EXPECT_EQ(log.lines, c.atSecondSet);
    log.Clear();
    Frame(0.0625f);
    EXPECT_EQ(log.lines, c.atNextFrame);
    // The log's handlers point at the log, which dies with this iteration, so the skeleton must
    // not play on into the next case.
    engine::Destroy(sa->gameObject());
  }
}

TEST_F(skeleton, CompleteFiresAtEveryLoopEndAndOnceWithoutLoop) {
  auto* looped = MakeSkeleton("looped");
  auto* once = MakeSkeleton("once");
  EventLog loopedLog(*looped->state());
  EventLog onceLog(*once->state());
  looped->state()->SetAnimation(0, "Run", true);
  once->state()->SetAnimation(0, "Jump", false);
  loopedLog.Clear();
  onceLog.Clear();
  // Ten steps take Run past Sound at 0.25, 0.75 and 1.25 s and past its end at 0.5 and 1.0 s. The
  // last Sound falls exactly on the final frame, so a key counts as reached when the time equals
  // it.
  Frames(10, kStep);  // 1.25 s
  EXPECT_EQ(loopedLog.lines, (Lines{"event Sound Run @Run", "complete Run @Run", "event Sound Run @Run",
                                    "complete Run @Run", "event Sound Run @Run"}));
  EXPECT_EQ(onceLog.lines, (Lines{"complete Jump @Jump"}));
  // The looped time wraps, 1.25 - 2 * 0.5 = 0.25, while the one without a loop holds at its 0.375
  // s duration.
  EXPECT_FLOAT_EQ(looped->state()->GetCurrent(0)->AnimationTime(), 0.25f);
  EXPECT_FLOAT_EQ(once->state()->GetCurrent(0)->AnimationTime(), 0.375f);
}

TEST_F(skeleton, UserEventsCarryTheirDataAndPayload) {
  auto* sa = MakeSkeleton();
  sa->state()->SetAnimation(0, "Run", true);
  std::vector<engine::SkeletonEvent> seen;
  sa->state()->UserEvent.Subscribe(
      [&](engine::TrackEntry&, const engine::SkeletonEvent& e) { seen.push_back(e); });
  // Two steps land exactly on the Sound key at 0.25 s; a third would add nothing, since the next
  // one is due at 0.75 s.
  Frames(2, kStep);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].data->name, "Sound");
  EXPECT_EQ(seen[0].intValue, 3);          // the key's own value
  EXPECT_EQ(seen[0].stringValue, "horn");  // the declared default
  EXPECT_FLOAT_EQ(seen[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(seen[0].time, 0.25f);
}

TEST_F(skeleton, QueuedAnimationBecomesCurrentWhenItsDelayRunsOut) {
  struct Case {
    const char* first;
    bool loop;
    int framesBeforeAdd;
    float delay;
    int framesUntilCurrent;  // counted from the first animation's start
    bool completesFirst;     // the switch falls on the end of a pass
  };
  // Frame counts are switch time divided by 0.125 s. Jump with -0.125 switches at 0.375 - 0.125 =
  // 0.25 s, frame 2, before it can complete. Run is queued at 0.625 s, inside its second pass, so
  // a zero delay waits for that pass to end at 1.0 s, frame 8. Wrong's delay of 1.0 s happens to
  // coincide with the end of its fourth pass.
  const Case cases[] = {
      {"Wrong", true, 0, 1.0f, 8, true},      // a looped wrong animation, then idle after one second
      {"Jump", false, 0, 0.0f, 3, true},      // at the end of a non-looped one
      {"Jump", false, 0, -0.125f, 2, false},  // a negative delay counts back from the end
      {"Run", true, 5, 0.0f, 8, true},        // at the end of the loop playing when queued (1 s)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " delay " + std::to_string(c.delay));
    auto* sa = MakeSkeleton();
    sa->state()->SetAnimation(0, c.first, c.loop);
    Frames(c.framesBeforeAdd, kStep);
    auto queued = sa->state()->AddAnimation(0, "Idle", true, c.delay);
    ASSERT_TRUE(queued);
    // Stops one frame short of the switch. For Run that means two more frames after the five
    // already played, reaching 0.875 s.
    for (int f = c.framesBeforeAdd; f < c.framesUntilCurrent - 1; ++f) Frame(kStep);
    EXPECT_EQ(sa->AnimationName(), c.first);
    // Subscribing only now limits the log to the switching frame, leaving out the first
    // animation's start and any earlier loop completions.
    EventLog log(*sa->state());
    Frame(kStep);
    EXPECT_EQ(sa->AnimationName(), "Idle");
    ASSERT_FALSE(log.lines.empty());
    // The replaced entry completes while it is still current, then gives way.
    EXPECT_EQ(log.lines.front(), std::string(c.completesFirst ? "complete " : "interrupt ") + c.first + " @" +
                                     (c.completesFirst ? c.first : "Idle"));
    EXPECT_EQ(log.lines.back(), "start Idle @Idle");
    engine::Destroy(sa->gameObject());
  }
}

TEST_F(skeleton, UnknownNamesAreLoggedAndChangeNothing) {
  auto* sa = MakeSkeleton();
  sa->state()->SetAnimation(0, "Run", true);
  Frame(kStep);
  EventLog log(*sa->state());
  engine::LogCapture capture;
  EXPECT_EQ(sa->state()->SetAnimation(0, "Nope", true), nullptr);
  EXPECT_EQ(sa->state()->AddAnimation(0, "Nope", true, 0), nullptr);
  sa->SetAnimationName("Nope");
  EXPECT_FALSE(sa->skeleton()->SetSkin("Nope"));
  EXPECT_TRUE(capture.Contains("Nope", engine::LogLevel::Warning));
  EXPECT_EQ(sa->AnimationName(), "Run");
  // A null next shows that the failed AddAnimation left nothing queued behind Run.
  EXPECT_EQ(sa->state()->GetCurrent(0)->next(), nullptr);
  EXPECT_EQ(sa->skeleton()->skin(), nullptr);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(skeleton, DisabledOrHiddenComponentNeitherAdvancesNorRaisesEvents) {
  struct Case {
    const char* name;
    void (*off)(engine::SkeletonAnimation&);
    void (*on)(engine::SkeletonAnimation&);
  };
  const Case cases[] = {
      {"component disabled", [](engine::SkeletonAnimation& s) { s.set_enabled(false); },
       [](engine::SkeletonAnimation& s) { s.set_enabled(true); }},
      {"object inactive", [](engine::SkeletonAnimation& s) { s.gameObject()->SetActive(false); },
       [](engine::SkeletonAnimation& s) { s.gameObject()->SetActive(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* sa = MakeSkeleton();
    sa->state()->SetAnimation(0, "Run", true);
    Frame(kStep);
    EventLog log(*sa->state());
    c.off(*sa);
    // Eight steps are a full second, enough for two passes of Run with their Sound and Complete
    // events, yet the track time must stay at the single step taken before switching off.
    Frames(8, kStep);
    EXPECT_FLOAT_EQ(sa->state()->GetCurrent(0)->trackTime(), kStep);
    // Events of calls made meanwhile wait until the component is back on.
    sa->state()->SetAnimation(0, "Wrong", true);
    Frames(4, kStep);
    EXPECT_TRUE(log.lines.empty());
    c.on(*sa);
    // No frame runs between switching on and this check, so switching on must itself deliver the
    // waiting events. Run's end is missing because Run was applied earlier and therefore ends only
    // with a later update.
    EXPECT_EQ(log.lines, (Lines{"interrupt Run @Wrong", "start Wrong @Wrong"}));
    engine::Destroy(sa->gameObject());
  }
}

TEST_F(skeleton, TimeScaleZeroFreezesTimeAndEvents) {
  struct Case {
    const char* name;
    void (*freeze)(engine::SkeletonAnimation&, engine::TrackEntry&);
  };
  const Case cases[] = {
      {"component", [](engine::SkeletonAnimation& s, engine::TrackEntry&) { s.timeScale = 0.0f; }},
      {"entry", [](engine::SkeletonAnimation&, engine::TrackEntry& e) { e.timeScale = 0.0f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* sa = MakeSkeleton();
    auto entry = sa->state()->SetAnimation(0, "Jump", false);
    Frame(kStep);
    EventLog log(*sa->state());
    c.freeze(*sa, *entry);
    // Unfrozen, these 1.25 s would carry Jump far beyond its end at 0.375 s.
    Frames(10, kStep);
    EXPECT_FLOAT_EQ(entry->trackTime(), kStep);
    EXPECT_TRUE(log.lines.empty());
    // Both scales are reset whichever one the case froze. Time resumes from 0.125 s, so two more
    // steps reach 0.375 s and raise the one Complete; nothing is caught up for the frozen frames.
    sa->timeScale = 1.0f;
    entry->timeScale = 1.0f;
    Frames(2, kStep);
    EXPECT_EQ(log.lines, (Lines{"complete Jump @Jump"}));
    engine::Destroy(sa->gameObject());
  }
}

// The animation time is computed from the track time on request, so no frame is needed here.
// Looping wraps it, 1.125 - 2 * 0.5 = 0.125; without a loop it is capped at the duration, and
// being exactly at the end gives 0.375 rather than 0.
TEST_F(skeleton, EntryTimesAreSettableAndWrapWhenLooping) {
  auto* sa = MakeSkeleton();
  auto run = sa->state()->SetAnimation(0, "Run", true);
  run->set_trackTime(1.125f);
  EXPECT_FLOAT_EQ(run->AnimationTime(), 0.125f);
  auto jump = sa->state()->SetAnimation(1, "Jump", false);
  jump->set_trackTime(jump->duration());
  EXPECT_FLOAT_EQ(jump->AnimationTime(), 0.375f);
  jump->set_trackTime(5.0f);
  EXPECT_FLOAT_EQ(jump->AnimationTime(), 0.375f);
  EXPECT_TRUE(jump->IsComplete());
  EXPECT_EQ(sa->state()->GetCurrent(1), jump);
  // Asking for a track that was never used gives null.
  EXPECT_EQ(sa->state()->GetCurrent(7), nullptr);
}

TEST_F(skeleton, ClearTracksEndsCurrentEntriesAndDropsQueuedOnes) {
  auto* sa = MakeSkeleton();
  sa->state()->SetAnimation(0, "Run", true);
  auto queued = sa->state()->AddAnimation(0, "Idle", true, 0);
  Lines disposed;
  // EventLog does not listen to Dispose, so the queued entry needs its own handler. Idle never
  // started, so it is disposed without an end event.
  queued->Dispose.Subscribe([&](engine::TrackEntry& e) { disposed.push_back(e.animationName()); });
  EventLog log(*sa->state());
  sa->state()->ClearTracks();
  // The "-" means track 0 was already empty when the end was delivered. Clearing raises no
  // interrupt, as no other entry takes over.
  EXPECT_EQ(log.lines, (Lines{"end Run @-"}));
  EXPECT_EQ(disposed, (Lines{"Idle"}));
  EXPECT_EQ(sa->state()->GetCurrent(0), nullptr);
  EXPECT_EQ(sa->AnimationName(), "");
}

TEST_F(skeleton, EntryHandlersRunBeforeStateHandlers) {
  auto* sa = MakeSkeleton();
  Lines order;
  // Subscribed before the entry's handler on purpose: if delivery followed subscription order,
  // "state" would come first.
  sa->state()->Complete.Subscribe([&](engine::TrackEntry&) { order.push_back("state"); });
  auto entry = sa->state()->SetAnimation(0, "Jump", false);
  entry->Complete.Subscribe([&](engine::TrackEntry&) { order.push_back("entry"); });
  Frames(3, kStep);
  EXPECT_EQ(order, (Lines{"entry", "state"}));
}

TEST_F(skeleton, PairMixDelaysTheEndUntilTheOldAnimationHasFadedOut) {
  auto asset = skeleton_test::MakeAsset();
  // The mix has to be in the asset before MakeSkeleton builds from it.
  asset->mixes.push_back({"Run", "Idle", 0.25f});
  auto* sa = MakeSkeleton("mixed", asset);
  sa->state()->SetAnimation(0, "Run", true);
  Frame(kStep);
  EventLog log(*sa->state());
  auto idle = sa->state()->SetAnimation(0, "Idle", true);
  EXPECT_FLOAT_EQ(idle->mixDuration, 0.25f);
  log.Clear();
  // Halfway through the 0.25 s mix. Without a mix, Run would end in this frame. It is also the
  // frame in which Run's Sound key at 0.25 s would fall due, and the empty log shows that the
  // fading entry raises no such event.
  Frame(kStep);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_NE(idle->mixingFrom(), nullptr);
  Frame(kStep);
  EXPECT_EQ(log.lines, (Lines{"end Run @Idle"}));
  EXPECT_EQ(idle->mixingFrom(), nullptr);
}

TEST_F(skeleton, EventsRaisedInsideAHandlerWaitUntilItReturns) {
  auto* sa = MakeSkeleton();
  engine::AnimationState& state = *sa->state();
  Lines log;
  state.Start.Subscribe([&](engine::TrackEntry& e) {
    log.push_back("start " + e.animationName() + " begins");
    // The check on Run is what ends the recursion; without it, Wrong's start would set Wrong again
    // without end.
    if (e.animationName() == "Run") state.SetAnimation(0, "Wrong", true);
    log.push_back("start " + e.animationName() + " returns");
  });
  state.Interrupt.Subscribe([&](engine::TrackEntry& e) { log.push_back("interrupt " + e.animationName()); });
  state.End.Subscribe([&](engine::TrackEntry& e) { log.push_back("end " + e.animationName()); });
  state.SetAnimation(0, "Run", true);
  // All of it inside the outer call: Run was never applied, so it ends at once.
  EXPECT_EQ(log, (Lines{"start Run begins", "start Run returns", "interrupt Run", "end Run",
                        "start Wrong begins", "start Wrong returns"}));
  EXPECT_EQ(sa->AnimationName(), "Wrong");
}
