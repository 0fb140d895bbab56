/*
 * Plays the school bus scene's rules one at a time: passengers dragged aboard at the bus stop,
 * then dark bots flung off a road block. Handlers are mostly called directly, and pointer gestures
 * are used where the speed of the release matters. The road's stop flag and the passenger and bot
 * counters are static, so tests set them to reach a given moment without playing up to it. The
 * road block ends in one of two ways, by the third fling or by dragging the third passenger in,
 * and both lead to the closing storyboard.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/animator/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "game/minigames/road_rescue/school_bus/bots_black_school_bus.h"
#include "game/minigames/road_rescue/school_bus/bots_color_school_bus.h"
#include "game/minigames/road_rescue/school_bus/bots_run_school_bus.h"
#include "tests/game/minigames/school_bus/school_bus_test_support.h"

namespace {

using game::BotsBlackSchoolBus;
using game::BotsColorSchoolBus;
using game::MoveBG_SchoolBus;
using school_bus_test::BusScene;
using school_bus_test::kFrame;

// Returned by value, so a position kept as a start or a post stays put while the object moves on.
engine::Vector3 At(const engine::GameObject* go) { return go->transform()->position(); }

/// The closing storyboard plays in place of the game.
bool Won(BusScene& s) {
  // The storyboard is named after the character, and Load uses TANSU unless told otherwise, so
  // this works only for scenes loaded with the default.
  const engine::GameObject* storyboard = s.Find("STB_Final_TANSU");
  return storyboard != nullptr && storyboard->activeInHierarchy();
}

// Letting go at the door's edge does not count as boarding: the passenger returns to its start,
// within 2.1 s here, and can be grabbed again.
TEST(minigames, SchoolBusStopPassengerGoesBackFromTheDoorsEdgeAndFromTheBusBody) {
  BusScene s;
  ASSERT_NO_FATAL_FAILURE(s.Load());
  s.Seconds(2.0f);  // driven in: the road runs
  engine::GameObject* go = s.Find("Passenger_1");
  auto* passenger = go->GetComponent<BotsColorSchoolBus>();
  const engine::Vector3 start = At(go);
  // While the road moves at the bus stop a touch does nothing.
  MoveBG_SchoolBus::ST_Stop() = false;
  passenger->OnMouseDown();
  EXPECT_FALSE(passenger->m_IsDrag);
  MoveBG_SchoolBus::ST_Stop() = true;
  passenger->OnMouseDown();
  ASSERT_TRUE(passenger->m_IsDrag);
  // The x of the door's bottom with the y of its centre gives a point on the side edge, level with
  // the middle. The z stays the passenger's own.
  const engine::Vector3 edge{At(s.Find("DoorBottom")).x, At(s.Find("DoorCenter")).y, start.z};
  go->transform()->set_position(edge);
  passenger->OnMouseUp();
  EXPECT_FALSE(passenger->p_IsInCar);
  s.Seconds(2.1f);
  EXPECT_NEAR(At(go).x, start.x, 0.01f);
  // Touching the bus body ends the drag and sends it back in 1 s.
  passenger->OnMouseDown();
  go->transform()->set_position(At(s.Find("SchoolBus")));
  // The contact is reported by hand, since no frame is stepped between the move and the check.
  passenger->OnTriggerEnter2D(s.Find("SchoolBus")->GetComponent<engine::BoxCollider2D>());
  EXPECT_FALSE(passenger->m_IsDrag);
  s.Seconds(1.1f);
  EXPECT_NEAR(At(go).x, start.x, 0.01f);
}

// The last boarding restarts the road, but a vibration still running holds it until it ends. Both
// orders must finish with the road moving at full speed.
TEST(minigames, SchoolBusLastBoardingRunsTheRoadOnWhetherOrNotTheVibrationIsStillOn) {
  for (bool vibrating : {true, false}) {
    SCOPED_TRACE(vibrating ? "vibrating" : "vibration over");
    BusScene s;
    ASSERT_NO_FATAL_FAILURE(s.Load());
    s.Seconds(3.0f);
    MoveBG_SchoolBus::ST_Stop() = true;
    BotsColorSchoolBus::ST_CountBots() = 1;  // the other one is in
    if (vibrating) s.bus_->SetVibrateCar();
    s.Find("Passenger_2")->GetComponent<BotsColorSchoolBus>()->BotInCar();
    EXPECT_FALSE(s.Find("Seat_2")->activeSelf());
    s.engine_.StepFrames(2, kFrame);
    // Two frames after boarding the road is still stopped only in the vibrating case; otherwise it
    // already runs.
    EXPECT_EQ(MoveBG_SchoolBus::ST_Stop(), vibrating);
    s.Seconds(0.7f);  // the vibration's end restarts it
    EXPECT_FALSE(MoveBG_SchoolBus::ST_Stop());
    EXPECT_EQ(s.road_->p_SpeedBG, 1200.0f);
  }
}

/// Drags DarkBot_1 from `grab` (from its post) through `via`, then lets go
/// at `release` in one frame.
struct Release {
  // The label names the case in a failure message; the three points below are offsets from the
  // post, not world positions.
  const char* label;
  engine::Vector3 grab, via, release;
  bool flung;
  bool backAtPost;
};

TEST(minigames, SchoolBusDarkBotReleaseFlingsOrSendsBack) {
  // The last frame's movement decides first: 100 up flings, while 120 down does not. Without a
  // flick the place decides: (40, 90) lies in the return box and goes back, while (0, -60) and (0,
  // 420) lie outside it and are flung.
  const Release cases[] = {
      {"quick upward flick", {0, 20, 0}, {0, 50, 0}, {0, 150, 0}, true, false},
      {"quick downward swipe in the return box", {0, 20, 0}, {30, 80, 0}, {30, -40, 0}, false, true},
      {"slow release in the return box", {0, 20, 0}, {40, 90, 0}, {40, 90, 0}, false, true},
      {"slow release below the post", {0, 20, 0}, {0, -60, 0}, {0, -60, 0}, true, false},
      {"slow release far up", {0, 20, 0}, {0, 420, 0}, {0, 420, 0}, true, false},
      {"released on the post without a flick", {0, 60, 0}, {0, 0, 0}, {0, 0, 0}, false, true},
  };
  for (const Release& c : cases) {
    SCOPED_TRACE(c.label);
    BusScene s;
    ASSERT_NO_FATAL_FAILURE(s.Load());
    ASSERT_NO_FATAL_FAILURE(s.StartRoadBlock());
    engine::GameObject* go = s.Find("DarkBot_1");
    auto* bot = go->GetComponent<BotsBlackSchoolBus>();
    ASSERT_TRUE(bot->enabled());
    // Read after StartRoadBlock, which steps 4.2 s; earlier the runners would still be on their
    // way.
    const engine::Vector3 post = At(go);
    s.PressAt(post + c.grab);
    ASSERT_TRUE(bot->m_Drag);
    // Holding the same point for three frames brings the pointer to rest, so only the step to the
    // release point can count as a flick.
    for (int i = 0; i < 3; ++i) s.MoveTo(post + c.via);
    s.ReleaseAt(post + c.release);
    EXPECT_EQ(bot->m_IsFly, c.flung);
    s.Seconds(0.6f);
    if (c.backAtPost) {
      EXPECT_NEAR(At(go).x, post.x, 0.01f);
      EXPECT_NEAR(At(go).y, post.y, 0.01f);
    }
    // A slow release has no movement in its last frame, and scaling such a zero vector to unit
    // length is how a position could turn into NaN.
    EXPECT_FALSE(std::isnan(At(go).x));
    EXPECT_EQ(BotsBlackSchoolBus::ST_IndexBots(), c.flung ? 1 : 0);
    if (c.flung) {
      // In flight it is neither grabbed nor counted again.
      s.PressAt(At(go));
      EXPECT_FALSE(bot->m_Drag);
      s.ReleaseAt(At(go) + engine::Vector3{0, 200, 0});
      EXPECT_EQ(BotsBlackSchoolBus::ST_IndexBots(), 1);
      s.Seconds(2.5f);
      EXPECT_FALSE(s.Find("Runner_1")->activeSelf());
    }
  }
}

// Three flings complete the count, which returns to 0, and Passenger_3 then boards without being
// dragged.
TEST(minigames, SchoolBusThirdFlingSendsThePassengerInByItselfAndWinsThreeSecondsLater) {
  BusScene s;
  ASSERT_NO_FATAL_FAILURE(s.Load());
  ASSERT_NO_FATAL_FAILURE(s.StartRoadBlock());
  for (int i = 1; i <= 3; ++i) {
    s.Find("DarkBot_" + std::to_string(i))->GetComponent<BotsBlackSchoolBus>()->Fly({0, 1, 0}, 700.0f);
  }
  EXPECT_EQ(BotsBlackSchoolBus::ST_IndexBots(), 0);
  // Touching the bus body sends a passenger back, so its collider has to be off while this one
  // walks in.
  EXPECT_FALSE(s.Find("SchoolBus")->GetComponent<engine::BoxCollider2D>()->enabled());
  // Walking in by itself it refuses grabs: a grab would end its walk for good.
  auto* third = s.Find("Passenger_3")->GetComponent<BotsColorSchoolBus>();
  s.engine_.Step(kFrame);
  third->OnMouseDown();
  EXPECT_FALSE(third->m_IsDrag);
  s.Seconds(2.1f);
  EXPECT_FALSE(s.Find("Runner_4")->activeSelf());
  s.Seconds(2.5f);
  EXPECT_FALSE(Won(s));
  // About 4.6 s after the flings nothing has been won; this brings it to 5.3 s, past some 2 s of
  // walking plus the 3 s wait.
  s.Seconds(0.7f);
  EXPECT_TRUE(Won(s));
}

// Boarding by hand raises the move-back event, which empties its handler list. The runners then
// walk back, and the win waits for the first to arrive, between 8.6 and 10.1 s after the boarding.
TEST(minigames, SchoolBusPassengerDraggedInSendsTheRunnersBackAndTheFirstBackWins) {
  BusScene s;
  ASSERT_NO_FATAL_FAILURE(s.Load());
  // A handler left from an earlier visit is gone with the new scene.
  EXPECT_TRUE(BotsColorSchoolBus::OnMoveBack().empty());
  ASSERT_NO_FATAL_FAILURE(s.StartRoadBlock());
  engine::GameObject* go = s.Find("Passenger_3");
  auto* passenger = go->GetComponent<BotsColorSchoolBus>();
  passenger->OnMouseDown();
  ASSERT_TRUE(passenger->m_IsDrag);
  go->transform()->set_position(At(s.Find("DoorCenter")));
  passenger->OnMouseUp();
  EXPECT_TRUE(passenger->p_IsInCar);
  s.Seconds(0.6f);
  EXPECT_FALSE(s.Find("Runner_4")->activeSelf());
  EXPECT_TRUE(BotsColorSchoolBus::OnMoveBack().empty());  // raised once
  s.Seconds(8.0f);
  EXPECT_FALSE(Won(s));
  s.Seconds(1.5f);
  EXPECT_TRUE(game::BotsRunSchoolBus::ST_LoadScence());
  EXPECT_TRUE(Won(s));
}

}  // namespace
