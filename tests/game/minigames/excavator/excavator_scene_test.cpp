/*
 * Plays the real excavator scene from start to hand-over, once for each of the three characters
 * that can be chosen. After the drive-in it taps the rocks one after another, waits for each
 * rescue to end, then checks the played record and the change to the decoration scene. Because
 * IsProcessing is true while the manager is busy, the test uses it both to wait and to confirm
 * that a tap was accepted.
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
#include "game/minigames/construction_food_jeep/excavator/minigame_excavator.h"
#include "game/minigames/construction_food_jeep/excavator/stone.h"
#include "tests/game/minigames/shipped_scene_rig.h"

namespace {

using game::CHARACTER_ENUM;

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kScene = "PimbleCar_MG_Excavator";

TEST(minigames, ExcavatorSceneFreesEveryTrappedCharacterAndHandsOverToTheDecoration) {
  for (const CHARACTER_ENUM character : {CHARACTER_ENUM::OLKA, CHARACTER_ENUM::DREK, CHARACTER_ENUM::TANSU}) {
    const std::string name(engine::EnumName(character));
    SCOPED_TRACE(name);
    minigame_scene_test::ShippedSceneRig s;
    ASSERT_NO_FATAL_FAILURE(s.Start(game::CAR_TYPE::EXCAVATOR, character, kScene, 30));
    engine::Engine& engine = s.engine_;
    game::GameManager* manager = game::GameManager::Instance();
    game::MinigameExcavator* minigame = game::MinigameExcavator::Instance();
    ASSERT_NE(minigame, nullptr);
    EXPECT_NEAR(minigame->p_zoomInOrthSize, 375.0f, 0.01f);
    // At most 5 s for the drive-in. The loop also ends when the time runs out, which is why the
    // flag is checked again afterwards.
    for (int i = 0; i < 300 && minigame->IsProcessing; ++i) engine.Step(kFrame);
    ASSERT_FALSE(minigame->IsProcessing);

    for (const auto& stone : minigame->p_stones) {
      ASSERT_TRUE(stone);
      EXPECT_TRUE(stone->p_character) << stone->p_stoneId;  // one trapped character per rock
      engine::InputSystem::current()->TapWorld(stone->transform()->position());
      engine.Step(kFrame);
      EXPECT_TRUE(minigame->IsProcessing) << stone->p_stoneId;
      // At most 20 s for one rescue. The next rock may be tapped only after this, since taps are
      // ignored while the manager is busy.
      for (int i = 0; i < 1200 && minigame->IsProcessing; ++i) engine.Step(kFrame);
      EXPECT_TRUE(stone->IsFinish) << stone->p_stoneId;
    }
    // Holds only once the last rock is cleared, so it has to follow the whole loop.
    ASSERT_TRUE(minigame->IsFinished());
    const game::GameData* record = manager->GetData("EXCAVATOR");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsPlayedCharacter(character));

    s.ExpectHandOverWithoutErrors(game::GlobalDefine::PIMBLECAR_SCENE_DECOR, 900);
  }
}

}  // namespace
