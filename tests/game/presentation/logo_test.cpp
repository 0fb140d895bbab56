/*
 * Checks that the logo scene hands over to the intro exactly once, whether its animation loops,
 * the game starts normally or an asynchronous load is already pending. The completed logo
 * animation triggers the load; LoadAsyncScene instead reads the intro ahead and holds its
 * activation. The tests follow this through the sceneLoaded event, the load count and the handle
 * kept in the logo.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/project_settings.h"
#include "engine/core/scene_manager.h"
#include "game/presentation/logo.h"
#include "tests/game/presentation/hud_test_support.h"

TEST(presentation, LogoLoadsTheIntroOnceHoweverOftenItsAnimationCompletes) {
  testing_support::TestEngine t;
  hud_test::UseGameScenes(t);
  std::vector<std::string> loaded;
  t.engine().scenes().sceneLoaded.Subscribe([&loaded](const std::string& name) { loaded.push_back(name); });
  // Kept across loads and looping, so it completes again after the intro.
  auto* go = engine::GameObject::Create("Logo");
  // Without this the logo would go with its scene at the first load, and a repeated completion
  // could never be observed.
  go->DontDestroyOnLoad();
  hud_test::AddSkeleton(go, "Draw", true);
  go->AddComponent<game::Logo>();
  t.Frames(180);  // six passes of 0.5 s

  EXPECT_EQ(loaded, std::vector<std::string>{"PimbleCar_Intro"});
}

TEST(presentation, GameOpensOnTheLogoAndReachesTheIntroWithoutErrors) {
  testing_support::TempFolder data;
  engine::LogCapture log;
  engine::Engine engine({PIMBLE_CONTENT_DIR, data.path(), 1});
  std::vector<std::string> loaded;
  engine.scenes().sceneLoaded.Subscribe([&loaded](const std::string& name) { loaded.push_back(name); });
  ASSERT_FALSE(engine.project().scenes().empty());
  engine.scenes().LoadScene(engine.project().scenes().front());
  // What the intro's own content logs is the intro's business: count what
  // was logged until the logo asked for it.
  std::size_t errorsBeforeIntro = 0;
  // Ends when the second scene has loaded, or after 600 frames, ten seconds, if it never does.
  for (int frame = 0; frame < 600 && loaded.size() < 2; ++frame) {
    // Taken before each step, so the last value stored predates the step in which the intro loads.
    if (!loaded.empty()) errorsBeforeIntro = log.Count(engine::LogLevel::Error);
    engine.Step(1.0f / 60.0f);
  }

  EXPECT_EQ(loaded, (std::vector<std::string>{"PimbleCar_Logo", "PimbleCar_Intro"}));
  EXPECT_EQ(errorsBeforeIntro, 0u);
}

TEST(presentation, LogoReadsTheIntroAheadWithActivationHeldUntilAllowed) {
  testing_support::TestEngine t;
  hud_test::UseGameScenes(t);
  auto* logo = engine::GameObject::Create("Logo")->AddComponent<game::Logo>();  // no skeleton: no flow
  logo->LoadAsyncScene();
  ASSERT_NE(logo->async, nullptr);
  EXPECT_EQ(logo->async->sceneName(), "PimbleCar_Intro");
  EXPECT_FALSE(logo->async->allowSceneActivation);
  t.Frames(10);
  // Progress rests at 0.9 while activation is held; the remainder belongs to the activation
  // itself.
  EXPECT_FLOAT_EQ(logo->async->progress(), 0.9f);
  EXPECT_EQ(t.engine().scenes().loadCount(), 0);

  // The handle is copied because the logo does not survive the scene change that follows.
  const auto op = logo->async;
  op->allowSceneActivation = true;
  t.Frame();
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(op->failed());
  EXPECT_EQ(hud_test::ActiveScene(), "PimbleCar_Intro");
}

TEST(presentation, LogosOwnLoadOfTheIntroSupersedesTheHeldOne) {
  testing_support::TestEngine t;
  hud_test::UseGameScenes(t);
  auto* go = engine::GameObject::Create("Logo");
  hud_test::AddSkeleton(go, "Draw");
  auto* logo = go->AddComponent<game::Logo>();
  logo->LoadAsyncScene();
  const auto op = logo->async;
  t.Frames(60);  // the 0.5 s animation completes and the logo loads the intro itself

  EXPECT_TRUE(op->isDone());
  // The held operation is closed as done and failed instead of waiting for an activation that will
  // not come.
  EXPECT_TRUE(op->failed());
  EXPECT_EQ(hud_test::ActiveScene(), "PimbleCar_Intro");
  // Just the logo's own load counts, so the intro is not entered twice.
  EXPECT_EQ(t.engine().scenes().loadCount(), 1);
}
