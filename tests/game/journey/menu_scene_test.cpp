/*
 * Runs the real game content headless through its opening screens: a tap on a vehicle in the menu
 * must open that vehicle's choice scene, and the intro's play button must lead to the menu.
 * GameContent makes a temporary copy of the content and starts an engine on it; the tests request
 * a scene, step in kStep slices until a condition holds, then tap at a button's screen position.
 * Both tests also demand a log without errors or warnings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "tests/game/journey/journey_test_support.h"

namespace {

using journey_test::kStep;

/// The game's content, copied so that the choice scenes that are not
/// written yet can stand in as empty scenes.
class GameContent {
 public:
  GameContent() {
    std::filesystem::copy(PIMBLE_CONTENT_DIR, content_.path(), std::filesystem::copy_options::recursive);
    for (auto scene : game::GlobalDefine::kChooseScenes) {
      const auto file = content_.path() / "scenes" / (std::string(scene) + ".json");
      // Only absent scenes are filled in, so a choice scene that exists is tested with its real
      // content.
      if (!std::filesystem::exists(file)) journey_test::WriteFile(file, R"({"objects": []})");
    }
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{content_.path(), data_.path(), 1});
  }
  engine::Engine& engine() { return *engine_; }
  const std::string& Active() { return engine_->scenes().activeSceneName(); }
  /// Steps until `done` or `seconds` have passed; whether it was done.
  template <typename F>
  bool StepUntil(F done, float seconds) {
    // The condition is tested before each step and once more after the last, so a change made by
    // the final step still counts.
    for (float t = 0; t < seconds; t += kStep) {
      if (done()) return true;
      engine_->Step(kStep);
    }
    return done();
  }

 private:
  testing_support::TempFolder content_;
  testing_support::TempFolder data_;
  // Declared last so that the engine is destroyed before the two folders it was given.
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace

TEST(journey, MenuSceneLoadsAndATapOnAVehicleOpensItsChoiceScene) {
  const std::vector<std::pair<game::CAR_TYPE, std::string>> cases = {
      {game::CAR_TYPE::FIRE_TRUCK, "Choose_FireTruck"}, {game::CAR_TYPE::CRANE, "Choose_Crane"}};
  for (const auto& entry : cases) {
    const game::CAR_TYPE car = entry.first;
    const std::string& scene = entry.second;
    const std::string name = "BtnCar_" + std::string(engine::EnumName(car));
    SCOPED_TRACE(name);
    // Capture starts before the engine is built, so messages from start-up count in the checks
    // below too.
    engine::LogCapture log;
    GameContent game;
    game.engine().scenes().LoadScene("PimbleCar_Menu");
    ASSERT_TRUE(game.StepUntil([&] { return game.Active() == "PimbleCar_Menu"; }, 0.1f));
    // A condition that never holds turns the wait into a plain 1.5 s run, so the result is
    // ignored.
    game.StepUntil([] { return false; }, 1.5f);  // past the tap gate and the texture pack
    engine::GameObject* button = journey_test::Find(name);
    ASSERT_NE(button, nullptr);
    journey_test::Input().Tap(journey_test::ScreenOf(*button));
    EXPECT_TRUE(game.StepUntil([&] { return game.Active() == scene; }, 5.0f));
    EXPECT_EQ(game::GameManager::Instance()->CarType, car);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
  }
}

TEST(journey, IntroScenePlayButtonLeadsToTheMenu) {
  engine::LogCapture log;
  GameContent game;
  game.engine().scenes().LoadScene("PimbleCar_Intro");
  engine::GameObject* play = nullptr;
  ASSERT_TRUE(game.StepUntil(
      [&] {
        play = journey_test::Find("BtnPlay");
        // Finding the button is not enough: it may exist while it or a parent is still switched
        // off.
        return play != nullptr && play->activeInHierarchy();
      },
      5.0f));
  journey_test::Input().Tap(journey_test::ScreenOf(*play));
  EXPECT_TRUE(game.StepUntil([&] { return game.Active() == "PimbleCar_Menu"; }, 5.0f));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}
