#include "game/minigames/construction_food_jeep/steamroller/bot_fly_steamroller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "game/minigames/construction_food_jeep/steamroller/car_steamroller.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::BotFly_steamroller;

// A steamroller standing at the mixer stop, a finish marker and one
// flinging bot at `botAt` seen by a camera over it.
struct BotFlyRig {
  void Frame() { test.Frame(); }
  void Frames(int n) { test.Frames(n); }
  void Build(engine::Vector3 botAt) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->set_tag("MainCamera");
    cameraObject->transform()->set_position({botAt.x, botAt.y, -10});
    cameraObject->AddComponent<engine::Camera>()->set_orthographicSize(540);
    stop4 = engine::GameObject::Create("Position4");
    stop4->transform()->set_position({botAt.x - 300, 0, 0});
    finish = engine::GameObject::Create("Position5");
    finish->transform()->set_position({botAt.x + 500, 0, 0});
    roller = engine::GameObject::Create("Steamroller");
    roller->transform()->set_position(stop4->transform()->position());
    car = roller->AddComponent<game::Car_Steamroller>();
    parent = engine::GameObject::Create("BotFlyParent_1");
    bot = engine::GameObject::Create("BotFly_1", parent->transform());
    bot->transform()->set_position(botAt);
    bot->AddComponent<engine::BoxCollider2D>()->set_size({120, 120});
    fly = bot->AddComponent<BotFly_steamroller>();
    fly->p_Car = roller;
    fly->p_Position4 = stop4;
    fly->p_PositionStopCar = finish;
    fly->p_Parent = parent;
    Frame();
  }
  void Drag(engine::Vector3 by, int frames) {
    const engine::Vector3 from = bot->transform()->position();
    engine::InputSystem::current()->DragWorld(from, from + by, frames);
    Frames(frames + 2);
  }
  engine::Vector3 BotAt() const { return bot->transform()->position(); }

  testing_support::TestEngine test;
  engine::GameObject* stop4 = nullptr;
  engine::GameObject* finish = nullptr;
  engine::GameObject* roller = nullptr;
  engine::GameObject* parent = nullptr;
  engine::GameObject* bot = nullptr;
  game::Car_Steamroller* car = nullptr;
  BotFly_steamroller* fly = nullptr;
};

TEST(minigames, SteamrollerBotDraggedShortAndLetGoSlowlyReturnsUncounted) {
  BotFlyRig r;
  r.Build({0, 0, 0});
  r.Drag({50, 50, 0}, 30);
  EXPECT_FALSE(r.fly->IsFlying());
  r.Frames(40);
  EXPECT_NEAR(r.BotAt().x, 0.0f, 0.5f);
  EXPECT_NEAR(r.BotAt().y, 0.0f, 0.5f);
  EXPECT_EQ(BotFly_steamroller::ST_IndexBots.get(), 0);
}

TEST(minigames, SteamrollerBotSwipedLeftFliesLeftFromWhereItStands) {
  BotFlyRig r;
  // Far left of the origin: a left swipe must not send it right.
  r.Build({-2000, 0, 0});
  r.Drag({-300, 0, 0}, 3);
  ASSERT_TRUE(r.fly->IsFlying());
  r.Frames(60);
  EXPECT_LT(r.BotAt().x, -2000.0f);
  EXPECT_EQ(BotFly_steamroller::ST_IndexBots.get(), 1);
}

TEST(minigames, SteamrollerBotFlungTwiceCountsOnce) {
  BotFlyRig r;
  r.Build({0, 0, 0});
  r.Drag({0, 300, 0}, 3);
  ASSERT_TRUE(r.fly->IsFlying());
  r.Drag({0, 300, 0}, 3);
  EXPECT_EQ(BotFly_steamroller::ST_IndexBots.get(), 1);
  EXPECT_NE(r.car->Target().x, r.finish->transform()->position().x);  // the finish stays closed
}

TEST(minigames, SteamrollerBotZeroLengthFlingGoesStraightUp) {
  BotFlyRig r;
  r.Build({0, 0, 0});
  // Grabbed 50 above its centre, dragged down out of its area and let go,
  // still, with the finger exactly on the bot's start point.
  const engine::Vector3 start = r.BotAt();
  engine::InputSystem* input = engine::InputSystem::current();
  input->PressWorld(start + engine::Vector3{0, 50, 0});
  r.Frame();
  input->MoveWorld(start + engine::Vector3{0, -200, 0});
  r.Frame();
  input->MoveWorld(start);
  r.Frame();
  r.Frame();
  input->ReleaseWorld(start);
  r.Frames(30);
  ASSERT_TRUE(r.fly->IsFlying());
  const engine::Vector3 at = r.BotAt();
  ASSERT_FALSE(std::isnan(at.x) || std::isnan(at.y));
  EXPECT_NEAR(at.x, 0.0f, 0.5f);
  EXPECT_GT(at.y, -50.0f);  // on its way up from 50 below its start
}

TEST(minigames, SteamrollerBotLetGoFlingsByItsLastMovementOrItsPlace) {
  struct Case {
    const char* label;
    std::vector<engine::Vector3> path;  ///< pointer points after the press, one a frame
    engine::Vector3 release;            ///< where the finger lifts, in the frame after the path
    float flightSign;                   ///< the flight's x direction
  };
  const std::vector<Case> cases = {
      // Out of its area to the side and let go still: along start to release.
      {"dragged aside", {{50, 0, 0}, {100, 0, 0}, {150, 0, 0}}, {150, 0, 0}, 1.0f},
      // A last frame of over 70 units ending above its start flings it even
      // inside its area.
      {"fast last frame", {{60, 0, 0}}, {-40, 50, 0}, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    BotFlyRig r;
    r.Build({0, 0, 0});
    engine::InputSystem* input = engine::InputSystem::current();
    input->PressWorld({0, 0, 0});
    r.Frame();
    for (const engine::Vector3& at : c.path) {
      input->MoveWorld(at);
      r.Frame();
    }
    input->ReleaseWorld(c.release);
    r.Frame();
    ASSERT_TRUE(r.fly->IsFlying());
    const float x = r.BotAt().x;
    r.Frames(20);
    EXPECT_GT((r.BotAt().x - x) * c.flightSign, 0.0f);
  }
}

}  // namespace
