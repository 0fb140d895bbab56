/*
 * Checks how STB_Loader chooses a closing storyboard, plays it and reports the end through a
 * callback. The first test runs a table of template lists against a vehicle and character held by
 * GameManager, which are set before the loader's first frame. The others cover the delayed call
 * and a scene change in which a loader without templates moves on to the decoration scene through
 * the transition overlay.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "game/foundation/utilities.h"
#include "game/journey/stb_data.h"
#include "game/journey/stb_final.h"
#include "game/journey/stb_loader.h"
#include "game/presentation/scene_transition_manager.h"
#include "tests/game/journey/stb_test_support.h"
#include "tests/game/presentation/overlay_test_content.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::CAR_TYPE;
using game::CHARACTER_ENUM;
using game::STB_Data;
using game::STB_Final;
using game::STB_Loader;

// The vehicle and character one closing storyboard is made for; its index in the list becomes the
// suffix of its object and storyboard names.
struct Template {
  CAR_TYPE car;
  CHARACTER_ENUM character;
};

/// Closing storyboards, inactive, each with one animation "A".
std::vector<engine::GameObject*> MakeTemplates(const std::vector<Template>& list) {
  std::vector<engine::GameObject*> out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    auto* go = engine::GameObject::Create("Final_" + std::to_string(i));
    auto* data = go->AddComponent<STB_Data>();
    data->p_stbName = "STB_Final_" + std::to_string(i);
    data->p_carType = list[i].car;
    data->p_character = list[i].character;
    data->p_stbType = game::STB_TYPE::END;
    auto* skeleton = stb_test::Skeleton("Skeleton_" + std::to_string(i), {"A"});
    // The skeleton hangs below the storyboard, so switching the storyboard on or off does the same
    // for the skeleton.
    skeleton->transform()->SetParent(go->transform());
    data->p_skeAnim = skeleton;
    auto* final = go->AddComponent<STB_Final>();
    final->p_data = data;
    final->p_multipleAnim = {"A"};
    // Templates start inactive, so the later activeSelf check proves that PlayFinal switched the
    // chosen one on.
    go->SetActive(false);
    out.push_back(go);
  }
  return out;
}

TEST(journey, LoaderPicksTheOnlyStoryboardOfTheVehicleOrTheCharactersOne) {
  struct Case {
    const char* label;
    std::vector<Template> templates;
    CAR_TYPE car;
    CHARACTER_ENUM character;
    int expected;  ///< index of the template, -1 none
  };
  // The character counts only when several templates share the vehicle. In the first case the
  // single CRANE template is DREK's, yet it plays for MIREL. In the second, indexes 1 and 2 both
  // match DREK and the earlier one wins. In the third, two CRANE templates exist but neither is
  // TANSU's, so nothing is chosen.
  const std::vector<Case> cases = {
      {"one for the vehicle plays for any character",
       {{CAR_TYPE::TANK, CHARACTER_ENUM::OLKA}, {CAR_TYPE::CRANE, CHARACTER_ENUM::DREK}},
       CAR_TYPE::CRANE,
       CHARACTER_ENUM::MIREL,
       1},
      {"several: the character's",
       {{CAR_TYPE::CRANE, CHARACTER_ENUM::MIREL},
        {CAR_TYPE::CRANE, CHARACTER_ENUM::DREK},
        {CAR_TYPE::CRANE, CHARACTER_ENUM::DREK}},
       CAR_TYPE::CRANE,
       CHARACTER_ENUM::DREK,
       1},
      {"several and none of the character",
       {{CAR_TYPE::CRANE, CHARACTER_ENUM::MIREL}, {CAR_TYPE::CRANE, CHARACTER_ENUM::DREK}},
       CAR_TYPE::CRANE,
       CHARACTER_ENUM::TANSU,
       -1},
      {"none for the vehicle",
       {{CAR_TYPE::TANK, CHARACTER_ENUM::TANSU}},
       CAR_TYPE::CRANE,
       CHARACTER_ENUM::TANSU,
       -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    testing_support::TestEngine t;
    game::GameManager::Instance()->CarType = c.car;
    game::GameManager::Instance()->CharacterName = c.character;
    const std::vector<engine::GameObject*> templates = MakeTemplates(c.templates);
    auto* loader = engine::GameObject::Create("Loader")->AddComponent<STB_Loader>();
    for (auto* go : templates) loader->p_stbTemplates.emplace_back(go);
    auto* minigame = engine::GameObject::Create("Minigame");
    loader->p_minigame = minigame;
    // A position away from the origin, so the zero checks below show that PlayFinal moves the
    // loader.
    loader->transform()->set_position({5, 6, 0});
    // The choice is made by the end of this first frame, before PlayFinal is called.
    t.Frame();
    ASSERT_EQ(loader->P_final.get(),
              c.expected < 0 ? nullptr
                             : templates[static_cast<std::size_t>(c.expected)]->GetComponent<STB_Final>());

    int finished = 0;
    loader->PlayFinal([&finished] { ++finished; }, true);
    EXPECT_FALSE(minigame->activeSelf());
    EXPECT_EQ(loader->transform()->position().x, 0.0f);
    EXPECT_EQ(loader->transform()->position().y, 0.0f);
    // Without a storyboard the callback has already run inside PlayFinal, with no frame in
    // between, so whoever waits for it is not left hanging.
    if (c.expected < 0) {
      EXPECT_EQ(finished, 1);
      continue;
    }
    engine::GameObject* played = templates[static_cast<std::size_t>(c.expected)];
    EXPECT_TRUE(played->activeSelf());
    EXPECT_TRUE(game::GameManager::IsWatched_STB("STB_Final_" + std::to_string(c.expected)));
    // At 60 frames per second three frames are 0.05 s, half of the 0.1 s animation, so the
    // callback must still be waiting. Ten more frames bring the total to about 0.22 s, past the
    // end, and the count must be exactly one.
    t.Frames(3);
    EXPECT_EQ(finished, 0);
    t.Frames(10);
    EXPECT_EQ(finished, 1);
  }
}

TEST(journey, LoaderDelayedFormWaitsItsSeconds) {
  testing_support::TestEngine t;
  auto* loader = engine::GameObject::Create("Loader")->AddComponent<STB_Loader>();
  t.Frame();
  int finished = 0;
  loader->PlayFinal(0.5f, [&finished] { ++finished; });
  // 25 frames are about 0.42 s, short of the 0.5 s delay; the next ten reach about 0.58 s. The
  // loader has no templates, so only the delay holds the callback back.
  t.Frames(25);
  EXPECT_EQ(finished, 0);
  t.Frames(10);
  EXPECT_EQ(finished, 1);
}

// The storyboard scene without a storyboard asks for the fade to the
// decoration scene while its own uncover is still pending; the overlay
// must still carry out the change and be free afterwards.
TEST(journey, StoryboardSceneWithoutAStoryboardFadesOnIntoTheDecorationScene) {
  using game::GlobalDefine::PIMBLECAR_SCENE_DECOR;
  using game::GlobalDefine::PIMBLECAR_STB_FINAL;
  testing_support::TestEngine t;
  const std::string finalScene(PIMBLECAR_STB_FINAL);
  const std::string decor(PIMBLECAR_SCENE_DECOR);
  testing_support::WriteProject(
      t.content(),
      nlohmann::json{{"scenes", {"A", finalScene, decor}}, {"sortingLayers", {"Default", "UI"}}}.dump());
  t.WriteScene("A", R"({"objects": []})");
  t.WriteScene(decor, R"({"objects": []})");
  t.WriteScene(
      finalScene,
      R"({"objects": [{"name": "Loader", "components": [{"type": "STB_Loader", "fields": {"p_autoPlay": true}}]}]})");
  // The restart comes after the project and scene files are written, so the engine starts with
  // this scene list.
  t.Restart();
  overlay_test::WriteOverlayContent(t);
  game::CSceneTransitionManager* overlay = game::CSceneTransitionManager::Instance();
  ASSERT_NE(overlay, nullptr);
  overlay_test::Seconds(t, 1.5f);
  // Watches the overlay across the scene changes; it tests false once the object is gone, where
  // the raw pointer would dangle.
  engine::Ref<game::CSceneTransitionManager> live(overlay);
  // The scene name is captured by value because the callback may run after this statement.
  overlay->DeloyTransition([finalScene] { game::Utilities::LoadSceneByName(finalScene); },
                           overlay_test::Type::Fade);
  // Allows up to 600 frames, about 10 seconds, for both scene changes.
  for (int i = 0; i < 600 && engine::Engine::current().scenes().activeSceneName() != decor; ++i) t.Frame();
  EXPECT_EQ(engine::Engine::current().scenes().activeSceneName(), decor);
  ASSERT_TRUE(live);
  // The decoration scene becomes active before the overlay has finished, so a further second
  // passes before the overlay must be free.
  overlay_test::Seconds(t, 1.0f);
  EXPECT_FALSE(live->m_IsTransiting);
}

}  // namespace
