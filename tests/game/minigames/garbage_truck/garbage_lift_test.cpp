#include <gtest/gtest.h>

#include "engine/animator/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/minigames/road_rescue/garbage_truck/garbage_car.h"
#include "game/minigames/road_rescue/garbage_truck/item_garbage.h"
#include "game/minigames/road_rescue/garbage_truck/minigame_garbage_truck.h"
#include "game/minigames/road_rescue/garbage_truck/trigger_domp_garbage.h"
#include "game/minigames/road_rescue/two_tile_road/move_bg_garbage.h"
#include "tests/game/minigames/garbage_truck/garbage_test_support.h"

namespace {

using game::Garbage_Car;
using game::Item_Garbage;
using game::MoveBG_Garbage;

/// The scene with the bots gone and the bin's group out, stopped at the bin.
struct AtTheBin : garbage_test::GarbageScene {
  void Bring() {
    ASSERT_NO_FATAL_FAILURE(Load(game::CHARACTER_ENUM::OLKA));
    for (const char* name : {"GarbageBot_1", "GarbageBot_2", "GarbageBot_3", "GarbageBot_6", "GarbageBot_7"})
      Find(name)->SetActive(false);
    Find("Group1")->SetActive(true);
    for (int i = 0; i < 1200 && !MoveBG_Garbage::p_StopBG(); ++i) engine_.Step(garbage_test::kFrame);
    ASSERT_TRUE(MoveBG_Garbage::p_StopBG());
    Seconds(0.3f);
    bin_ = Find("Garbage");
    dustbin_ = Find("Dustbin");
    ASSERT_NE(bin_, nullptr);
    ASSERT_NE(dustbin_, nullptr);
    ASSERT_NE(truck_->Arm(), nullptr);  // the arm was equipped at the start
  }
  void TapBin() {
    const engine::Vector3 at = bin_->transform()->position() + engine::Vector3{0, 60, 0};
    PressAt(at);
    ReleaseAt(at);
  }
  engine::GameObject* bin_ = nullptr;
  engine::GameObject* dustbin_ = nullptr;
};

TEST(minigames, GarbageArmIsEquippedWithASwitchedOffBoxAndChainsItsStopOnTheZoneExit) {
  AtTheBin s;
  ASSERT_NO_FATAL_FAILURE(s.Bring());
  engine::BoxCollider2D* box = Garbage_Car::ST_Box2D().get();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->enabled());
  EXPECT_TRUE(box->isTrigger());
  EXPECT_FLOAT_EQ(box->size().x, 50.0f);
  EXPECT_FLOAT_EQ(box->size().y, 100.0f);
  EXPECT_FLOAT_EQ(box->offset().y, -90.0f);
  EXPECT_EQ(box->gameObject(), s.truck_->Arm()->gameObject());
  EXPECT_TRUE(static_cast<bool>(s.truck_->p_triggerZone->TriggerExit));
}

TEST(minigames, GarbageBinTapDrivesToTheBinLiftsEmptiesAndWinsOnceOnTheTimeline) {
  AtTheBin s;
  ASSERT_NO_FATAL_FAILURE(s.Bring());
  // Out of view to the left of the truck mark the bin would refuse; here it is right of it.
  s.TapBin();
  EXPECT_TRUE(Item_Garbage::ST_lockClick());
  EXPECT_FALSE(s.bin_->GetComponent<Item_Garbage>()->clickZone->enabled());
  EXPECT_TRUE(s.bin_->GetComponent<Item_Garbage>()->playZone->enabled());
  int animation = 0;  // the bin's tap animation, 0.6 s
  for (; animation < 120 && MoveBG_Garbage::p_StopBG(); ++animation) s.engine_.Step(garbage_test::kFrame);
  EXPECT_FALSE(MoveBG_Garbage::p_StopBG());
  EXPECT_NEAR(static_cast<float>(animation) / 60.0f, 0.6f, 0.1f);
  EXPECT_EQ(MoveBG_Garbage::Speed(), Item_Garbage::kCreepSpeed);
  EXPECT_TRUE(Garbage_Car::ST_Box2D()->enabled());
  s.TapBin();  // a second tap is refused while locked
  EXPECT_TRUE(Item_Garbage::ST_lockClick());

  game::TriggerDompGarbage* arm = s.truck_->Arm();
  for (int i = 0; i < 900 && !arm->m_Stop; ++i) s.engine_.Step(garbage_test::kFrame);
  ASSERT_TRUE(arm->m_Stop);  // the bin left the lift zone
  EXPECT_TRUE(MoveBG_Garbage::p_StopBG());
  // The road answers its stop in this same frame: the truck, held at the
  // bin, must not switch the arm off for it.
  s.truck_->RoadIdle();
  const float stopX = s.truck_->transform()->position().x;

  int frames = 0;
  for (; frames < 120 && s.dustbin_->transform()->parent() != arm->transform(); ++frames)
    s.engine_.Step(garbage_test::kFrame);
  ASSERT_EQ(s.dustbin_->transform()->parent(), arm->transform()) << "the arm never picked the bin up";
  EXPECT_NEAR(static_cast<float>(frames) / 60.0f, 0.6f + 0.2f, 0.1f);  // "Lay_Rac", then 0.2 s
  EXPECT_TRUE(s.truck_->p_SkeletoneAnimation_Garbage->enabled());
  EXPECT_FALSE(s.bin_->GetComponent<Item_Garbage>()->shadow->activeSelf());
  EXPECT_FLOAT_EQ(s.truck_->transform()->position().x, stopX);  // the drive is paused

  s.Seconds(0.55f);
  EXPECT_FALSE(s.dustbin_->transform()->GetChild(0)->gameObject()->activeSelf());  // emptied
  s.Seconds(2.2f);  // 2.75 s after the pick-up: back on the ground, driving on
  EXPECT_EQ(s.dustbin_->transform()->parent(), s.bin_->transform());
  EXPECT_FALSE(MoveBG_Garbage::p_StopBG());
  EXPECT_FALSE(Garbage_Car::ST_Box2D()->enabled());
  EXPECT_TRUE(arm->m_Stop);
  EXPECT_TRUE(s.bin_->GetComponent<Item_Garbage>()->shadow->activeSelf());
  EXPECT_TRUE(s.bin_->GetComponent<Item_Garbage>()->p_Animator_ItemGarbage->enabled());
  s.Seconds(1.0f);
  EXPECT_FALSE(arm->m_Stop);
  EXPECT_FALSE(Item_Garbage::ST_lockClick());
  EXPECT_FALSE(game::MinigameGarbageTruck::Instance()->IsFinished());
  s.Seconds(1.0f);  // 4.75 s after the pick-up
  EXPECT_TRUE(game::MinigameGarbageTruck::Instance()->IsFinished());
  const game::GameData* record = game::GameManager::Instance()->GetData("GARBAGE_TRUCK");
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->IsPlayedCharacter(game::CHARACTER_ENUM::OLKA));
  // The Fade overlay covers the scene, then the storyboard scene loads.
  for (int i = 0; i < 180 && s.engine_.scenes().lastRequest() != game::GlobalDefine::PIMBLECAR_STB_FINAL; ++i)
    s.engine_.Step(garbage_test::kFrame);
  EXPECT_EQ(s.engine_.scenes().lastRequest(), game::GlobalDefine::PIMBLECAR_STB_FINAL);
}

TEST(minigames, GarbageTruckDriveReplacesAnEarlierOne) {
  garbage_test::GarbageScene s;
  ASSERT_NO_FATAL_FAILURE(s.Load());
  const float x0 = s.truck_->transform()->position().x;
  s.truck_->MoveCarGarbage(x0 + 1000.0f, 10.0f);
  s.Seconds(0.5f);
  s.truck_->MoveCarGarbage(x0 + 200.0f, 1.0f);
  s.Seconds(2.0f);
  EXPECT_FLOAT_EQ(s.truck_->transform()->position().x, x0 + 200.0f);
}

}  // namespace
