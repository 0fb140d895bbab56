/*
 * Plays the real mixer scene from the content folder through input alone, once for each of the
 * three characters, until the decoration scene is requested. Each round has its own engine and
 * save folder, chooses the character, saves, opens the scene and then lets a loop act on whichever
 * icon is ready. Afterwards it checks the storyboard flag, the play record and the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "game/minigames/construction_food_jeep/agitator/minigame_agitator.h"
#include "game/minigames/construction_food_jeep/icon/touching_icon.h"
#include "tests/game/minigames/minigame_scene_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::CAR_TYPE;
using game::CHARACTER_ENUM;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesAllowed = 60 * 60;  // a minute of play

using minigame_scene_test::FindByName;

// What a child would tap: an icon whose material has grown in, unmarked.
bool ReadyToTap(const game::TouchingIcon& icon) {
  const engine::GameObject* item = icon.IconObject();
  return icon.gameObject()->activeInHierarchy() && !icon.ShowingSymbol() && item != nullptr &&
         item->activeInHierarchy() && item->transform()->localScale() == engine::Vector3::One();
}

TEST(minigames, MixerSceneIsPlayedByTapsAndDropsToTheDecorationForEachCharacter) {
  for (const CHARACTER_ENUM character :
       {CHARACTER_ENUM::OLKA, CHARACTER_ENUM::MIREL, CHARACTER_ENUM::NUVIK}) {
    const std::string name(engine::EnumName(character));
    SCOPED_TRACE(name);
    testing_support::TempFolder data;
    engine::Engine engine({PIMBLE_CONTENT_DIR, data.path(), 1});
    engine::LogCapture log;
    // A fatal failure inside a helper only leaves the helper; the macro makes it end the test too,
    // before a half-opened scene is used.
    ASSERT_NO_FATAL_FAILURE(minigame_scene_test::ChooseForPlay(engine, CAR_TYPE::AGITATOR_TRUCK, character));
    game::GameManager* manager = game::GameManager::Instance();
    manager->SaveGame();  // as the puzzle records it
    ASSERT_NO_FATAL_FAILURE(
        minigame_scene_test::OpenScene(engine, game::GlobalDefine::PIMBLECAR_MINIGAME_AGITATOR, 60));
    game::MinigameAgitator* mixer = game::MinigameAgitator::Instance();
    ASSERT_NE(mixer, nullptr);
    engine::GameObject* box = FindByName(engine, "DropBox");
    ASSERT_NE(box, nullptr);

    engine::InputSystem& input = *engine::InputSystem::current();
    const std::string_view decor = game::GlobalDefine::PIMBLECAR_SCENE_DECOR;
    bool dropped = false;
    int frames = 0;
    for (; frames < kFramesAllowed && engine.scenes().lastRequest() != decor; ++frames) {
      // Takes the first ready icon without knowing whether its material is right. A wrong one gets
      // marked, which makes ReadyToTap pass over it, so the loop moves on to the others.
      for (const engine::Ref<game::TouchingIcon>& icon : mixer->p_icons) {
        if (!icon || !ReadyToTap(*icon)) continue;
        const engine::Vector3 at = icon->transform()->position();
        // The first move is a drag into the box, so both ways of playing are covered. It takes 20
        // frames, and the 60 stepped here let its outcome settle before the next tap.
        if (!dropped) {
          input.DragWorld(at, box->transform()->position(), 20);
          engine.StepFrames(60, kFrame);
          dropped = true;
        } else {
          input.TapWorld(at);
        }
        // One action per pass, because it may change which icons are ready.
        break;
      }
      engine.Step(kFrame);
    }
    EXPECT_EQ(engine.scenes().lastRequest(), decor);
    // Counts passes of the loop; the 60 frames stepped for the drag are not included.
    RecordProperty("frames_" + name, frames);
    EXPECT_EQ(game::GameManager::IsWatched_STB("STB_Final_AGITATOR_TRUCK_" + name),
              character == CHARACTER_ENUM::MIREL);
    const game::GameData* record = manager->GetData("AGITATOR_TRUCK");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsPlayedCharacter(character));
    for (const auto& entry : log.records()) {
      EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
    }
  }
}

}  // namespace
