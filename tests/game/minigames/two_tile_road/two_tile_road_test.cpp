/*
 * Checks the three scrolling roads, which move two panels 1920 units wide to the left and put the
 * one that has gone out ahead of the other again. MakeRoad builds any of them, and Road hides how
 * speed and stopping are set, so most tests run the same steps over several kinds. At the fast
 * speed a panel covers its width in five steps, so wraps can be counted exactly. The later tests
 * follow what a wrap sets off: groups shown in turn, voices with lowered volumes, and orders to
 * the vehicle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/minigames/road_rescue/two_tile_road/move_bg_ambulance.h"
#include "game/minigames/road_rescue/two_tile_road/move_bg_garbage.h"
#include "game/minigames/road_rescue/two_tile_road/move_bg_school_bus.h"
#include "tests/game/minigames/two_tile_road/road_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using road_test::FakeVehicle;
using road_test::kPanel;
using road_test::kStep;
using road_test::MakePanels;
using road_test::Panels;

constexpr float kFast = 19200.0f;  // 384 units a step: five steps from E to S
// 19200 * 0.02 = 384 units, a fifth of a panel. A panel that wraps also drives in the same step,
// so it is first seen at 1920 - 384 = 1536.
constexpr float kOneStep = kFast * kStep;

// Ambulance and SchoolBus share the StagedRoad base; Garbage does not and is handled apart
// throughout.
enum class Kind { Ambulance, SchoolBus, Garbage };

std::string KindName(Kind kind) {
  switch (kind) {
    case Kind::Ambulance:
      return "Ambulance";
    case Kind::SchoolBus:
      return "SchoolBus";
    default:
      return "Garbage";
  }
}

// Exactly one of staged and garbage is set by MakeRoad, and the helpers choose their way by which
// one it is.
struct Road {
  Kind kind = Kind::Ambulance;
  Panels panels;
  FakeVehicle* vehicle = nullptr;
  game::StagedRoad* staged = nullptr;
  game::MoveBG_Garbage* garbage = nullptr;

  /// Past every stage: the wraps only swap the panels.
  void WithoutStages() const {
    // Beyond the last stage of either staged road, so a wrap shows no group, plays no voice and
    // changes no speed. The garbage road has no stages and needs nothing.
    if (staged != nullptr) staged->p_IsItem = 9;
  }
  void Run(float speed) const {
    if (garbage != nullptr) {
      // The garbage road keeps its speed and stop flag in static members, so these writes reach
      // every garbage road and outlast this one. The speed is a whole number and loses its
      // fraction here.
      game::MoveBG_Garbage::Speed() = static_cast<int>(speed);
      game::MoveBG_Garbage::p_StopBG() = false;
    } else {
      staged->p_SpeedBG = speed;
      staged->StopFlag() = false;
    }
  }
  void Stop() const {
    if (garbage != nullptr) {
      game::MoveBG_Garbage::p_StopBG() = true;
    } else {
      staged->StopFlag() = true;
    }
  }
};

/// A road of that kind on fresh panels; started by one frame.
Road MakeRoad(testing_support::TestEngine& t, Kind kind, bool parented = false,
              const std::vector<engine::GameObject*>& groups = {}) {
  Road road;
  road.kind = kind;
  road.panels = MakePanels(parented);
  auto* car = engine::GameObject::Create("Vehicle");
  road.vehicle = car->AddComponent<FakeVehicle>();
  auto* host = engine::GameObject::Create("Road");
  // Inactive while its fields are filled, because the road must not wake before it knows its
  // panels and vehicle.
  host->SetActive(false);
  switch (kind) {
    case Kind::Ambulance: {
      auto* r = host->AddComponent<game::MoveBG_Ambulance>();
      r->p_CarAmbulamceCar = car;
      road.staged = r;
      break;
    }
    case Kind::SchoolBus: {
      auto* r = host->AddComponent<game::MoveBG_SchoolBus>();
      r->p_SchoolBus = car;
      road.staged = r;
      break;
    }
    case Kind::Garbage: {
      auto* r = host->AddComponent<game::MoveBG_Garbage>();
      r->p_Background_1 = road.panels.first;
      r->p_Background_2 = road.panels.second;
      r->p_GarbageCar = car;
      road.garbage = r;
      break;
    }
  }
  // Groups belong to the staged roads; for the garbage road the argument has no effect.
  if (road.staged != nullptr) {
    road.staged->p_Background1 = road.panels.first;
    road.staged->p_Background2 = road.panels.second;
    for (auto* g : groups) road.staged->p_ListItems.emplace_back(g);
  }
  host->SetActive(true);
  // One frame lets the road start, so tests that change fields afterwards do so on a running road.
  t.Frame(kStep);
  return road;
}

// The condition is tested before each frame, so a condition that already holds costs no step, and
// stepping ends on the very frame it comes true. The default budget of 40 frames is 0.8 s, enough
// for several wraps at the fast speed.
bool StepUntil(testing_support::TestEngine& t, const std::function<bool()>& done, int budget = 40) {
  for (int i = 0; i < budget && !done(); ++i) t.Frame(kStep);
  return done();
}

void ExpectWrapsAThenB(Kind kind, bool parented) {
  testing_support::TestEngine t;
  Road road = MakeRoad(t, kind, parented);
  road.WithoutStages();
  road.Run(kFast);
  // From (0, 1920) five steps lead to (-1920, 0), and the sixth wraps and drives to (1536, -384).
  // Four more give (0, -1920), and the next is wrap B. The conditions wait for x above 1 and not
  // above 0, because a panel at the start may read back slightly off zero under the scaled parent.
  const Panels& p = road.panels;
  // Wrap A: the second panel landed on S, the first one jumps to E and drives.
  ASSERT_TRUE(StepUntil(t, [&] { return p.x1() > 1.0f; }));
  EXPECT_NEAR(p.x1(), kPanel - kOneStep, 0.01f);
  EXPECT_NEAR(p.x2(), p.x1() - kPanel, 0.01f);
  // Wrap B: the first panel landed on S, the second one goes ahead again.
  ASSERT_TRUE(StepUntil(t, [&] { return p.x2() > 1.0f; }));
  EXPECT_NEAR(p.x2(), kPanel - kOneStep, 0.01f);
  EXPECT_NEAR(p.x1(), p.x2() - kPanel, 0.01f);
  // And on, for good.
  ASSERT_TRUE(StepUntil(t, [&] { return p.x1() > 1.0f; }));
  EXPECT_NEAR(p.x2(), p.x1() - kPanel, 0.01f);
}

TEST(minigames, TwoTileRoadsWrapAThenBWithTheOtherPanelOneDistanceBehind) {
  for (Kind kind : {Kind::Ambulance, Kind::SchoolBus, Kind::Garbage}) {
    // Under a moved and scaled parent a panel's world x reads back rounded.
    for (bool parented : {false, true}) {
      SCOPED_TRACE(KindName(kind) + (parented ? " under a scaled parent" : ""));
      ExpectWrapsAThenB(kind, parented);
    }
  }
}

TEST(minigames, TwoTileRoadsAtSpeedZeroStayInPlace) {
  for (Kind kind : {Kind::Ambulance, Kind::SchoolBus, Kind::Garbage}) {
    SCOPED_TRACE(KindName(kind));
    testing_support::TestEngine t;
    Road road = MakeRoad(t, kind);
    // Moving is allowed here but the speed is zero, which differs from a stopped road. Equality is
    // exact, so even a tiny drift over 200 frames would show.
    road.Run(0.0f);
    const float x1 = road.panels.x1();
    const float x2 = road.panels.x2();
    t.Frames(200, kStep);
    EXPECT_EQ(road.panels.x1(), x1);
    EXPECT_EQ(road.panels.x2(), x2);
  }
}

TEST(minigames, TwoTileRoadStoppedOnTheStartWrapsAtTheFirstStepAfterTheRestart) {
  for (Kind kind : {Kind::Ambulance, Kind::SchoolBus}) {
    SCOPED_TRACE(KindName(kind));
    testing_support::TestEngine t;
    Road road = MakeRoad(t, kind);
    road.WithoutStages();
    road.Run(kFast);
    // The second panel has to land on exactly zero, five steps of 384 from 1920. Stopping at this
    // point leaves the wrap due but not yet done.
    ASSERT_TRUE(StepUntil(t, [&] { return road.panels.x2() == 0.0f; }));
    road.Stop();
    t.Frames(30, kStep);
    // A staged road does not wrap while stopped, so the first panel waits at -1920 through all 30
    // frames.
    EXPECT_EQ(road.panels.x1(), -kPanel);
    road.Run(kFast);
    t.Frame(kStep);
    // The first step after the restart does both parts at once: the jump to 1920 and a drive of
    // 384.
    EXPECT_EQ(road.panels.x1(), kPanel - kOneStep);
  }
}

TEST(minigames, GarbageRoadWrapsWhileStopped) {
  testing_support::TestEngine t;
  Road road = MakeRoad(t, Kind::Garbage);
  road.Run(kFast);
  ASSERT_TRUE(StepUntil(t, [&] { return road.panels.x2() == 0.0f; }));
  road.Stop();
  t.Frame(kStep);
  // Unlike the staged roads, this one swaps its panels even when stopped. It does not drive, so
  // the first panel stands at the full 1920.
  EXPECT_EQ(road.panels.x1(), kPanel);
  EXPECT_EQ(road.panels.x2(), 0.0f);
  t.Frames(10, kStep);
  // The wrap happens once and does not repeat while the second panel rests on the start.
  EXPECT_EQ(road.panels.x1(), kPanel);
}

TEST(minigames, TwoTileRoadRunsAtTheLaterSetMoveBGAndStopsWhenTheEarlierEnds) {
  testing_support::TestEngine t;
  Road road = MakeRoad(t, Kind::Ambulance);
  ASSERT_TRUE(road.staged->StopFlag());
  // Two calls overlap on purpose. The later one decides the speed, but the end of the earlier one,
  // after 1 s, still stops the road.
  road.staged->SetMoveBG(100.0f, 1.0f);
  road.staged->SetMoveBG(300.0f, 3.0f);
  EXPECT_FALSE(road.staged->StopFlag());
  EXPECT_EQ(road.staged->p_SpeedBG, 300.0f);
  t.Frames(45, kStep);  // 0.9 s
  EXPECT_FALSE(road.staged->StopFlag());
  // 55 frames make 1.1 s, past the first call's time and well short of the second's 3 s.
  t.Frames(10, kStep);
  EXPECT_TRUE(road.staged->StopFlag());
  t.Frames(100, kStep);  // past the later call's own time
  // Without a time the road keeps moving.
  road.staged->SetMoveBG(50.0f, game::StagedRoad::kKeepMoving);
  // Six seconds without a stop. The wait before it, to 3.1 s, let the second call's time run out
  // first, so no older timer can stop this run.
  t.Frames(300, kStep);
  EXPECT_FALSE(road.staged->StopFlag());
}

TEST(minigames, TwoTileRoadAsksForRunOnTheFirstMovingStepAfterEachStop) {
  for (Kind kind : {Kind::Ambulance, Kind::SchoolBus}) {
    SCOPED_TRACE(KindName(kind));
    testing_support::TestEngine t;
    Road road = MakeRoad(t, kind);
    t.Frames(5, kStep);
    EXPECT_TRUE(road.vehicle->calls.empty());  // the road waits for its vehicle
    road.Run(100.0f);
    // The bus's road steps in the physics step: a frame too short for one asks nothing yet.
    t.Frame(kind == Kind::SchoolBus ? 0.005f : kStep);
    // A frame of 0.005 s is shorter than the 0.02 s physics step, so the bus's road has not
    // stepped yet, while the ambulance's road has already asked.
    EXPECT_EQ(road.vehicle->calls.size(), kind == Kind::SchoolBus ? 0U : 1U);
    t.Frames(10, kStep);
    // The request is made once per start and is not repeated on each moving step.
    EXPECT_EQ(road.vehicle->calls, std::vector<std::string>{"Run"});
    road.Stop();
    t.Frames(3, kStep);
    road.Run(100.0f);
    t.Frames(3, kStep);
    EXPECT_EQ(road.vehicle->calls, (std::vector<std::string>{"Run", "Run"}));
  }
}

TEST(minigames, GarbageRoadAsksForIdleOnTheFirstStoppedFrameAndRunOnTheFirstMovingOne) {
  testing_support::TestEngine t;
  Road road = MakeRoad(t, Kind::Garbage);
  t.Frames(10, kStep);
  EXPECT_TRUE(road.vehicle->calls.empty());  // never stopped: nothing asked
  // The speed is static and other tests here set it too, so this expects a newly started garbage
  // road to run at 600 again.
  EXPECT_EQ(game::MoveBG_Garbage::Speed(), 600);
  road.Stop();
  // Five stopped frames give one request, since the road reacts to the change of the flag and not
  // to its value on each frame.
  t.Frames(5, kStep);
  EXPECT_EQ(road.vehicle->calls, std::vector<std::string>{"Idle"});
  game::MoveBG_Garbage::p_StopBG() = false;
  t.Frames(5, kStep);
  EXPECT_EQ(road.vehicle->calls, (std::vector<std::string>{"Idle", "Run"}));
}

// turned holds the sources whose volume the road changes; voice is the one that speaks and stays
// null when a test leaves it out.
struct Voices {
  engine::AudioSource* voice = nullptr;
  std::vector<engine::AudioSource*> turned;
};

Voices AddVoices(game::MoveBG_Ambulance& road, bool withSource, bool withClips) {
  Voices v;
  auto* sounds = engine::GameObject::Create("Sounds");
  for (int i = 0; i < 3; ++i) {
    v.turned.push_back(sounds->AddComponent<engine::AudioSource>());
    // Filled after the road's first frame, yet the volume routine from the start still reaches
    // these sources, as the volumes checked after 200 frames show.
    road.p_ListChangeVolume.emplace_back(v.turned.back());
  }
  if (withSource) {
    v.voice = engine::GameObject::Create("Voice")->AddComponent<engine::AudioSource>();
    road.p_ASourceName = v.voice;
  }
  if (withClips) {
    // 11025 samples at 11025 a second make a clip of one second, shorter than the time the other
    // sounds stay low.
    road.p_ClipNameIT2 = engine::AudioClip::Create("Voice2", 11025, 1, 11025);
    road.p_ClipNameIT3 = engine::AudioClip::Create("Voice3", 11025, 1, 11025);
  }
  return v;
}

std::vector<float> VolumesOf(const Voices& v) {
  std::vector<float> out;
  for (auto* s : v.turned) out.push_back(s->volume());
  return out;
}

void ExpectAmbulanceStages(bool withSource, bool withClips) {
  // A voice needs both a source and its clip; if either is missing, the volumes must be left alone
  // as well.
  const bool voices = withSource && withClips;
  testing_support::TestEngine t;
  std::vector<engine::GameObject*> groups = {
      road_test::Group("Group0", true), road_test::Group("Group1", false), road_test::Group("Group2", false),
      road_test::Group("Group3", false)};
  Road road = MakeRoad(t, Kind::Ambulance, false, groups);
  auto* ambulance = static_cast<game::MoveBG_Ambulance*>(road.staged);
  const Voices v = AddVoices(*ambulance, withSource, withClips);
  t.Frames(200, kStep);  // past the start's volume routine
  // The first source returns to 1.0 and the others to 0.8. While a voice speaks they are at 0.5
  // and 0.3 instead.
  EXPECT_EQ(VolumesOf(v), (std::vector<float>{1.0f, 0.8f, 0.8f}));
  // 0.7 is a volume the road never sets, so finding it later proves that nothing touched the
  // sources.
  for (auto* s : v.turned) s->set_volume(0.7f);
  const Panels& p = road.panels;
  road.Run(kFast);
  // Wrap A: group 0 goes.
  ASSERT_TRUE(StepUntil(t, [&] { return p.x1() > 0.0f; }));
  // Stopped at once after each wrap, so that no further wrap comes while the volumes are timed.
  road.Stop();
  EXPECT_FALSE(groups[0]->activeSelf());
  EXPECT_FALSE(groups[1]->activeSelf());
  EXPECT_EQ(ambulance->p_IsItem, 1);
  // First wrap B: group 1 and stage 2, voice 2.
  road.Run(kFast);
  ASSERT_TRUE(StepUntil(t, [&] { return p.x2() > 0.0f; }));
  road.Stop();
  EXPECT_TRUE(groups[1]->activeSelf());
  EXPECT_EQ(ambulance->p_IsItem, 2);
  if (voices) {
    EXPECT_EQ(v.voice->clip(), ambulance->p_ClipNameIT2);
    EXPECT_TRUE(v.voice->isPlaying());
    EXPECT_EQ(VolumesOf(v), (std::vector<float>{0.5f, 0.3f, 0.3f}));
    // 2.8 s, long after the one-second clip has ended and still low, so the return depends on a
    // fixed time and not on the end of the voice.
    t.Frames(140, kStep);
    EXPECT_EQ(VolumesOf(v), (std::vector<float>{0.5f, 0.3f, 0.3f}));
    t.Frames(20, kStep);  // past 3 s
    EXPECT_EQ(VolumesOf(v), (std::vector<float>{1.0f, 0.8f, 0.8f}));
  } else {
    EXPECT_EQ(VolumesOf(v), (std::vector<float>{0.7f, 0.7f, 0.7f}));
  }
  // Second wrap B: group 2 replaces group 1, stage 3, voice 3.
  road.Run(kFast);
  // The second panel is still ahead from the last wrap B, so waiting for it alone would end at
  // once. Waiting for the first panel to go ahead makes sure that a wrap A lies in between.
  ASSERT_TRUE(StepUntil(t, [&] { return p.x1() > 0.0f; }));
  ASSERT_TRUE(StepUntil(t, [&] { return p.x2() > 0.0f; }));
  road.Stop();
  EXPECT_FALSE(groups[1]->activeSelf());
  EXPECT_TRUE(groups[2]->activeSelf());
  EXPECT_EQ(ambulance->p_IsItem, 3);
  if (voices) {
    EXPECT_EQ(v.voice->clip(), ambulance->p_ClipNameIT3);
    EXPECT_EQ(VolumesOf(v), (std::vector<float>{0.5f, 0.3f, 0.3f}));
    // 2.6 s: the low volume after this voice lasts 2.5 s, not the 3 s of the one before.
    t.Frames(130, kStep);  // past 2.5 s
    EXPECT_EQ(VolumesOf(v), (std::vector<float>{1.0f, 0.8f, 0.8f}));
  }
  // Third wrap B: stage 4; group 3 comes only when asked.
  road.Run(kFast);
  ASSERT_TRUE(StepUntil(t, [&] { return p.x1() > 0.0f; }));
  ASSERT_TRUE(StepUntil(t, [&] { return p.x2() > 0.0f; }));
  EXPECT_EQ(ambulance->p_IsItem, 4);
  EXPECT_FALSE(groups[3]->activeSelf());
  // The last change of groups is left to the caller: reaching stage 4 keeps group 2 on show until
  // this call swaps it for group 3.
  ambulance->RunActionOnSetActive();
  EXPECT_FALSE(groups[2]->activeSelf());
  EXPECT_TRUE(groups[3]->activeSelf());
}

TEST(minigames, AmbulanceRoadShowsTheGroupsInTurnAndPlaysTheVoicesWhenItCan) {
  // Without a source or without clips the stages still advance, silently.
  for (auto [source, clips] : {std::pair{true, true}, std::pair{false, true}, std::pair{true, false}}) {
    SCOPED_TRACE(std::string(!source ? "without source" : !clips ? "without clips" : "with voices"));
    ExpectAmbulanceStages(source, clips);
  }
}

TEST(minigames, TwoTileRoadsWithFewerGroupsThanStagesSkipTheMissingOnes) {
  for (Kind kind : {Kind::Ambulance, Kind::SchoolBus}) {
    SCOPED_TRACE(KindName(kind));
    testing_support::TestEngine t;
    Road road = MakeRoad(t, kind, false, {road_test::Group("Group0", true)});
    road.Run(kFast);
    t.Frames(200, kStep);
    // The same final stages as with every group present: 4 after the ambulance road's third wrap
    // B, 2 after the bus road's first wrap A. The stage number does not depend on the length of
    // the list.
    EXPECT_EQ(road.staged->p_IsItem, kind == Kind::Ambulance ? 4 : 2);
    // Nothing is expected of the call but that it returns when the group it would show is not in
    // the list.
    road.staged->RunActionOnSetActive();
  }
}

TEST(minigames, SchoolBusRoadFirstWrapAOpensStageTwoAndSendsTheBusToItsSecondPlace) {
  testing_support::TestEngine t;
  std::vector<engine::GameObject*> groups = {road_test::Group("Group0", true),
                                             road_test::Group("Group1", false)};
  Road road = MakeRoad(t, Kind::SchoolBus, false, groups);
  // Valid because MakeRoad puts a MoveBG_SchoolBus into staged for this kind.
  auto* bus = static_cast<game::MoveBG_SchoolBus*>(road.staged);
  auto* second = engine::GameObject::Create("PosStop");
  second->transform()->set_position({120, -250, 0});
  // Set after the road has started but before its first wrap, which is when the place is read.
  bus->p_PosStop = second;
  road.Run(kFast);
  ASSERT_TRUE(StepUntil(t, [&] { return road.panels.x1() > 0.0f; }));
  EXPECT_FALSE(groups[0]->activeSelf());
  EXPECT_TRUE(groups[1]->activeSelf());
  EXPECT_EQ(bus->p_IsItem, 2);
  // The wrap itself replaces the test's fast speed with 600.
  EXPECT_EQ(bus->p_SpeedBG, 600.0f);
  // One order, holding the stop's position, 4 s to get there and the speed of 1100 to use
  // afterwards.
  ASSERT_EQ(road.vehicle->moves.size(), 1U);
  EXPECT_EQ(road.vehicle->moves[0].position.x, 120.0f);
  EXPECT_EQ(road.vehicle->moves[0].seconds, 4.0f);
  EXPECT_EQ(road.vehicle->moves[0].speedAfter, 1100.0f);
  // Later wraps only swap the panels.
  t.Frames(100, kStep);
  EXPECT_EQ(bus->p_IsItem, 2);
  EXPECT_EQ(road.vehicle->moves.size(), 1U);
}

}  // namespace
