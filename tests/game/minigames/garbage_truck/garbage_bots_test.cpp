#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/minigames/road_rescue/garbage_truck/bots_garbage_truck.h"
#include "game/minigames/road_rescue/garbage_truck/garbage_car.h"
#include "game/minigames/road_rescue/two_tile_road/move_bg_garbage.h"
#include "tests/game/minigames/garbage_truck/garbage_test_support.h"

namespace {

using game::BotsGarbageTruck;
using game::MoveBG_Garbage;

/// Lets go of a bot at `at` (local to the limits' parent) after a grab at
/// (0, -100): inside the return box (x >= -100, -200 <= y <= 0) it goes back.
struct ReleaseCase {
  engine::Vector3 at;
  bool flung;
};

TEST(minigames, GarbageBotReleaseTableReturnsInsideTheInclusiveLimitsAndFlingsElsewhere) {
  const ReleaseCase cases[] = {{{-100, 0, 0}, false},   {{-100, -200, 0}, false}, {{300, -150, 0}, false},
                               {{-101, -100, 0}, true}, {{0, 1, 0}, true},        {{0, -201, 0}, true}};
  for (const ReleaseCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
    testing_support::TestEngine t;
    auto* road = engine::GameObject::Create("Road");
    auto* limit1 = engine::GameObject::Create("Limit1");
    limit1->transform()->SetParent(road->transform(), false);
    limit1->transform()->set_localPosition({-100, 0, 0});
    auto* limit2 = engine::GameObject::Create("Limit2");
    limit2->transform()->SetParent(road->transform(), false);
    limit2->transform()->set_localPosition({0, -200, 0});
    auto* object = engine::GameObject::Create("GarbageBot_1");
    object->transform()->SetParent(road->transform(), false);
    object->transform()->set_localPosition({0, -100, 0});
    auto* bot = object->AddComponent<BotsGarbageTruck>();
    bot->p_PositionLimit1 = engine::Ref<engine::GameObject>(limit1);
    bot->p_PositionLimit2 = engine::Ref<engine::GameObject>(limit2);
    t.Frame();
    MoveBG_Garbage::p_StopBG() = true;

    bot->OnMouseDown();
    object->transform()->set_localPosition(c.at);
    bot->m_Drag = true;
    bot->OnMouseUp();
    object->transform()->set_localPosition(c.at);  // where it was let go, before any tween step
    EXPECT_EQ(object->name(), game::Garbage_Car::p_NameBotFly);
    EXPECT_EQ(bot->m_Flung, c.flung);
    t.Frames(600);
    if (!c.flung) {
      EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 0.0f);
      EXPECT_FLOAT_EQ(object->transform()->localPosition().y, -100.0f);
    }
    EXPECT_EQ(object->activeSelf(), !c.flung);  // a flung bot shrinks away and hides
  }
}

TEST(minigames, GarbageBotsCountThreeThenTwoShowBothGroupsAndIgnoreTouchesOnceFlung) {
  garbage_test::GarbageScene s;
  ASSERT_NO_FATAL_FAILURE(s.Load());
  for (int i = 0; i < 300 && !MoveBG_Garbage::p_StopBG(); ++i) s.engine_.Step(garbage_test::kFrame);
  ASSERT_TRUE(MoveBG_Garbage::p_StopBG());  // the first bot stopped the road
  s.Seconds(0.2f);

  // A press without a move changes nothing.
  engine::GameObject* second = s.Find("GarbageBot_2");
  ASSERT_NE(second, nullptr);
  const engine::Vector3 start = second->transform()->position();
  s.PressAt(start);
  s.ReleaseAt(start);
  EXPECT_EQ(second->name(), "GarbageBot_2");

  // Dropped on the road it goes back, renamed, and stays grabbable.
  s.Drag(*second, start + engine::Vector3{0, -60, 0});
  EXPECT_EQ(second->name(), game::Garbage_Car::p_NameBotFly);
  s.Seconds(0.5f);
  EXPECT_NEAR(second->transform()->position().x, start.x, 0.01f);
  EXPECT_EQ(s.truck_->p_CountBotsActive, 3);

  // Flung up it counts; touched again in flight it is not counted twice.
  s.Drag(*second, start + engine::Vector3{0, 450, 0});
  EXPECT_EQ(s.truck_->p_CountBotsActive, 2);
  EXPECT_TRUE(second->GetComponent<BotsGarbageTruck>()->m_Flung);
  s.Drag(*second, second->transform()->position() + engine::Vector3{0, 100, 0});
  EXPECT_EQ(s.truck_->p_CountBotsActive, 2);
  EXPECT_TRUE(MoveBG_Garbage::p_StopBG());

  for (const char* name : {"GarbageBot_1", "GarbageBot_3"}) {
    engine::GameObject* bot = s.Find(name);
    ASSERT_NE(bot, nullptr);
    s.Drag(*bot, bot->transform()->position() + engine::Vector3{0, 450, 0});
  }
  // The third fling shows group 0 and runs the road on; two to go now.
  EXPECT_FALSE(MoveBG_Garbage::p_StopBG());
  EXPECT_EQ(s.truck_->p_Item, 2);
  EXPECT_EQ(s.truck_->p_CountBotsActive, 2);
  EXPECT_TRUE(s.Find("Group0")->activeSelf());
  EXPECT_FALSE(s.Find("Group1")->activeSelf());

  for (const char* name : {"GarbageBot_4", "GarbageBot_5"}) {
    for (int i = 0; i < 600 && !MoveBG_Garbage::p_StopBG(); ++i) s.engine_.Step(garbage_test::kFrame);
    ASSERT_TRUE(MoveBG_Garbage::p_StopBG()) << name;
    engine::GameObject* bot = s.Find(name);
    ASSERT_NE(bot, nullptr);
    s.Drag(*bot, bot->transform()->position() + engine::Vector3{0, 450, 0});
  }
  EXPECT_EQ(s.truck_->p_Item, 3);
  EXPECT_TRUE(s.Find("Group1")->activeSelf());
  EXPECT_FALSE(MoveBG_Garbage::p_StopBG());
}

}  // namespace
