/*
 * Covers what happens when a minigame is won: the play is recorded once, the minigame gives way to
 * a closing storyboard if there is one, and the next scene is asked for. Prepare sets up the
 * overlay and the car and character pair, MakeLoader builds a storyboard for that same pair, and
 * the tests watch the overlay's transit flag and the last scene request. Prepare has to come
 * first, because the win is recorded for the pair the game manager holds. The slot that admits one
 * live minigame manager is tested as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "game/journey/stb_data.h"
#include "game/journey/stb_final.h"
#include "game/journey/stb_loader.h"
#include "game/minigames/kit/minigame_play_flow.h"
#include "game/presentation/scene_transition_manager.h"
#include "tests/game/journey/stb_test_support.h"
#include "tests/game/presentation/overlay_test_content.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::CAR_TYPE;
using game::CHARACTER_ENUM;
using game::DecorLoad;
using game::MinigameFinish;
using game::STB_Loader;

// A manager of its own kind, registered as every minigame manager is.
class FlowTestManager : public engine::Component {
 public:
  // One slot lives for the whole process, across the engines of several tests, so a manager has to
  // release it in OnDestroy or later ones would be turned away.
  static game::MinigameRegistration<FlowTestManager>& Slot() {
    static game::MinigameRegistration<FlowTestManager> slot;
    return slot;
  }
  bool registered = false;
  void Awake() override { registered = Slot().Register(*this); }
  // Runs for a rejected copy too, so unregistering must leave the slot alone when another manager
  // holds it.
  void OnDestroy() override { Slot().Unregister(*this); }
};

TEST(minigames, PlayFlowKeepsTheFirstManagerAndDestroysASecondCopy) {
  testing_support::TestEngine t;
  auto* first = engine::GameObject::Create("First")->AddComponent<FlowTestManager>();
  engine::GameObject* secondObject = engine::GameObject::Create("Second");
  auto* second = secondObject->AddComponent<FlowTestManager>();
  // A Ref turns empty once its object is destroyed; the raw pointer would dangle after the frame.
  engine::Ref<engine::GameObject> secondRef(secondObject);
  EXPECT_TRUE(first->registered);
  EXPECT_FALSE(second->registered);
  EXPECT_EQ(FlowTestManager::Slot().get(), first);
  t.Frame();
  EXPECT_FALSE(secondRef);  // gone after its creation frame
  EXPECT_EQ(FlowTestManager::Slot().get(), first);

  engine::Destroy(first->gameObject());
  t.Frame();
  EXPECT_EQ(FlowTestManager::Slot().get(), nullptr);
  auto* third = engine::GameObject::Create("Third")->AddComponent<FlowTestManager>();
  EXPECT_TRUE(third->registered);
}

/// The overlay of the test content, opened; the game state on a pair.
game::CSceneTransitionManager* Prepare(testing_support::TestEngine& t) {
  overlay_test::WriteOverlayContent(t);
  game::CSceneTransitionManager* overlay = game::CSceneTransitionManager::Instance();
  // Lets the overlay finish its opening before a test reads m_IsTransiting; a null overlay is
  // returned for the caller to assert on.
  if (overlay != nullptr) overlay_test::Seconds(t, 1.5f);
  game::GameManager::Instance()->CarType = CAR_TYPE::TANK;
  game::GameManager::Instance()->RandomCharacter({CHARACTER_ENUM::TANSU},
                                                 false);  // as the menu starts a play
  return overlay;
}

/// A loader with one closing storyboard (animation "A") for the pair, or
/// none, and the minigame object it hides.
STB_Loader* MakeLoader(bool withStoryboard, engine::GameObject*& storyboard) {
  auto* loader = engine::GameObject::Create("Loader")->AddComponent<STB_Loader>();
  loader->p_minigame = engine::GameObject::Create("Minigame");
  storyboard = nullptr;
  if (!withStoryboard) return loader;
  storyboard = engine::GameObject::Create("Final");
  auto* data = storyboard->AddComponent<game::STB_Data>();
  // Name, car and character match the pair set in Prepare; with another pair this storyboard would
  // not belong to the play.
  data->p_stbName = "STB_Final_TANK_TANSU";
  data->p_carType = CAR_TYPE::TANK;
  data->p_character = CHARACTER_ENUM::TANSU;
  data->p_stbType = game::STB_TYPE::END;
  auto* skeleton = stb_test::Skeleton("FinalSkeleton", {"A"});
  skeleton->transform()->SetParent(storyboard->transform());
  data->p_skeAnim = skeleton;
  auto* final = storyboard->AddComponent<game::STB_Final>();
  final->p_data = data;
  final->p_multipleAnim = {"A"};
  // Kept inactive so that a later active state can be put down to Finish.
  storyboard->SetActive(false);
  loader->p_stbTemplates.emplace_back(storyboard);
  return loader;
}

bool Played(CHARACTER_ENUM character) {
  // GetData may have no record for the car, which counts as not played.
  const game::GameData* record = game::GameManager::Instance()->GetData("TANK");
  return record != nullptr && record->IsPlayedCharacter(character);
}

TEST(minigames, PlayFlowFinishRecordsThePlayAndHandsOverOnce) {
  struct Case {
    const char* label;
    bool loader;
    bool storyboard;
    DecorLoad decorLoad;
    bool fadeAtOnce;             ///< the Fade overlay expands right after the win
    std::string_view requested;  ///< the scene asked for once the hand-over has run
  };
  // Without a loader the final scene is asked for under the fade even with Direct; with one the
  // decoration is asked for, and a storyboard delays that until it has ended.
  const std::vector<Case> cases = {
      {"no loader", false, false, DecorLoad::Direct, true, game::GlobalDefine::PIMBLECAR_STB_FINAL},
      {"loader without storyboard, direct", true, false, DecorLoad::Direct, false,
       game::GlobalDefine::PIMBLECAR_SCENE_DECOR},
      {"loader without storyboard, fade", true, false, DecorLoad::Fade, true,
       game::GlobalDefine::PIMBLECAR_SCENE_DECOR},
      {"storyboard, direct", true, true, DecorLoad::Direct, false, game::GlobalDefine::PIMBLECAR_SCENE_DECOR},
      {"storyboard, fade", true, true, DecorLoad::Fade, false, game::GlobalDefine::PIMBLECAR_SCENE_DECOR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The hand-over scenes are not listed: their requests leave the scene standing.
    testing_support::TestEngine t;
    game::CSceneTransitionManager* overlay = Prepare(t);
    ASSERT_NE(overlay, nullptr);
    engine::GameObject* storyboard = nullptr;
    STB_Loader* loader = c.loader ? MakeLoader(c.storyboard, storyboard) : nullptr;
    t.Frames(3);  // the loader's uncover has run

    MinigameFinish finish;
    EXPECT_FALSE(finish.IsFinished());
    EXPECT_TRUE(finish.Finish(loader, c.decorLoad));
    EXPECT_TRUE(finish.IsFinished());
    EXPECT_TRUE(Played(CHARACTER_ENUM::TANSU));
    EXPECT_EQ(overlay->m_IsTransiting, c.fadeAtOnce);
    if (loader != nullptr) {
      EXPECT_FALSE(loader->p_minigame->activeSelf());
    }
    if (storyboard != nullptr) {
      EXPECT_TRUE(storyboard->activeSelf());
      EXPECT_NE(t.engine().scenes().lastRequest(), c.requested);  // not before the storyboard's end
    }

    // A second win does nothing: no record, no storyboard, no transition.
    game::GameManager::Instance()->GetData("TANK")->SaveProcess("TANSU", false);
    // The record was cleared and the minigame is shown again, so a second Finish that still acted
    // would record the play or hide the object and fail the checks below.
    if (loader != nullptr) loader->p_minigame->SetActive(true);
    EXPECT_FALSE(finish.Finish(loader, c.decorLoad));
    EXPECT_FALSE(finish.Win());
    EXPECT_FALSE(Played(CHARACTER_ENUM::TANSU));
    if (loader != nullptr) {
      EXPECT_TRUE(loader->p_minigame->activeSelf());
    }

    if (storyboard != nullptr) {
      overlay_test::Seconds(t, 0.3f);  // the storyboard has ended
      const bool fade = c.decorLoad == DecorLoad::Fade;
      EXPECT_EQ(overlay->m_IsTransiting, fade);  // the decoration comes under the fade, or at once
      // Under the fade the scene is requested later, once the overlay has had time to expand; a
      // direct load has asked for it already.
      EXPECT_EQ(t.engine().scenes().lastRequest() == c.requested, !fade);
    }
    // Enough for a fade to expand, make its request and clear, so the transit flag is down in
    // every case.
    overlay_test::Seconds(t, 0.7f);
    EXPECT_EQ(t.engine().scenes().lastRequest(), c.requested);
    EXPECT_FALSE(overlay->m_IsTransiting);
  }
}

TEST(minigames, PlayFlowDelayedHandOverWaitsItsDelay) {
  for (const bool withLoader : {false, true}) {
    SCOPED_TRACE(withLoader ? "loader" : "no loader");
    testing_support::TestEngine t;
    game::CSceneTransitionManager* overlay = Prepare(t);
    ASSERT_NE(overlay, nullptr);
    engine::GameObject* storyboard = nullptr;
    STB_Loader* loader = withLoader ? MakeLoader(false, storyboard) : nullptr;
    auto* owner = engine::GameObject::Create("Manager")->AddComponent<FlowTestManager>();
    t.Frame();
    MinigameFinish finish;
    // Win records the play without handing over, which leaves the timing to HandOverAfter.
    ASSERT_TRUE(finish.Win());
    MinigameFinish::HandOverAfter(*owner, 1.0f, loader, DecorLoad::Direct);
    // 0.9 s is just short of the 1 s delay, and the next 0.2 s pass it, at 1.1 s.
    overlay_test::Seconds(t, 0.9f);
    EXPECT_FALSE(overlay->m_IsTransiting);
    EXPECT_EQ(t.engine().scenes().lastRequest(), "");
    overlay_test::Seconds(t, 0.2f);
    if (withLoader) {
      EXPECT_EQ(t.engine().scenes().lastRequest(), game::GlobalDefine::PIMBLECAR_SCENE_DECOR);
    } else {
      EXPECT_TRUE(overlay->m_IsTransiting);
      // Without a loader the delay ends in a fade, and the final scene is requested in the course
      // of it.
      overlay_test::Seconds(t, 0.6f);
      EXPECT_EQ(t.engine().scenes().lastRequest(), game::GlobalDefine::PIMBLECAR_STB_FINAL);
    }
  }
}

TEST(minigames, PlayFlowUncoverClosesTheFadeThatCoveredTheLoad) {
  testing_support::TestEngine t;
  game::CSceneTransitionManager* overlay = Prepare(t);
  ASSERT_NE(overlay, nullptr);
  overlay->DeloyTransition([] {}, overlay_test::Type::Fade);
  // Gives the fade time to cover the scene before it is told to close.
  overlay_test::Seconds(t, 0.6f);
  MinigameFinish::UncoverScene();
  t.Frame();
  EXPECT_EQ(overlay_test::StateOf(*overlay, "Fade"), "Close");
}

}  // namespace
