#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/reflect/enum_info.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "game/minigames/road_rescue/tank/bots_tank.h"
#include "game/minigames/road_rescue/tank/minigame_tank_manager.h"
#include "tests/game/minigames/minigame_scene_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::CHARACTER_ENUM;

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kScene = "PimbleCar_MG_Tank";

using minigame_scene_test::FindByName;

// The balloon of a black bot still hanging, or null.
engine::GameObject* BlackBalloon(engine::Engine& engine) {
  for (int i = 1; i <= 4; ++i) {
    engine::GameObject* bot = FindByName(engine, "BotBlack_" + std::to_string(i));
    engine::Transform* balloon = bot != nullptr ? bot->transform()->Find("Balloon") : nullptr;
    if (balloon != nullptr && balloon->gameObject()->activeInHierarchy()) return balloon->gameObject();
  }
  return nullptr;
}

TEST(minigames, TankSceneShootsDownTheBlackBotsAndHandsOverToTheDecoration) {
  for (const CHARACTER_ENUM character : {CHARACTER_ENUM::OLKA, CHARACTER_ENUM::DREK, CHARACTER_ENUM::NUVIK}) {
    const std::string name(engine::EnumName(character));
    SCOPED_TRACE(name);
    testing_support::TempFolder data;
    engine::Engine engine({PIMBLE_CONTENT_DIR, data.path(), 1});
    engine::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(
        minigame_scene_test::StartMinigameScene(engine, game::CAR_TYPE::TANK, character, kScene));
    game::GameManager* manager = game::GameManager::Instance();
    game::MinigameTankManager* minigame = game::MinigameTankManager::Instance();
    ASSERT_NE(minigame, nullptr);

    // The street stands still while the tank drives in; the character rides on it.
    engine::GameObject* tank = FindByName(engine, "Tank");
    engine::GameObject* stop = FindByName(engine, "MoveInBgPos");
    ASSERT_NE(tank, nullptr);
    ASSERT_NE(stop, nullptr);
    engine.StepFrames(240, kFrame);
    EXPECT_LT(engine::Vector3::Distance(tank->transform()->position(), stop->transform()->position()), 1.0f);
    engine::GameObject* rider = FindByName(engine, "Pimble_" + name);
    ASSERT_NE(rider, nullptr);
    EXPECT_TRUE(rider->activeInHierarchy());
    EXPECT_TRUE(rider->transform()->IsChildOf(tank->transform()));

    int taps = 0;
    while (!minigame->IsFinished() && taps < 40) {
      engine::GameObject* balloon = BlackBalloon(engine);
      if (balloon != nullptr) engine::InputSystem::current()->TapWorld(balloon->transform()->position());
      ++taps;
      engine.StepFrames(45, kFrame);
    }
    ASSERT_TRUE(minigame->IsFinished()) << taps << " taps";
    for (const auto& bot : minigame->Bots()) {
      if (bot->p_botColor != game::BOT_COLOR::BLACK) {
        EXPECT_FALSE(bot->p_onHit || bot->p_onGround);
      }
    }
    const game::GameData* record = manager->GetData("TANK");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsPlayedCharacter(character));

    const std::string_view decor = game::GlobalDefine::PIMBLECAR_SCENE_DECOR;
    for (int i = 0; i < 900 && engine.scenes().lastRequest() != decor; ++i) engine.Step(kFrame);
    EXPECT_EQ(engine.scenes().lastRequest(), decor);
    for (const auto& entry : log.records()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
  }
}

}  // namespace
