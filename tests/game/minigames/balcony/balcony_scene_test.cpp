// The shipped fire-truck and police scenes, played by the scripted
// player's taps from the scene's start to the decoration's request.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/minigame_players.h"
#include "app/scripted_player.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "tests/game/minigames/minigame_scene_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::CAR_TYPE;
using game::CHARACTER_ENUM;

// One simulated frame at 60 a second; the wait for the decoration counts in this unit.
constexpr float kFrame = 1.0f / 60.0f;

// One vehicle with one character; every pair listed at the end of the file becomes a test of its
// own.
struct Case {
  CAR_TYPE car;
  CHARACTER_ENUM character;
};

class BalconyScene : public testing::TestWithParam<Case> {};

TEST_P(BalconyScene, IsPlayedByTapsToTheDecorationWithNoErrorLogged) {
  const Case c = GetParam();
  const std::string name(engine::EnumName(c.character));
  // Declared before the engine, which receives its path, and so removed only after the engine is
  // gone. Each case therefore starts without an earlier case's records.
  testing_support::TempFolder data;
  engine::Engine engine({PIMBLE_CONTENT_DIR, data.path(), 1});
  engine::LogCapture log;
  // Vehicle and character are chosen before the scene is loaded, so the scene starts with the
  // choice already made.
  ASSERT_NO_FATAL_FAILURE(minigame_scene_test::ChooseForPlay(engine, c.car, c.character));
  game::GameManager* manager = game::GameManager::Instance();
  const std::string scene = app::MinigameScene(c.car);
  engine.scenes().LoadScene(scene);

  std::ostringstream out;
  app::ScriptedPlayer player(engine, out);
  // The player is looked up by vehicle and run to the end. A lost game stops the test here, since
  // the record and storyboard checks assume a win.
  ASSERT_TRUE(app::MinigamePlayerFor(c.car)(player)) << "won in " << player.framesStepped() << " frames";
  RecordProperty("frames_" + std::string(engine::EnumName(c.car)) + "_" + name, player.framesStepped());
  EXPECT_EQ(manager->CarType, c.car);
  // The record is stored under the vehicle's enum name, and the storyboard name below joins
  // vehicle and character in the same way.
  const game::GameData* record = manager->GetData(std::string(engine::EnumName(c.car)));
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->IsPlayedCharacter(c.character));
  EXPECT_TRUE(
      game::GameManager::IsWatched_STB("STB_Final_" + std::string(engine::EnumName(c.car)) + "_" + name));

  const std::string_view decor = game::GlobalDefine::PIMBLECAR_SCENE_DECOR;
  // Up to 900 frames, or 15 s, are allowed for the closing storyboard to hand over; the loop ends
  // early once the request is made.
  for (int i = 0; i < 900 && engine.scenes().lastRequest() != decor; ++i) engine.Step(kFrame);
  EXPECT_EQ(engine.scenes().lastRequest(), decor);
  // Checked last, so errors logged during play and during the hand-over both fail the test.
  for (const auto& entry : log.records()) {
    EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
  }
}

// Each scene with each character the menu can pick for its vehicle.
INSTANTIATE_TEST_SUITE_P(minigames, BalconyScene,
                         testing::Values(Case{CAR_TYPE::FIRE_TRUCK, CHARACTER_ENUM::MIREL},
                                         Case{CAR_TYPE::FIRE_TRUCK, CHARACTER_ENUM::TANSU},
                                         Case{CAR_TYPE::FIRE_TRUCK, CHARACTER_ENUM::NUVIK},
                                         Case{CAR_TYPE::POLICE_CAR, CHARACTER_ENUM::OLKA},
                                         Case{CAR_TYPE::POLICE_CAR, CHARACTER_ENUM::MIREL},
                                         Case{CAR_TYPE::POLICE_CAR, CHARACTER_ENUM::DREK}),
                         [](const testing::TestParamInfo<Case>& param) {
                           // Builds a readable suffix such as FIRE_TRUCK_MIREL. Test names must be
                           // unique and may not contain spaces or punctuation, hence the
                           // underscore between the two enum names.
                           return std::string(engine::EnumName(param.param.car)) + "_" +
                                  std::string(engine::EnumName(param.param.character));
                         });

}  // namespace
