/*
 * Runs the intro scene with a half-second title animation and checks when the play button appears
 * and when a skip is accepted. LoadIntro writes project, skeleton and scene, loads the scene and
 * steps one frame; the tests then let time pass and call the controller's handlers directly.
 * m_IsLoadingScene tells whether a click or skip was accepted.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_manager.h"
#include "game/foundation/game_manager.h"
#include "game/journey/intro_car.h"
#include "tests/game/journey/journey_test_support.h"

namespace {

using game::IntroCar;
using journey_test::json;
using journey_test::kStep;
using journey_test::Seconds;

/// A one-bone skeleton whose animation "Intro" lasts `seconds`.
void WriteIntroSkeleton(testing_support::TestEngine& t, float seconds) {
  // The duration is given outright, so the single bone needs no keyframes for the animation to
  // complete.
  json skeleton = {{"skeleton", {{"name", "Intro"}}},
                   {"bones", {{{"name", "root"}}}},
                   {"animations", {{"Intro", {{"duration", seconds}}}}}};
  std::filesystem::create_directories(t.content() / "skeletons");
  std::ofstream(t.content() / "skeletons" / "Intro.json") << skeleton.dump();
}

/// The intro scene: its skeleton, the play button (hidden) and the controller.
IntroCar* LoadIntro(testing_support::TestEngine& t, bool doubleClick = false) {
  // Writes the project with empty scenes and restarts the engine, so it has to come before the
  // intro is written and loaded.
  journey_test::WriteGameProject(t);
  WriteIntroSkeleton(t, 0.5f);
  json objects = {
      {{"name", "Intro"},
       {"id", "intro"},
       {"components",
        {{{"type", "SkeletonAnimation"},
          {"fields",
           {{"skeletonDataAsset", {{"asset", "skeletons/Intro.json"}}}, {"animationName", "Intro"}}}}}}},
      {{"name", "BtnPlay"}, {"id", "play"}, {"active", false}},
      {{"name", "IntroController"},
       {"components",
        {{{"type", "IntroCar"},
          {"fields",
           {{"p_intro", {{"ref", "intro"}, {"component", "SkeletonAnimation"}}},
            {"p_btnPlay", {{"ref", "play"}}},
            {"p_useDoubleClick", doubleClick}}}}}}}};
  t.WriteScene("PimbleCar_Intro", json{{"objects", objects}}.dump());
  t.engine().scenes().LoadScene("PimbleCar_Intro");
  t.Frame(kStep);
  return journey_test::Find("IntroController")->GetComponent<IntroCar>();
}

}  // namespace

TEST(journey, IntroShowsPlayWhenTheTitleCompletesAndPlayFadesToTheMenu) {
  testing_support::TestEngine t;
  IntroCar* intro = LoadIntro(t);
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(game::GameManager::Instance()->GameFlow, game::GAME_FLOW::INTRO);
  // Find also returns inactive objects, which is why the hidden button can be fetched and watched
  // from the start.
  engine::GameObject* play = journey_test::Find("BtnPlay");
  // With the frame from LoadIntro 0.32 s have passed, short of the title's 0.5 s; the next 0.3 s
  // go beyond it.
  Seconds(t, 0.3f);
  EXPECT_FALSE(play->activeSelf());
  Seconds(t, 0.3f);
  EXPECT_TRUE(play->activeSelf());

  intro->OnClickPlay();
  EXPECT_TRUE(intro->m_IsLoadingScene);
  t.Frames(2, kStep);
  EXPECT_EQ(t.engine().scenes().activeSceneName(), "PimbleCar_Menu");
}

TEST(journey, IntroRefusesSkipsInItsFirstSecond) {
  testing_support::TestEngine t;
  IntroCar* intro = LoadIntro(t);
  ASSERT_NE(intro, nullptr);
  Seconds(t, 0.5f);
  intro->OnSkipIntro();
  EXPECT_FALSE(intro->m_IsLoadingScene);
  // Brings the time from about 0.5 s to 1.1 s, past the one-second limit; the refused call before
  // must not block this one.
  Seconds(t, 0.6f);
  intro->OnSkipIntro();
  EXPECT_TRUE(intro->m_IsLoadingScene);
}

TEST(journey, IntroDoubleTapSkipsOnlyWithinItsWindow) {
  struct Case {
    float gap;
    bool skips;
  };
  // The window's limit lies between these gaps: taps 0.3 s apart are too slow, taps 0.2 s apart
  // skip.
  for (const Case& c : {Case{0.3f, false}, Case{0.2f, true}}) {
    SCOPED_TRACE(c.gap);
    testing_support::TestEngine t;
    IntroCar* intro = LoadIntro(t, true);
    ASSERT_NE(intro, nullptr);
    // Past the first second, so the first tap is held back by the double-tap rule alone.
    Seconds(t, 1.5f);
    intro->OnSkipIntro();
    EXPECT_FALSE(intro->m_IsLoadingScene);
    Seconds(t, c.gap);
    intro->OnSkipIntro();
    EXPECT_EQ(intro->m_IsLoadingScene, c.skips);
  }
}
