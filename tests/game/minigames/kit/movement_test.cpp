/*
 * Exercises the mover in its kinds of motion: straight, blended, along waypoints, chasing a target
 * and drifting in a fixed direction. The tests give it a destination, list or target with a
 * callback and then step fixed 0.02 s frames; at the default speed of 200 that is 4 units a frame.
 * A destination move ends in two stages: one frame brings the object within moveDistance, and the
 * next finds it there, runs the callback and stops. Drifting ignores destinations and ends by
 * switching the object off at its bounds. The last tests drive the component through CarTruck and
 * scene data.
 */
#include "game/minigames/kit/movement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/reflect/enum_info.h"
#include "game/journey/car_truck.h"
#include "tests/game/minigames/kit/kit_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Vector3;
using game::Movement;
using kit_test::At;
using kit_test::kStep;
using MoveType = Movement::MOVE_TYPE;

Movement* Mover(Vector3 at) { return At("Mover", at)->AddComponent<Movement>(); }

Vector3 Where(const Movement* mover) { return mover->transform()->position(); }

TEST(minigames, MovementReachesAPointByEachKindOfMoveAndCallsBackOnce) {
  struct Case {
    const char* name;
    MoveType type;
    float speed;
    Vector3 from, to;
    int framesToLand;  // frames until the object stands within moveDistance
  };
  // 0.02 s frames: NORMAL covers speed x 0.02 units a frame; LERP and SLERP
  // blend by speed x 0.02 (clamped to 1, so the default lands at once).
  const Case cases[] = {
      {"normal", MoveType::NORMAL, 200, {0, 0, 0}, {100, 0, 0}, 24},
      {"lerp at the default speed lands at once", MoveType::LERP, 200, {0, 0, 0}, {300, 400, 0}, 1},
      {"slerp at the default speed lands at once", MoveType::SLERP, 200, {100, 0, 0}, {0, 100, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestEngine t;
    Movement* mover = Mover(c.from);
    mover->p_speed = c.speed;
    int calls = 0;
    mover->SetDestination(c.to, c.type, [&calls] { ++calls; });
    EXPECT_EQ(mover->MoveType(), c.type);
    t.Frames(c.framesToLand, kStep);
    EXPECT_LE(Vector3::Distance(Where(mover), c.to), mover->moveDistance);
    // Standing within reach is not yet an arrival: 24 frames cover 96 of the 100 units, and the
    // move is ended in the 25th.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(mover->IsMoving());
    t.Frame(kStep);  // the arrival frame
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(mover->IsMoving());
    t.Frames(5, kStep);
    EXPECT_EQ(calls, 1);
  }
}

TEST(minigames, MovementSlerpKeepsToTheArcBetweenTwoPositions) {
  testing_support::TestEngine t;
  Movement* mover = Mover({100, 0, 0});
  mover->p_speed = 10.0f;  // a fifth of the way each frame
  mover->SetDestination(Vector3{0, 100, 0}, MoveType::SLERP, nullptr);
  // Each frame takes a fifth of the angle still left, so after six about 0.8^6 = 26 percent of the
  // 90 degrees remains and both coordinates are still positive.
  for (int i = 0; i < 6; ++i) {
    t.Frame(kStep);
    const Vector3 at = Where(mover);
    // The arc is centred on the world origin, and both ends lie 100 from it, so the distance must
    // stay 100.
    EXPECT_NEAR(at.Length(), 100.0f, 0.01f) << i;
    EXPECT_GT(at.x, 0.0f);
    EXPECT_GT(at.y, 0.0f);
  }
  // A linear blend over the same frames cuts the corner instead.
  Movement* straight = Mover({100, 0, 0});
  straight->p_speed = 10.0f;
  straight->SetDestination(Vector3{0, 100, 0}, MoveType::LERP, nullptr);
  t.Frames(3, kStep);
  // Three linear frames bring it near the middle of the chord, about 71 from the origin.
  EXPECT_LT(Where(straight).Length(), 99.0f);
}

TEST(minigames, MovementFollowsAWaypointListInOrder) {
  testing_support::TestEngine t;
  Movement* mover = Mover({0, 0, 0});
  // The null entry must be skipped and not end the path or count as a point.
  std::vector<engine::Transform*> path = {At("A", {40, 0, 0})->transform(), nullptr,
                                          At("B", {40, 40, 0})->transform(),
                                          At("C", {0, 40, 0})->transform()};
  int calls = 0;
  mover->SetDestination(path, [&calls] { ++calls; });
  // The points are taken now: moving a listed object later changes nothing.
  path[0]->set_position({-500, 0, 0});
  std::vector<Vector3> corners = {{40, 0, 0}, {40, 40, 0}, {0, 40, 0}};
  std::size_t reached = 0;
  // Three sides of 40 units take about 30 frames; the cap of 200 keeps a stuck mover from looping
  // for ever.
  for (int i = 0; i < 200 && calls == 0; ++i) {
    t.Frame(kStep);
    // Just the next expected corner is compared, so corners visited out of order would leave the
    // count short.
    if (reached < corners.size() && Vector3::Distance(Where(mover), corners[reached]) <= 5.0f) ++reached;
    // Never past the square's sides.
    EXPECT_LE(Where(mover).x, 40.001f);
    EXPECT_LE(Where(mover).y, 40.001f);
  }
  EXPECT_EQ(reached, corners.size());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(mover->MoveType(), MoveType::NORMAL);
}

TEST(minigames, MovementPointDestinationDiscardsRemainingWaypoints) {
  testing_support::TestEngine t;
  Movement* mover = Mover({0, 0, 0});
  std::vector<engine::Transform*> path = {At("A", {20, 0, 0})->transform(),
                                          At("B", {20, 200, 0})->transform()};
  mover->SetDestination(path, MoveType::LERP, nullptr);
  EXPECT_EQ(mover->MoveType(), MoveType::LERP);
  // One LERP frame at the default speed lands on A, with B still waiting in the list.
  t.Frame(kStep);
  int calls = 0;
  // The overload without a type goes back to NORMAL, although the mover was on LERP.
  mover->SetDestination(Vector3{-20, 0, 0}, [&calls] { ++calls; });
  EXPECT_EQ(mover->MoveType(), MoveType::NORMAL);
  t.Frames(30, kStep);
  EXPECT_EQ(calls, 1);
  EXPECT_LE(Vector3::Distance(Where(mover), {-20, 0, 0}), 5.0f);
  // A waypoint left in the list would pull the mover towards B during these extra frames.
  t.Frames(30, kStep);
  EXPECT_LE(Vector3::Distance(Where(mover), {-20, 0, 0}), 5.0f);
}

TEST(minigames, MovementEmptyWaypointListEndsWhereTheObjectStands) {
  testing_support::TestEngine t;
  for (const std::vector<engine::Transform*>& path :
       {std::vector<engine::Transform*>{}, std::vector<engine::Transform*>{nullptr}}) {
    Movement* mover = Mover({10, 10, 0});
    int calls = 0;
    mover->SetDestination(path, [&calls] { ++calls; });
    // A list holding just a null counts as empty, and either way the move still completes and
    // calls back on the next frame.
    t.Frame(kStep);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Where(mover), Vector3(10, 10, 0));
    EXPECT_FALSE(mover->IsMoving());
  }
}

TEST(minigames, MovementChasesAMovingTargetUntilWithinReach) {
  testing_support::TestEngine t;
  Movement* mover = Mover({0, 0, 0});
  engine::GameObject* target = At("Target", {200, 0, 0});
  int calls = 0;
  mover->SetTarget(target->transform(), [&calls] { ++calls; });
  EXPECT_EQ(mover->MoveType(), MoveType::CHASE);
  t.Frames(10, kStep);  // 40 units closer
  target->transform()->set_position({200, 100, 0});
  // The target moved after SetTarget, so the chase has to read its position anew, unlike a
  // destination, which is taken once.
  for (int i = 0; i < 200 && calls == 0; ++i) t.Frame(kStep);
  EXPECT_EQ(calls, 1);
  const float gap = Vector3::Distance(Where(mover), {200, 100, 0});
  EXPECT_LE(gap, mover->chaseDistance);
  // One frame covers 4 units, so the mover can be at most that far inside chaseDistance when it
  // stops.
  EXPECT_GT(gap, mover->chaseDistance - 4.001f);  // stopped at the edge, not on the target
  EXPECT_FALSE(mover->IsMoving());
}

TEST(minigames, MovementChaseOfADestroyedTargetStopsWithoutCallback) {
  testing_support::TestEngine t;
  Movement* mover = Mover({0, 0, 0});
  engine::GameObject* target = At("Target", {500, 0, 0});
  int calls = 0;
  mover->SetTarget(target->transform(), [&calls] { ++calls; });
  t.Frames(3, kStep);
  // The mover has to notice that its target is gone; the frames after this let the destruction
  // take effect.
  engine::Destroy(target);
  t.Frames(3, kStep);
  const Vector3 stopped = Where(mover);
  t.Frames(3, kStep);
  EXPECT_EQ(Where(mover), stopped);
  EXPECT_FALSE(mover->IsMoving());
  // A lost target is not an arrival, so the callback is dropped.
  EXPECT_EQ(calls, 0);
}

TEST(minigames, MovementPauseKeepsTheMoveAndStopDropsIt) {
  testing_support::TestEngine t;
  Movement* mover = Mover({0, 0, 0});
  int calls = 0;
  mover->SetDestination(Vector3{100, 0, 0}, MoveType::LERP, [&calls] { ++calls; });
  // The speed is read while moving, so it can be set after SetDestination. At 5 each frame blends
  // 5 x 0.02 = 0.1 of the way, from 0 to 10 first; the default would land in one frame and leave
  // nothing to pause.
  mover->p_speed = 5.0f;
  t.Frame(kStep);
  mover->Pause();
  const Vector3 paused = Where(mover);
  t.Frames(5, kStep);
  EXPECT_EQ(Where(mover), paused);
  EXPECT_EQ(mover->MoveType(), MoveType::LERP);
  mover->Resume();
  t.Frame(kStep);
  EXPECT_GT(Where(mover).x, paused.x);
  mover->Stop();
  // Stop resets the kind of move, where Pause kept LERP.
  EXPECT_EQ(mover->MoveType(), MoveType::NORMAL);
  const Vector3 stopped = Where(mover);
  t.Frames(5, kStep);
  EXPECT_EQ(Where(mover), stopped);
  EXPECT_EQ(calls, 0);
}

TEST(minigames, MovementDriftsInItsDirectionForEver) {
  struct Case {
    int direction;
    Vector3 step;  // one 0.02 s frame at the default speed
  };
  // Directions 0 to 3 go up, right, left and down; 4 and -1 give no motion and leave the object
  // standing.
  const Case cases[] = {{0, {0, 4, 0}},  {1, {4, 0, 0}}, {2, {-4, 0, 0}},
                        {3, {0, -4, 0}}, {4, {0, 0, 0}}, {-1, {0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    testing_support::TestEngine t;
    Movement* mover = Mover({10, 10, 0});
    mover->p_moveDir = static_cast<Movement::DIRECTION>(c.direction);
    mover->p_autoMode = true;
    // The destination machinery is ignored while drifting.
    mover->SetDestination(Vector3{-1000, -1000, 0}, nullptr);
    t.Frames(50, kStep);
    // 50 frames at 4 units make 200, so direction 1 ends at x 210 with y unchanged.
    const Vector3 expected = Vector3{10, 10, 0} + c.step * 50.0f;
    EXPECT_NEAR(Where(mover).x, expected.x, 0.01f);
    EXPECT_NEAR(Where(mover).y, expected.y, 0.01f);
  }
}

TEST(minigames, MovementDriftSwitchesTheObjectOffOutsideItsBounds) {
  struct Case {
    Movement::DIRECTION direction;
    int framesInside;  // from (0, 0) with the bounds 20 away on every side, 4 units a frame
  };
  // 4 x 5 = 20 reaches the bound, which counts as outside.
  const Case cases[] = {{Movement::DIRECTION::RIGHT, 4},
                        {Movement::DIRECTION::LEFT, 4},
                        {Movement::DIRECTION::Up, 4},
                        {Movement::DIRECTION::DOWN, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.direction));
    testing_support::TestEngine t;
    Movement* mover = Mover({0, 0, 0});
    mover->SetBound(20, -20, -20, 20);
    mover->p_moveDir = c.direction;
    mover->p_autoMode = true;
    t.Frames(c.framesInside, kStep);
    EXPECT_TRUE(mover->gameObject()->activeSelf());
    t.Frame(kStep);
    EXPECT_FALSE(mover->gameObject()->activeSelf());
    // An inactive object gets no further updates, so it stays where it crossed the bound.
    const Vector3 left = Where(mover);
    t.Frames(5, kStep);
    EXPECT_FALSE(mover->gameObject()->activeSelf());
    EXPECT_EQ(Where(mover), left);
  }
}

TEST(minigames, MovementLogsTheDurationOfAFinishedMoveWhenAsked) {
  testing_support::TestEngine t;
  engine::LogCapture log;
  Movement* mover = Mover({0, 0, 0});
  mover->debugMoveTime = true;
  mover->SetDestination(Vector3{40, 0, 0}, nullptr);
  t.Frames(20, kStep);
  int lines = 0;
  for (const auto& record : log.records()) {
    // rfind from position 0 tests for a prefix, whose 11 characters are then skipped to read the
    // number. 9 x 0.02 = 0.18 s, so the arrival frame is not counted in the time.
    if (record.message.rfind("Move Time: ", 0) == 0) {
      ++lines;
      // Nine moving frames: the ninth ends 4 short of the point.
      EXPECT_NEAR(std::stof(record.message.substr(11)), 0.18f, 0.001f);
    }
  }
  EXPECT_EQ(lines, 1);
}

TEST(minigames, MovementDrivesAChoiceFigureOffWhenItsAutoModeIsSwitchedByName) {
  testing_support::TestEngine t;
  // The choice panel's wrong pick switches the figure's mover through its
  // scene-data name and field.
  engine::GameObject* figure = At("Car", {0, 0, 0});
  auto* car = figure->AddComponent<game::CarTruck>();
  Movement* mover = figure->AddComponent<Movement>();
  mover->p_moveDir = Movement::DIRECTION::LEFT;
  // A direction alone moves nothing while p_autoMode is off.
  t.Frame(kStep);
  EXPECT_EQ(Where(mover), Vector3(0, 0, 0));
  car->DriveOff();
  EXPECT_TRUE(mover->p_autoMode);
  t.Frames(10, kStep);
  EXPECT_NEAR(Where(mover).x, -40.0f, 0.01f);
}

TEST(minigames, MovementReadsItsFieldsFromSceneData) {
  testing_support::TestEngine t;
  // The speed of 50 and the moveDistance of 2 differ from the defaults the tests above rely on, so
  // an unread field would show.
  t.WriteScene("A", R"({"objects": [{"name": "Mover", "components": [{"type": "Movement", "fields": {
      "p_speed": 50, "p_moveDir": "DOWN", "p_autoMode": true, "chaseDistance": 9, "moveDistance": 2,
      "debugMoveTime": true}}]}]})");
  t.engine().scenes().LoadScene("A");
  t.Frame(kStep);
  engine::GameObject* go = kit_test::FindByName("Mover");
  ASSERT_NE(go, nullptr);
  Movement* mover = go->GetComponent<Movement>();
  ASSERT_NE(mover, nullptr);
  EXPECT_EQ(mover->p_speed, 50.0f);
  EXPECT_EQ(mover->p_moveDir, Movement::DIRECTION::DOWN);
  EXPECT_TRUE(mover->p_autoMode);
  EXPECT_EQ(mover->chaseDistance, 9.0f);
  EXPECT_EQ(mover->moveDistance, 2.0f);
  EXPECT_TRUE(mover->debugMoveTime);
}

}  // namespace
