/*
 * Plays the tank minigame in its real scene from start to finish, once for each of three
 * characters. The test waits for the tank to drive in, checks that the character rides on it, and
 * then taps black balloons until the manager reports the end. It finishes by checking the played
 * record and the change to the decoration scene.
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
#include "game/minigames/road_rescue/tank/bots_tank.h"
#include "game/minigames/road_rescue/tank/minigame_tank_manager.h"
#include "tests/game/minigames/minigame_scene_support.h"
#include "tests/game/minigames/shipped_scene_rig.h"

namespace {

using game::CHARACTER_ENUM;

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kScene = "PimbleCar_MG_Tank";

using minigame_scene_test::FindByName;

// The balloon of a black bot still hanging, or null.
engine::GameObject* BlackBalloon(engine::Engine& engine) {
  // Names are tried in order, and a bot that is missing or has lost its balloon is passed over, so
  // repeated calls move on to the next target.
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
    // A new rig for each character, so that no progress or scene state carries over from the
    // previous run.
    minigame_scene_test::ShippedSceneRig s;
    ASSERT_NO_FATAL_FAILURE(s.Start(game::CAR_TYPE::TANK, character, kScene, 30));
    engine::Engine& engine = s.engine_;
    game::GameManager* manager = game::GameManager::Instance();
    game::MinigameTankManager* minigame = game::MinigameTankManager::Instance();
    ASSERT_NE(minigame, nullptr);

    // The street stands still while the tank drives in; the character rides on it.
    engine::GameObject* tank = FindByName(engine, "Tank");
    engine::GameObject* stop = FindByName(engine, "MoveInBgPos");
    ASSERT_NE(tank, nullptr);
    ASSERT_NE(stop, nullptr);
    // Four seconds, enough for the drive to the stop. Shooting begins after it, when the tank no
    // longer moves.
    engine.StepFrames(240, kFrame);
    EXPECT_LT(engine::Vector3::Distance(tank->transform()->position(), stop->transform()->position()), 1.0f);
    engine::GameObject* rider = FindByName(engine, "Pimble_" + name);
    ASSERT_NE(rider, nullptr);
    EXPECT_TRUE(rider->activeInHierarchy());
    EXPECT_TRUE(rider->transform()->IsChildOf(tank->transform()));

    int taps = 0;
    // The tap count grows even when no balloon is found, so the loop ends after 40 rounds at the
    // latest and the assertion below reports it.
    while (!minigame->IsFinished() && taps < 40) {
      engine::GameObject* balloon = BlackBalloon(engine);
      if (balloon != nullptr) engine::InputSystem::current()->TapWorld(balloon->transform()->position());
      ++taps;
      // 0.75 s for the shell to leave and reach its balloon before the next target is looked up.
      engine.StepFrames(45, kFrame);
    }
    ASSERT_TRUE(minigame->IsFinished()) << taps << " taps";
    // Shells may cross coloured bots on their way, and these must come through unhurt.
    for (const auto& bot : minigame->Bots()) {
      if (bot->p_botColor != game::BOT_COLOR::BLACK) {
        EXPECT_FALSE(bot->p_onHit || bot->p_onGround);
      }
    }
    const game::GameData* record = manager->GetData("TANK");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsPlayedCharacter(character));

    s.ExpectHandOverWithoutErrors(game::GlobalDefine::PIMBLECAR_SCENE_DECOR, 900);
  }
}

}  // namespace
