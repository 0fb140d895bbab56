/*
 * Plays the shipped ambulance scene from start to finish with the scripted player, once for each
 * of three characters. After the win it checks the traces left in the road, the manager and the
 * saved record, then steps on until the decoration scene is requested and looks through the log
 * for errors.
 */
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
#include "game/minigames/road_rescue/ambulance/game_manager_ambulance.h"
#include "game/minigames/road_rescue/two_tile_road/move_bg_ambulance.h"
#include "tests/game/minigames/ambulance/ambulance_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using ambulance_test::FindByName;
using ambulance_test::kFrame;
using game::CHARACTER_ENUM;

TEST(minigames, AmbulanceScenePlayedAsAChildWouldHandsOverToTheDecoration) {
  for (const CHARACTER_ENUM character :
       {CHARACTER_ENUM::OLKA, CHARACTER_ENUM::TANSU, CHARACTER_ENUM::DREK}) {
    const std::string name(engine::EnumName(character));
    SCOPED_TRACE(name);
    // A new data folder for each character keeps one run's record from satisfying the check in the
    // next.
    testing_support::TempFolder data;
    engine::Engine engine({PIMBLE_CONTENT_DIR, data.path(), 1});
    engine::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(ambulance_test::LoadAmbulanceScene(engine, character));
    std::ostringstream out;
    app::ScriptedPlayer player(engine, out);
    // ASSERT, because the checks below only make sense on a won game.
    ASSERT_TRUE(app::PlayAmbulance(player));
    RecordProperty("play_frames_" + name, player.framesStepped());
    // Won on the road block: every stage before it was played.
    ASSERT_NE(game::MoveBG_Ambulance::ST_Instance(), nullptr);
    EXPECT_GE(game::MoveBG_Ambulance::ST_Instance()->p_IsItem, 3);
    // One of the two vehicles has been counted off; the second wins without changing the counter.
    EXPECT_EQ(game::GameManagerAmbulance::ST_CountOtherCar(), 1);
    EXPECT_FALSE(FindByName(engine, "Olka")->activeSelf());

    game::GameManager* manager = game::GameManager::Instance();
    const game::GameData* record = manager->GetData("AMBULANCE");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsPlayedCharacter(character));
    engine::GameObject* storyboard = FindByName(engine, "STB_Final_" + name);
    ASSERT_NE(storyboard, nullptr);
    EXPECT_TRUE(storyboard->activeInHierarchy());

    const std::string_view decor = game::GlobalDefine::PIMBLECAR_SCENE_DECOR;
    // Waits at most 900 frames, 15 s at 60 a second, and stops as soon as the request appears. The
    // expectation after it reports a wait that ran out.
    for (int i = 0; i < 900 && engine.scenes().lastRequest() != decor; ++i) engine.Step(kFrame);
    EXPECT_EQ(engine.scenes().lastRequest(), decor);
    for (const auto& entry : log.records()) {
      EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
    }
  }
}

}  // namespace
