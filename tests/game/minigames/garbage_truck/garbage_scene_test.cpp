/*
 * Plays the garbage truck scene from load to finish through the scripted player, once each for
 * three characters, with a new scene every time. The state the play leaves behind is read first,
 * and the hand-over to the decoration scene is checked last.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/minigame_players.h"
#include "app/scripted_player.h"
#include "game/minigames/road_rescue/garbage_truck/item_garbage.h"
#include "game/minigames/road_rescue/two_tile_road/move_bg_garbage.h"
#include "tests/game/minigames/garbage_truck/garbage_test_support.h"

namespace {

using game::CHARACTER_ENUM;

TEST(minigames, GarbageScenePlayedAsAChildWouldFadesToTheStoryboardAndTheDecoration) {
  for (const CHARACTER_ENUM character : {CHARACTER_ENUM::NUVIK, CHARACTER_ENUM::DREK, CHARACTER_ENUM::OLKA}) {
    const std::string name(engine::EnumName(character));
    SCOPED_TRACE(name);
    garbage_test::GarbageScene s;
    ASSERT_NO_FATAL_FAILURE(s.Load(character));
    std::ostringstream out;
    app::ScriptedPlayer player(s.engine_, out);
    // Everything below describes a finished play, so a player that gets stuck ends the test here.
    ASSERT_TRUE(app::PlayGarbageTruck(player));
    RecordProperty("play_frames_" + name, player.framesStepped());
    // Every bot was flung and both later groups came up.
    EXPECT_EQ(player.FindAllStartingWith("GarbageBot_").size(), 0u);
    // The counter reads 2 once the first three bots are flung and 3 after the next two, so 3 needs
    // both rounds.
    EXPECT_EQ(s.truck_->p_Item, 3);
    EXPECT_FALSE(game::MoveBG_Garbage::p_StopBG());  // the road moves on after the bin
    EXPECT_EQ(game::MoveBG_Garbage::Speed(), game::Item_Garbage::kCreepSpeed);
    const game::GameData* record = game::GameManager::Instance()->GetData("GARBAGE_TRUCK");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsPlayedCharacter(character));

    s.ExpectHandOverWithoutErrors(game::GlobalDefine::PIMBLECAR_SCENE_DECOR, 3000);
  }
}

}  // namespace
