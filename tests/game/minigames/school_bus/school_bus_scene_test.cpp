/*
 * Lets the scripted player play the whole school bus scene from start to hand-over, once for each
 * of three characters. Where the play ended, who boarded, the saved record and the closing
 * storyboard are checked before the wait for the decoration scene.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/minigame_players.h"
#include "app/scripted_player.h"
#include "game/minigames/road_rescue/school_bus/bots_color_school_bus.h"
#include "tests/game/minigames/school_bus/school_bus_test_support.h"

namespace {

using game::CHARACTER_ENUM;

TEST(minigames, SchoolBusScenePlayedAsAChildWouldHandsOverToTheDecoration) {
  for (const CHARACTER_ENUM character : {CHARACTER_ENUM::OLKA, CHARACTER_ENUM::TANSU, CHARACTER_ENUM::DREK}) {
    const std::string name(engine::EnumName(character));
    SCOPED_TRACE(name);
    // A new rig for each character gives each play its own save folder, so the record found below
    // comes from this play.
    school_bus_test::BusScene s;
    ASSERT_NO_FATAL_FAILURE(s.Load(character));
    std::ostringstream out;
    app::ScriptedPlayer player(s.engine_, out);
    ASSERT_TRUE(app::PlaySchoolBus(player));
    RecordProperty("play_frames_" + name, player.framesStepped());
    // Won on the road block: the third fling sent the passenger in by itself.
    EXPECT_EQ(s.road_->p_IsItem, 2);
    EXPECT_TRUE(s.Find("Passenger_1")->GetComponent<game::BotsColorSchoolBus>()->p_IsInCar);
    EXPECT_TRUE(s.Find("Passenger_2")->GetComponent<game::BotsColorSchoolBus>()->p_IsInCar);
    EXPECT_FALSE(s.Find("Runner_4")->activeSelf());
    const game::GameData* record = game::GameManager::Instance()->GetData("SCHOOL_BUS");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsPlayedCharacter(character));
    // The storyboard's name is built from the character's, so the wrong character's storyboard
    // does not satisfy the check.
    engine::GameObject* storyboard = s.Find("STB_Final_" + name);
    ASSERT_NE(storyboard, nullptr);
    EXPECT_TRUE(storyboard->activeInHierarchy());

    // Waits at most 900 frames, 15 s. The log has been captured since before the engine was built,
    // so an error during loading or play fails here too.
    s.ExpectHandOverWithoutErrors(game::GlobalDefine::PIMBLECAR_SCENE_DECOR, 900);
  }
}

}  // namespace
