/*
 * Plays the way from each vehicle's choice scene to the puzzle on a copy of the game's content.
 * PlayChoice sets vehicle and character on the GameManager, loads the matching scene, steps the
 * engine until the panel holds a button with that vehicle, clicks it and waits for the puzzle
 * scene. Each run has its own engine and temporary folders, and also fails if an error was logged
 * on the way.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "game/journey/button_choose_car.h"
#include "game/journey/choose_car_panel.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::CAR_TYPE;
using game::CHARACTER_ENUM;

constexpr float kStep = 0.02f;

/// The panel button that shows the wanted vehicle, found as the player
/// finds it: the button with an active "Car_<vehicle>" below it.
game::ButtonChooseCar* RightButton(CAR_TYPE car) {
  const std::string wanted = "Car_" + std::string(engine::EnumName(car));
  for (engine::GameObject* go : engine::Engine::current().world().AllObjects()) {
    if (go->name() != wanted || !go->activeInHierarchy()) continue;
    if (auto* button = go->GetComponentInParent<game::ButtonChooseCar>()) return button;
  }
  return nullptr;
}

// The vehicle's enum value is the index into kChooseScenes, so that table must keep the enum's
// order. A failed ASSERT leaves only this function, so the remaining cases still run.
void PlayChoice(CAR_TYPE car, CHARACTER_ENUM character) {
  const std::string scene(game::GlobalDefine::kChooseScenes[static_cast<std::size_t>(car)]);
  SCOPED_TRACE(scene + " with " + std::string(engine::EnumName(character)));
  // Log and folders are declared before the engine: errors from its start are counted too, and the
  // folders outlive it.
  engine::LogCapture log;
  testing_support::TempFolder content;
  testing_support::TempFolder data;
  std::filesystem::copy(PIMBLE_CONTENT_DIR, content.path(), std::filesystem::copy_options::recursive);
  // The road ends at the puzzle's load; its scene may not be written yet.
  const auto puzzleFile = content.path() / "scenes" / "PimbleCar_PuzzleCar.json";
  if (!std::filesystem::exists(puzzleFile)) std::ofstream(puzzleFile) << R"({"objects": []})";
  engine::Engine e(engine::EngineOptions{content.path(), data.path(), 1});
  game::GameManager::Instance()->CarType = car;
  game::GameManager::Instance()->CharacterName = character;
  e.scenes().LoadScene(scene);
  game::ButtonChooseCar* button = nullptr;
  // Gives the storyboard up to 8 simulated seconds, about 400 steps of 0.02 s.
  for (float t = 0; t < 8.0f && button == nullptr; t += kStep) {
    e.Step(kStep);
    // RightButton goes by object names alone, so it is asked only once the panel exists.
    if (game::ChooseCarPanel::Instance() != nullptr) button = RightButton(car);
  }
  ASSERT_NE(button, nullptr);
  button->OnClick();
  const std::string puzzle(game::GlobalDefine::PIMBLECAR_SCENE_PUZZLE);
  // Running out of time does not fail here; the comparison below does, and it prints the scene
  // that was reached.
  for (float t = 0; t < 8.0f && e.scenes().activeSceneName() != puzzle; t += kStep) e.Step(kStep);
  EXPECT_EQ(e.scenes().activeSceneName(), puzzle);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST(journey, EveryChoiceSceneLeadsFromItsStoryboardToThePuzzle) {
  const std::vector<std::pair<CAR_TYPE, CHARACTER_ENUM>> cases = {
      {CAR_TYPE::POLICE_CAR, CHARACTER_ENUM::DREK},
      {CAR_TYPE::FOOD_TRUCK, CHARACTER_ENUM::MIREL},
      {CAR_TYPE::SCHOOL_BUS, CHARACTER_ENUM::OLKA},
      {CAR_TYPE::FIRE_TRUCK, CHARACTER_ENUM::NUVIK},
      {CAR_TYPE::JEEP, CHARACTER_ENUM::NUVIK},
      {CAR_TYPE::STEAMROLLER, CHARACTER_ENUM::DREK},
      {CAR_TYPE::GARBAGE_TRUCK, CHARACTER_ENUM::TANSU},
      {CAR_TYPE::AMBULANCE, CHARACTER_ENUM::TANSU},
      {CAR_TYPE::EXCAVATOR, CHARACTER_ENUM::OLKA},
      {CAR_TYPE::AGITATOR_TRUCK, CHARACTER_ENUM::MIREL},
      {CAR_TYPE::TANK, CHARACTER_ENUM::NUVIK},
      {CAR_TYPE::CRANE, CHARACTER_ENUM::MIREL},
      // A character that does not ask in this scene: its storyboard plays
      // and the right pick leads on at once.
      {CAR_TYPE::POLICE_CAR, CHARACTER_ENUM::TANSU},
  };
  for (const auto& [car, character] : cases) PlayChoice(car, character);
}

}  // namespace
