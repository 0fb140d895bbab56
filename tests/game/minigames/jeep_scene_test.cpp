/*
 * Plays the jeep minigame from its loaded scene to the request for the decoration scene, once for
 * each of three characters. Every round starts a new engine, sets the car and character in the
 * game manager, loads the scene and holds a press until the jeep reports that it has finished. It
 * then checks the play record, the closing storyboard and the camera, and steps on until the
 * decoration is asked for. The car and character are set before the load, and the record and
 * storyboard checked later are the ones of that pair.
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
#include "game/minigames/construction_food_jeep/jeep/jeep_car_control.h"
#include "game/minigames/construction_food_jeep/jeep/minigame_jeep.h"
#include "game/presentation/scene_transition_manager.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::CAR_TYPE;
using game::CHARACTER_ENUM;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kHeldFramesAllowed = 20 * 60;  // twenty seconds of holding

engine::GameObject* FindByName(engine::Engine& engine, const std::string& name) {
  for (engine::GameObject* go : engine.world().AllObjects()) {
    // An object already marked for destruction can still be in the list, so it is passed over in
    // favour of a live one with the same name.
    if (go->name() == name && !go->pendingDestroy()) return go;
  }
  return nullptr;
}

TEST(minigames, JeepSceneHeldPressDrivesToTheFinishAndHandsOverToTheDecoration) {
  // The jeep's playable characters; each has a closing storyboard.
  for (const CHARACTER_ENUM character :
       {CHARACTER_ENUM::NUVIK, CHARACTER_ENUM::MIREL, CHARACTER_ENUM::DREK}) {
    const std::string name(engine::EnumName(character));
    SCOPED_TRACE(name);
    // Declared before the engine, so it is destroyed after it and the data path outlives its user.
    testing_support::TempFolder data;
    engine::Engine engine({PIMBLE_CONTENT_DIR, data.path(), 1});
    engine::LogCapture log;
    ASSERT_NE(game::CSceneTransitionManager::Instance(), nullptr);
    engine.StepFrames(90, kFrame);  // the opening curtain
    game::GameManager* manager = game::GameManager::Instance();
    manager->CarType = CAR_TYPE::JEEP;
    manager->RandomCharacter({character}, false);  // as the menu starts a play
    engine.scenes().LoadScene(game::GlobalDefine::PIMBLECAR_MINIGAME_JEEP);
    engine.StepFrames(30, kFrame);
    ASSERT_EQ(engine.scenes().activeSceneName(), game::GlobalDefine::PIMBLECAR_MINIGAME_JEEP);
    ASSERT_NE(game::MinigameJeep::Instance(), nullptr);

    engine::GameObject* jeep = FindByName(engine, "JeepBody");
    engine::GameObject* finish = FindByName(engine, "PositionLoadScence");
    ASSERT_NE(jeep, nullptr);
    ASSERT_NE(finish, nullptr);
    auto* control = jeep->GetComponent<game::JeepCarControl>();
    ASSERT_NE(control, nullptr);
    const float finishX = finish->transform()->position().x;

    engine::InputSystem::current()->Press({400, 300});
    int frames = 0;
    // The press is not released; the cap of 1200 frames ends the loop if the jeep gets stuck, and
    // the assertion below then reports where.
    while (!control->IsFinished() && frames < kHeldFramesAllowed) {
      engine.Step(kFrame);
      ++frames;
    }
    ASSERT_TRUE(control->IsFinished())
        << "jeep at x " << jeep->transform()->position().x << " of " << finishX;
    RecordProperty("held_frames_" + name, frames);

    const game::GameData* record = manager->GetData("JEEP");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsPlayedCharacter(character));
    EXPECT_TRUE(record->IsPlayedMode(manager->GetMinigameKey(engine::EnumName(manager->GameMode))));
    engine::GameObject* storyboard = FindByName(engine, "STB_Final_" + name);
    ASSERT_NE(storyboard, nullptr);
    EXPECT_TRUE(storyboard->activeInHierarchy());
    EXPECT_FALSE(jeep->activeInHierarchy());  // the minigame is hidden while it plays
    // The watched key includes the car, as in STB_Final_JEEP_NUVIK, while the scene object is
    // named STB_Final_NUVIK.
    EXPECT_TRUE(game::GameManager::IsWatched_STB("STB_Final_JEEP_" + name));
    const engine::Vector3 camera = FindByName(engine, "Main Camera")->transform()->position();
    EXPECT_EQ(camera.x, 0.0f);
    EXPECT_EQ(camera.y, 0.0f);

    const std::string_view decor = game::GlobalDefine::PIMBLECAR_SCENE_DECOR;
    // Waits at most ten seconds (600 frames) and stops at the first frame that has asked for the
    // decoration.
    for (int i = 0; i < 600 && engine.scenes().lastRequest() != decor; ++i) engine.Step(kFrame);
    EXPECT_EQ(engine.scenes().lastRequest(), decor);
    for (const auto& record_ : log.records()) {
      EXPECT_NE(record_.level, engine::LogLevel::Error) << record_.message;
    }
  }
}

}  // namespace
