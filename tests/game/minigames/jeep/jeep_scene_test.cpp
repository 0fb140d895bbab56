/*
 * Plays the jeep's scene from the shipped content with a held press. One test drives each playable
 * character from the start to the finish and follows the hand-over through the closing storyboard
 * to the request for the decoration scene. The other stands the jeep in the pit and shows that it
 * gets out with the boost and stays there without it. Both step the engine themselves under a
 * frame limit, so a jeep that never arrives ends the loop instead of hanging the run.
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
#include "tests/game/minigames/minigame_scene_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::CAR_TYPE;
using game::CHARACTER_ENUM;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kHeldFramesAllowed = 20 * 60;  // twenty seconds of holding

using minigame_scene_test::FindByName;

/// The engine on the shipped content with the jeep's scene loaded and
/// uncovered for the character.
void LoadJeepScene(engine::Engine& engine, CHARACTER_ENUM character) {
  // A fatal assertion leaves only the function it stands in. It is therefore wrapped here and
  // again by the callers, or a test would go on with a scene that failed to load.
  ASSERT_NO_FATAL_FAILURE(minigame_scene_test::StartMinigameScene(
      engine, CAR_TYPE::JEEP, character, game::GlobalDefine::PIMBLECAR_MINIGAME_JEEP));
  ASSERT_NE(game::MinigameJeep::Instance(), nullptr);
}

TEST(minigames, JeepSceneHeldPressDrivesToTheFinishAndHandsOverToTheDecoration) {
  // The jeep's playable characters; each has a closing storyboard.
  for (const CHARACTER_ENUM character :
       {CHARACTER_ENUM::NUVIK, CHARACTER_ENUM::MIREL, CHARACTER_ENUM::TANSU}) {
    const std::string name(engine::EnumName(character));
    SCOPED_TRACE(name);
    // Each character starts on an empty data folder, so a play or a watched storyboard saved by
    // one run cannot satisfy the checks of the next. The folder is declared before the engine and
    // so outlives it.
    testing_support::TempFolder data;
    engine::Engine engine({PIMBLE_CONTENT_DIR, data.path(), 1});
    engine::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(LoadJeepScene(engine, character));
    game::GameManager* manager = game::GameManager::Instance();

    engine::GameObject* jeep = FindByName(engine, "JeepBody");
    engine::GameObject* finish = FindByName(engine, "PositionLoadScence");
    ASSERT_NE(jeep, nullptr);
    ASSERT_NE(finish, nullptr);
    auto* control = jeep->GetComponent<game::JeepCarControl>();
    ASSERT_NE(control, nullptr);
    const float finishX = finish->transform()->position().x;

    engine::InputSystem::current()->Press({400, 300});
    int frames = 0;
    // The press is sent once and never released, so the loop only steps time. It stops at the
    // finish or after 1200 frames, and the assertion below tells the two apart.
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
    EXPECT_TRUE(game::GameManager::IsWatched_STB("STB_Final_JEEP_" + name));
    const engine::Vector3 camera = FindByName(engine, "Main Camera")->transform()->position();
    EXPECT_EQ(camera.x, 0.0f);
    EXPECT_EQ(camera.y, 0.0f);

    const std::string_view decor = game::GlobalDefine::PIMBLECAR_SCENE_DECOR;
    // Allows the storyboard up to 600 frames (10 s) and stops at the first request for the
    // decoration. The check is repeated after the loop because running out of frames also ends it.
    for (int i = 0; i < 600 && engine.scenes().lastRequest() != decor; ++i) engine.Step(kFrame);
    EXPECT_EQ(engine.scenes().lastRequest(), decor);
    for (const auto& record_ : log.records()) {
      EXPECT_NE(record_.level, engine::LogLevel::Error) << record_.message;
    }
  }
}

TEST(minigames, JeepSceneStuckInThePitGetsOutOnlyWithTheBoost) {
  struct Case {
    const char* label;
    bool boost;  ///< false: the two-press rule, which a held press never meets
    bool out;
  };
  for (const Case& c : {Case{"boosted", true, true}, Case{"never boosted", false, false}}) {
    SCOPED_TRACE(c.label);
    testing_support::TempFolder data;
    engine::Engine engine({PIMBLE_CONTENT_DIR, data.path(), 1});
    ASSERT_NO_FATAL_FAILURE(LoadJeepScene(engine, CHARACTER_ENUM::NUVIK));
    engine::GameObject* jeep = FindByName(engine, "JeepBody");
    engine::GameObject* pit = FindByName(engine, "mire2");  // the first patch lies in the pit
    ASSERT_NE(jeep, nullptr);
    ASSERT_NE(pit, nullptr);
    auto* control = jeep->GetComponent<game::JeepCarControl>();
    control->p_Way1 = !c.boost;
    // Stand the jeep still in the pit: the start's ground lies at y -400,
    // the patch 10 above the pit's floor.
    const engine::Vector3 start = jeep->transform()->position();
    const engine::Vector3 to = pit->transform()->position();
    // The patch's y less 10 is the pit's floor, and adding 400 gives the floor's height relative
    // to the start's ground at -400. A patch at -600 would mean a floor at -610 and a shift of
    // -210.
    const engine::Vector3 shift{to.x - start.x, to.y - 10.0f + 400.0f, 0.0f};
    // The body and both wheels move by the same shift. Moving the body alone would stretch the
    // wheel joints, and the solver would pull the parts together with a jolt.
    for (const char* name : {"JeepBody", "WheelBack", "WheelFront"}) {
      engine::Transform* body = FindByName(engine, name)->transform();
      body->set_position(body->position() + shift);
    }
    // One second without a press lets the jeep come to rest, so pitX is where it settled and not
    // where it was dropped.
    engine.StepFrames(60, kFrame);
    const float pitX = jeep->transform()->position().x;

    engine::InputSystem::current()->Press({400, 300});
    for (int i = 0; i < kHeldFramesAllowed && !control->IsFinished(); ++i) engine.Step(kFrame);
    EXPECT_EQ(control->IsFinished(), c.out);
    if (!c.out) {
      // The jeep may rock to and fro while the wheels push, so the check allows 500 units of way
      // and does not ask for a standstill.
      EXPECT_LT(jeep->transform()->position().x, pitX + 500.0f);  // still in the pit
    }
  }
}

}  // namespace
