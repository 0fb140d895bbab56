/*
 * Plays the food truck's real scene through for three characters, using only taps on the icons.
 * Each round waits for the icons to open, finds the one with the front customer's wish and taps
 * it. After the third serve it expects the change to the decoration scene and the played and
 * watched records of that character.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/reflect/enum_info.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "game/minigames/construction_food_jeep/food_truck/character_food.h"
#include "game/minigames/construction_food_jeep/food_truck/food.h"
#include "game/minigames/construction_food_jeep/food_truck/minigame_food_truck.h"
#include "game/minigames/construction_food_jeep/icon/touching_icon.h"
#include "tests/game/minigames/shipped_scene_rig.h"

namespace {

using game::CHARACTER_ENUM;

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kScene = "PimbleCar_MG_FoodTruck";

// The icon holding the front customer's wish at full size, or null.
game::TouchingIcon* IconOfWish(const game::MinigameFoodTruck& truck) {
  // An item whose scale is not exactly one is passed over, so an icon still growing back does not
  // count as ready. Null also covers an empty queue and a front customer without a wish.
  const game::CharacterFood* front = truck.GetTopOfQueue();
  if (front == nullptr || !front->FoodObject) return nullptr;
  for (const auto& icon : truck.p_PositionIcons) {
    engine::GameObject* item = icon ? icon->IconObject() : nullptr;
    const game::Food* food = item != nullptr ? item->GetComponent<game::Food>() : nullptr;
    if (food != nullptr && food->p_type == front->FoodObject->p_type && item->activeInHierarchy() &&
        item->transform()->localScale() == engine::Vector3::One())
      return icon.get();
  }
  return nullptr;
}

TEST(minigames, FoodTruckSceneServesEveryCustomerAndHandsOverToTheDecoration) {
  for (const CHARACTER_ENUM character :
       {CHARACTER_ENUM::MIREL, CHARACTER_ENUM::DREK, CHARACTER_ENUM::NUVIK}) {
    const std::string name(engine::EnumName(character));
    SCOPED_TRACE(name);
    minigame_scene_test::ShippedSceneRig s;
    // An ASSERT inside Start leaves only Start itself; the wrapper makes a failure there end this
    // test too.
    ASSERT_NO_FATAL_FAILURE(s.Start(game::CAR_TYPE::FOOD_TRUCK, character, kScene, 30));
    engine::Engine& engine = s.engine_;
    game::GameManager* manager = game::GameManager::Instance();
    game::MinigameFoodTruck* truck = game::MinigameFoodTruck::Instance();
    ASSERT_NE(truck, nullptr);
    ASSERT_EQ(truck->m_queue.size(), 3u);

    for (int served = 0; served < 3; ++served) {
      SCOPED_TRACE(served);
      // At most 900 frames of 1/60 s, that is 15 s, per customer; the assert below catches a wait
      // that ran out.
      for (int i = 0; i < 900 && truck->IsProcessing(); ++i) engine.Step(kFrame);
      ASSERT_FALSE(truck->IsProcessing());
      game::TouchingIcon* icon = IconOfWish(*truck);
      ASSERT_NE(icon, nullptr);
      engine::InputSystem::current()->TapWorld(icon->transform()->position());
      engine.Step(kFrame);
      EXPECT_TRUE(truck->IsProcessing());
      // The customer leaves the queue within the one frame after the tap, so the sizes run 2, 1,
      // 0.
      EXPECT_EQ(truck->m_queue.size(), static_cast<std::size_t>(2 - served));
    }
    s.ExpectHandOverWithoutErrors(game::GlobalDefine::PIMBLECAR_SCENE_DECOR, 3000);
    EXPECT_TRUE(truck->IsFinished());
    const game::GameData* record = manager->GetData("FOOD_TRUCK");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsPlayedCharacter(character));
    EXPECT_TRUE(game::GameManager::IsWatched_STB("STB_Final_FOOD_TRUCK_" + name));
  }
}

}  // namespace
