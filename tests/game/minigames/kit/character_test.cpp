/*
 * Checks how a character walks, reports its arrival and switches between its main and substitute
 * skeletons. The walking tests place a figure and a goal, call SetDestination and step fixed 0.02
 * s frames, so positions follow from speed times step. Arrival happens on a frame that finds the
 * figure within 5 units: that frame runs the callback instead of moving. The counting subclass
 * shows how often the physics hook ran, and the skeleton tests read the engine components directly
 * after each call.
 */
#include "game/minigames/kit/character.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/presentation/audio_controller.h"
#include "tests/game/minigames/kit/kit_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Vector3;
using kit_test::At;
using kit_test::kStep;

/// Counts the physics-step hook.
class CountingCharacter : public game::Character {
 public:
  int steps = 0;
  int starts = 0;
  // Also runs on the step that arrives, so a walk of two moves counts three steps.
  void ExtendFuntionFixedUpdate() override { ++steps; }
  void ExtendFuntionStart() override { ++starts; }
};

/// A sound controller on `go` listing one source, which is returned.
engine::AudioSource* Sounds(engine::GameObject* go) {
  auto* source = go->AddComponent<engine::AudioSource>();
  auto* controller = go->AddComponent<game::AudioController>();
  controller->m_audioNameList.emplace_back("voice");
  controller->m_audioSourceList.emplace_back(source);
  return source;
}

CountingCharacter* Figure(Vector3 at) {
  engine::GameObject* go = At("Figure", at);
  kit_test::AddSkeleton(go, {"Idle", "Walk"});
  return go->AddComponent<CountingCharacter>();
}

TEST(minigames, CharacterWalksToTheDestinationAndCallsBackOnce) {
  struct Case {
    const char* name;
    Vector3 destination;
    bool lockY;
    Vector3 expectedEnd;
  };
  // 200 units per second over 0.02 s steps: 4 units a step.
  const Case cases[] = {
      {"straight", {100, 0, 0}, false, {100, 0, 0}},
      {"diagonal", {-60, 80, 0}, false, {-60, 80, 0}},
      {"lockY keeps the height", {100, 300, 0}, true, {100, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestEngine t;
    CountingCharacter* figure = Figure({0, 0, 0});
    engine::GameObject* goal = At("Goal", c.destination);
    int calls = 0;
    // The end point is read here, once; with lockY its height is replaced by the figure's own, so
    // {100, 300} becomes {100, 0}.
    figure->SetDestination(goal->transform(), c.lockY, [&calls] { ++calls; });
    // Later motion of the goal is not followed.
    goal->transform()->set_position({500, 500, 0});
    float highest = 0.0f;
    // The way is 100 units in each case: 24 steps cover 96, the 25th arrives, and the rest would
    // expose a second callback.
    for (int i = 0; i < 100; ++i) {
      t.Frame(kStep);
      highest = std::max(highest, std::abs(figure->transform()->position().y));
    }
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(figure->IsMoving());
    // The figure stops where it came within reach and is not snapped to the goal, hence the
    // tolerance of 5.
    EXPECT_LE(Vector3::Distance(figure->transform()->position(), c.expectedEnd), 5.0f);
    if (c.lockY) {
      EXPECT_EQ(highest, 0.0f);
    }
    // Standing: the walking hook is quiet.
    const int steps = figure->steps;
    t.Frames(5, kStep);
    EXPECT_EQ(figure->steps, steps);
  }
}

TEST(minigames, CharacterStepsAtMostItsSpeedAndNeverOvershoots) {
  testing_support::TestEngine t;
  CountingCharacter* figure = Figure({0, 0, 0});
  figure->p_speed = 100.0f;  // 2 units a step
  engine::GameObject* goal = At("Goal", {9, 0, 0});
  figure->SetDestination(goal->transform(), false, nullptr);
  t.Frame(kStep);
  EXPECT_FLOAT_EQ(figure->transform()->position().x, 2.0f);
  t.Frame(kStep);
  EXPECT_FLOAT_EQ(figure->transform()->position().x, 4.0f);
  // Exactly 5 short now: the next step arrives instead of moving.
  EXPECT_TRUE(figure->IsMoving());
  t.Frame(kStep);
  EXPECT_FLOAT_EQ(figure->transform()->position().x, 4.0f);
  EXPECT_FALSE(figure->IsMoving());
  EXPECT_EQ(figure->steps, 3);
  // A step longer than the way left lands on the point.
  figure->p_speed = 10000.0f;
  // The step would be 10000 x 0.02 = 200 units with 56 left, so it is cut to the remaining
  // distance.
  engine::GameObject* far = At("Far", {60, 0, 0});
  figure->SetDestination(far->transform(), false, nullptr);
  t.Frame(kStep);
  EXPECT_FLOAT_EQ(figure->transform()->position().x, 60.0f);
}

TEST(minigames, CharacterWithinReachArrivesOnTheNextStepWithTheHook) {
  testing_support::TestEngine t;
  CountingCharacter* figure = Figure({0, 0, 0});
  engine::GameObject* goal = At("Goal", {3, 4, 0});  // exactly 5 away: inclusive
  int calls = 0;
  figure->SetDestination(goal->transform(), false, [&calls] { ++calls; });
  t.Frame(kStep);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(figure->steps, 1);
  // The gap is closed by neither a move nor a snap; the figure arrives where it stands.
  EXPECT_EQ(figure->transform()->position(), Vector3(0, 0, 0));
  EXPECT_EQ(figure->starts, 1);
}

TEST(minigames, CharacterCallbackChainsTheNextWalkWithoutStanding) {
  testing_support::TestEngine t;
  CountingCharacter* figure = Figure({0, 0, 0});
  engine::GameObject* first = At("First", {2, 0, 0});
  engine::GameObject* second = At("Second", {40, 0, 0});
  int arrivals = 0;
  engine::Transform* next = second->transform();
  figure->SetDestination(first->transform(), false, [&, figure] {
    ++arrivals;
    // The first walk's callback sets a new destination from inside the arrival; the count guards
    // against chaining twice, and 1 + 10 = 11 shows that each callback ran once.
    if (arrivals == 1) figure->SetDestination(next, false, [&arrivals] { arrivals += 10; });
  });
  t.Frame(kStep);
  EXPECT_EQ(arrivals, 1);
  // The arrival must not clear the destination its own callback has just set.
  EXPECT_TRUE(figure->IsMoving());
  t.Frame(kStep);
  EXPECT_FLOAT_EQ(figure->transform()->position().x, 4.0f);  // moved on the very next step
  // From 4 the figure needs eight more moves to reach 36, then one step to arrive, well within 20.
  t.Frames(20, kStep);
  EXPECT_EQ(arrivals, 11);
  // A null destination changes nothing.
  figure->SetDestination(nullptr, false, [&arrivals] { arrivals = -1; });
  t.Frames(3, kStep);
  EXPECT_FALSE(figure->IsMoving());
  EXPECT_EQ(arrivals, 11);
}

TEST(minigames, CharacterPlaysOnItsOwnSkeletonEvenBeforeItsStart) {
  testing_support::TestEngine t;
  engine::GameObject* go = At("Figure", {0, 0, 0});
  auto* skeleton = kit_test::AddSkeleton(go, {"Idle", "Walk"});
  // No frame runs before ChangeAnim, so the component's start has not happened and p_skeAnim has
  // to be filled on demand.
  auto* figure = go->AddComponent<game::Character>();
  // A manager's start may drive the figure first: the skeleton is found.
  figure->ChangeAnim("Walk", true, false);
  EXPECT_EQ(kit_test::Current(skeleton), "Walk");
  EXPECT_EQ(figure->p_skeAnim.get(), skeleton);
  figure->ChangeAnim("Idle", false, true);
  EXPECT_EQ(kit_test::Current(skeleton), "Idle");
  EXPECT_FALSE(skeleton->state()->GetCurrent(0)->loop);
  // No substitute: its operations do nothing.
  figure->ChangeSubAnim("Walk", true, true);
  figure->ShowSubAnim();
  // ShowSubAnim still switches the main skeleton off with no substitute to take its place;
  // ShowMainAnim is what turns it back on.
  EXPECT_FALSE(skeleton->enabled());
  figure->ShowMainAnim();
  EXPECT_TRUE(skeleton->enabled());
  EXPECT_TRUE(skeleton->renderer().enabled);
  figure->SetSortingLayer(7);
  figure->SetSortingLayer(std::string("skeleton"));
  EXPECT_EQ(skeleton->renderer().sortingOrder, 7);
  EXPECT_EQ(skeleton->renderer().sortingLayerName, "skeleton");
  t.Frame(kStep);
}

TEST(minigames, CharacterSwapsMainAndSubstituteSkeletonsWithTheirSounds) {
  testing_support::TestEngine t;
  engine::GameObject* go = At("Figure", {0, 0, 0});
  engine::GameObject* mainGo = engine::GameObject::Create("Main", go->transform());
  engine::GameObject* subGo = engine::GameObject::Create("Sub", go->transform());
  auto* main = kit_test::AddSkeleton(mainGo, {"Idle"});
  auto* sub = kit_test::AddSkeleton(subGo, {"Lift"});
  engine::AudioSource* mainSound = Sounds(mainGo);
  engine::AudioSource* subSound = Sounds(subGo);
  auto* figure = go->AddComponent<game::Character>();
  figure->p_skeAnim = main;
  figure->p_subSkeAnim = sub;

  // Wiring parks the substitute; a swap asked for before the start stays.
  figure->ShowSubAnim();
  EXPECT_FALSE(main->enabled());
  EXPECT_FALSE(main->renderer().enabled);
  // The substitute is shown by bringing it to the local origin; ShowMainAnim parks it at y -9999
  // and leaves its component enabled.
  EXPECT_EQ(subGo->transform()->localPosition(), Vector3(0, 0, 0));
  EXPECT_TRUE(mainSound->mute());
  EXPECT_FALSE(subSound->mute());
  t.Frame(kStep);
  // The start has run by now and must not undo the swap by parking the substitute again.
  EXPECT_FALSE(main->enabled());
  EXPECT_EQ(subGo->transform()->localPosition(), Vector3(0, 0, 0));

  figure->ChangeSubAnim("Lift", true, false);
  EXPECT_EQ(kit_test::Current(sub), "Lift");
  figure->ShowMainAnim();
  EXPECT_TRUE(main->enabled());
  EXPECT_TRUE(main->renderer().enabled);
  EXPECT_EQ(subGo->transform()->localPosition(), Vector3(0, -9999, 0));
  EXPECT_TRUE(sub->enabled());  // only moved out of view
  EXPECT_FALSE(mainSound->mute());
  EXPECT_TRUE(subSound->mute());
}

}  // namespace
