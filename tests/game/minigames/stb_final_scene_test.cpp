/*
 * Plays the final scene for several vehicle and character pairs and checks which animations run,
 * in what order, and that the road leads on to the decoration scene. Each Case goes through
 * PlayFinalScene, which builds a fresh engine, puts the pair into the shared GameManager and then
 * loads the scene. It steps the engine and looks up the active storyboard through Playing until
 * the decoration is requested. A pair with an empty list must show no animation and still arrive
 * there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_component.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "game/journey/stb_data.h"
#include "game/journey/stb_final.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::CAR_TYPE;
using game::CHARACTER_ENUM;

constexpr float kStep = 0.02f;

/// The active closing storyboards of the scene.
std::vector<game::STB_Data*> Playing(engine::Engine& e) {
  std::vector<game::STB_Data*> out;
  for (engine::GameObject* go : e.world().AllObjects()) {
    if (!go->activeInHierarchy()) continue;
    if (auto* data = go->GetComponent<game::STB_Data>()) out.push_back(data);
  }
  return out;
}

struct Case {
  CAR_TYPE car;
  CHARACTER_ENUM character;
  std::vector<std::string> animations;  // empty: no storyboard for the pair
};

void PlayFinalScene(const Case& c) {
  const std::string pair =
      std::string(engine::EnumName(c.car)) + "_" + std::string(engine::EnumName(c.character));
  SCOPED_TRACE(pair);
  // Capture starts before the engine exists, so messages logged while it starts up count towards
  // the zero errors and warnings checked at the end.
  engine::LogCapture log;
  testing_support::TempFolder content;
  testing_support::TempFolder data;
  // The engine runs on a throwaway copy of the content, so the stub scene written below never
  // reaches the source folder.
  std::filesystem::copy(PIMBLE_CONTENT_DIR, content.path(), std::filesystem::copy_options::recursive);
  // The road goes on to the decoration, whose scene may not be written yet.
  const auto decorFile = content.path() / "scenes" / "PimbleCar_DecorCar.json";
  if (!std::filesystem::exists(decorFile)) std::ofstream(decorFile) << R"({"objects": []})";
  engine::Engine e(engine::EngineOptions{content.path(), data.path(), 1});
  // The pair must be set before the scene loads, because the choice of storyboard depends on it.
  game::GameManager::Instance()->CarType = c.car;
  game::GameManager::Instance()->CharacterName = c.character;
  e.scenes().LoadScene(game::GlobalDefine::PIMBLECAR_STB_FINAL);

  const std::string decor(game::GlobalDefine::PIMBLECAR_SCENE_DECOR);
  std::vector<std::string> played;
  game::STB_Final* final = nullptr;
  // At 0.02 s a step this allows about 500 steps; a scene that never asks for the decoration fails
  // the lastRequest check instead of hanging.
  for (float t = 0; t < 10.0f && e.scenes().lastRequest() != decor; t += kStep) {
    e.Step(kStep);
    if (e.scenes().activeSceneName() != game::GlobalDefine::PIMBLECAR_STB_FINAL) continue;
    const auto playing = Playing(e);
    ASSERT_LE(playing.size(), 1u);
    if (playing.empty()) continue;
    EXPECT_EQ(playing.front()->p_carType, c.car);
    EXPECT_EQ(playing.front()->p_character, c.character);
    final = playing.front()->gameObject()->GetComponent<game::STB_Final>();
    auto entry = playing.front()->p_skeAnim->state()->GetCurrent(0);
    // One entry lasts many steps, so a name is stored only when it differs from the last one:
    // Final, Final, Wave becomes two names. An animation restarted under the same name would not
    // show.
    if (entry && (played.empty() || played.back() != entry->animationName()))
      played.push_back(entry->animationName());
  }
  EXPECT_EQ(played, c.animations);
  EXPECT_EQ(e.scenes().lastRequest(), decor);
  if (!c.animations.empty()) {
    ASSERT_NE(final, nullptr);
    EXPECT_TRUE(final->IsEnded());
    // The watched key joins the enum names, for example STB_Final_CRANE_MIREL.
    EXPECT_TRUE(game::GameManager::IsWatched_STB("STB_Final_" + pair));
  }
  // The fade ends in the decoration scene.
  for (float t = 0; t < 5.0f && e.scenes().activeSceneName() != decor; t += kStep) e.Step(kStep);
  EXPECT_EQ(e.scenes().activeSceneName(), decor);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST(minigames, FinalScenePlaysTheStoryboardOfTheVehicleAndCharacterThenFadesToTheDecoration) {
  const std::vector<Case> cases = {
      // Closing animations the storyboard data knows by name.
      {CAR_TYPE::CRANE, CHARACTER_ENUM::MIREL, {"STB_Crane_Final", "STB_Final_Wave"}},
      {CAR_TYPE::EXCAVATOR, CHARACTER_ENUM::DREK, {"STB_Excavator_3_Final", "STB_Final_Wave"}},
      // The garbage truck's play always ends here.
      {CAR_TYPE::GARBAGE_TRUCK, CHARACTER_ENUM::NUVIK, {"STB_GARBAGE_TRUCK_NUVIK_Final", "STB_Final_Wave"}},
      {CAR_TYPE::GARBAGE_TRUCK, CHARACTER_ENUM::TANSU, {"STB_GARBAGE_TRUCK_TANSU_Final", "STB_Final_Wave"}},
      {CAR_TYPE::POLICE_CAR, CHARACTER_ENUM::MIREL, {"STB_POLICE_CAR_MIREL_Final", "STB_Final_Wave"}},
      // A character the menu never plays the vehicle with: no storyboard,
      // straight on to the decoration.
      {CAR_TYPE::CRANE, CHARACTER_ENUM::OLKA, {}},
  };
  for (const Case& c : cases) PlayFinalScene(c);
}

}  // namespace
