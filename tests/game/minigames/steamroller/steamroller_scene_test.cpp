#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "game/minigames/construction_food_jeep/steamroller/bot_fly_steamroller.h"
#include "game/minigames/construction_food_jeep/steamroller/bots_steamroller.h"
#include "game/minigames/construction_food_jeep/steamroller/car_steamroller.h"
#include "tests/game/minigames/minigame_scene_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::CAR_TYPE;
using game::CHARACTER_ENUM;

constexpr float kFrame = 0.02f;  // one physics step a frame, so speeds read exactly
constexpr int kBudget = 30 * 50;

using minigame_scene_test::FindByName;

float X(const engine::GameObject* go) { return go->transform()->position().x; }

class SteamrollerScene {
 public:
  explicit SteamrollerScene(CHARACTER_ENUM character) : engine_({PIMBLE_CONTENT_DIR, data_.path(), 1}) {
    minigame_scene_test::StartMinigameScene(engine_, CAR_TYPE::STEAMROLLER, character,
                                            game::GlobalDefine::PIMBLECAR_MINIGAME_STEAMROLLER, 2, kFrame);
    roller = FindByName(engine_, "Steamroller");
    car = roller != nullptr ? roller->GetComponent<game::Car_Steamroller>() : nullptr;
  }

  engine::Engine& engine() { return engine_; }
  engine::GameObject* Find(const std::string& name) { return FindByName(engine_, name); }
  float CameraX() { return engine::Camera::main()->transform()->position().x; }
  bool StandsAt(const std::string& marker) { return X(roller) == X(Find(marker)); }
  /// Steps until `done`; whether it held within the budget.
  template <typename Done>
  bool StepUntil(Done done, int budget = kBudget) {
    for (int i = 0; i < budget && !done(); ++i) engine_.Step(kFrame);
    return done();
  }
  void HoldOnSky() {
    engine::InputSystem::current()->PressWorld({CameraX(), 350.0f, 0.0f});
    engine_.Step(kFrame);
  }
  void Release() {
    engine::InputSystem::current()->ReleaseWorld({CameraX(), 350.0f, 0.0f});
    engine_.Step(kFrame);
  }

  engine::GameObject* roller = nullptr;
  game::Car_Steamroller* car = nullptr;

 private:
  testing_support::TempFolder data_;
  engine::Engine engine_;
};

TEST(minigames, SteamrollerSceneTapFlingsAndHoldsDriveToTheFinishAndHandOverToTheDecoration) {
  for (const CHARACTER_ENUM character :
       {CHARACTER_ENUM::MIREL, CHARACTER_ENUM::DREK, CHARACTER_ENUM::NUVIK}) {
    const std::string name(engine::EnumName(character));
    SCOPED_TRACE(name);
    engine::LogCapture capture;
    SteamrollerScene s(character);
    ASSERT_NE(s.car, nullptr);
    const float start = X(s.Find("PositionStopCamera1"));
    const float playCamera = X(s.Find("PositionStopCamera2"));

    // The jumping bot takes no tap before the roller stands at its stop.
    engine::GameObject* bot = s.Find("Bots_Steamroller");
    engine::InputSystem::current()->TapWorld(bot->transform()->position());
    s.engine().Step(kFrame);
    EXPECT_FALSE(bot->GetComponent<game::Bots_Steamroller>()->IsClicked());

    // The play starts once, as the pan passes PositionStopCamera2: placed
    // at the start, the roller rolls at 600 and the last 20 units at 100.
    ASSERT_TRUE(s.StepUntil([&] { return s.car->IsPlayStarted(); }));
    EXPECT_LT(s.CameraX(), playCamera);
    s.engine().Step(kFrame);  // placed at the end of that frame, moved one step in this
    EXPECT_NEAR(X(s.roller), start + game::Car_Steamroller::kRollInSpeed * kFrame, 0.1f);
    float fastest = 0.0f;
    float slowest = 1e9f;
    float last = X(s.roller);
    ASSERT_TRUE(s.StepUntil([&] {
      const float x = X(s.roller);
      const float speed = (x - last) / kFrame;
      if (speed > 0.0f) {
        fastest = std::max(fastest, speed);
        slowest = std::min(slowest, speed);
      }
      last = x;
      return s.StandsAt("Position3");
    }));
    EXPECT_NEAR(fastest, game::Car_Steamroller::kRollInSpeed, 1.0f);
    EXPECT_NEAR(slowest, game::Car_Steamroller::kSlowSpeed, 1.0f);
    // The camera leads by 545 while it is left of 0.
    EXPECT_NEAR(s.CameraX(), X(s.roller) + 545.0f, 1.0f);

    // A hold moves nothing until the bot opens the way.
    s.HoldOnSky();
    s.engine().StepFrames(30, kFrame);
    EXPECT_TRUE(s.StandsAt("Position3"));
    s.Release();
    const float botY = bot->transform()->position().y;
    engine::InputSystem::current()->TapWorld(bot->transform()->position());
    s.engine().StepFrames(11, kFrame);  // the tap's frame, the frame the jump starts in, and 0.2 s
    EXPECT_NEAR(bot->transform()->position().y, botY + 300.0f, 10.0f);
    ASSERT_TRUE(s.StepUntil([&] { return !bot->activeInHierarchy(); }));

    // A release 200 before the mixer stop halts 20 units on; the next hold
    // drives on at 300 to the stop.
    const float mixer = X(s.Find("Position4"));
    s.HoldOnSky();
    ASSERT_TRUE(s.StepUntil([&] { return X(s.roller) >= mixer - 200.0f; }));
    s.Release();
    const float released = X(s.roller);
    s.engine().StepFrames(60, kFrame);
    EXPECT_NEAR(X(s.roller), released + 20.0f, 6.0f);
    s.HoldOnSky();
    last = X(s.roller);
    slowest = 1e9f;
    ASSERT_TRUE(s.StepUntil([&] {
      const float x = X(s.roller);
      if (x > last && x < mixer)
        slowest = std::min(slowest, (x - last) / kFrame);  // the landing step is short
      last = x;
      return s.StandsAt("Position4");
    }));
    s.Release();
    EXPECT_NEAR(slowest, game::Car_Steamroller::kHoldSpeed, 1.0f);  // no slowing zone again

    // Two flings open the finish; the first alone keeps it closed.
    const float finish = X(s.Find("Position5"));
    for (const char* n : {"1", "2"}) {
      engine::GameObject* flier = s.Find(std::string("BotFly_") + n);
      const engine::Vector3 from = flier->transform()->position();
      engine::InputSystem::current()->DragWorld(from, from + engine::Vector3{0, 300, 0}, 3);
      s.engine().StepFrames(5, kFrame);
      EXPECT_EQ(s.car->NextStop().x == finish, std::string(n) == "2");
    }
    EXPECT_EQ(game::BotFly_steamroller::ST_IndexBots.get(), 2);
    s.HoldOnSky();
    ASSERT_TRUE(s.StepUntil([&] { return s.car->IsFinished(); }));
    s.Release();
    // The camera stopped following on reaching x 0, over the storyboard.
    EXPECT_GE(s.CameraX(), 0.0f);
    EXPECT_LT(s.CameraX(), game::Car_Steamroller::kHoldSpeed * kFrame);

    // Everything tagged "Item" survived; every crushable box went flat.
    for (const char* survivor : {"AgitatorCar"}) EXPECT_NE(s.Find(survivor), nullptr) << survivor;
    for (engine::GameObject* go : s.engine().world().AllObjects()) {
      if (go->name().starts_with("Box_")) {
        EXPECT_FALSE(go->activeSelf()) << go->name();
      }
    }
    game::GameManager* manager = game::GameManager::Instance();
    const game::GameData* record = manager->GetData("STEAMROLLER");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsPlayedCharacter(character));
    EXPECT_TRUE(game::GameManager::IsWatched_STB("STB_Final_STEAMROLLER_" + name));
    const std::string_view decor = game::GlobalDefine::PIMBLECAR_SCENE_DECOR;
    ASSERT_TRUE(s.StepUntil([&] { return s.engine().scenes().lastRequest() == decor; }, 600));
    for (const auto& record_ : capture.records()) {
      EXPECT_NE(record_.level, engine::LogLevel::Error) << record_.message;
    }
  }
}

}  // namespace
