/*
 * Drives CSceneTransitionManager through covering and uncovering and checks animator states,
 * callbacks and the loading figures at chosen times. Tests write the content first and then call
 * Instance(), which creates the overlay and starts its one-second opening; OpenedOverlay skips
 * past that. DeloyTransition starts a kind's Expand, and the action runs when the clip's event
 * comes at 0.5 s. CloseAllTransitions then ends the cover in a later frame. The waits are picked
 * to fall clearly before or after these moments, such as 0.4 s and 0.6 s around the event.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/input/event_system.h"
#include "engine/routines/scheduler.h"
#include "engine/scene_io/scene_builder.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/storage/resources.h"
#include "engine/ui/image.h"
#include "game/foundation/scene_transition_seam.h"
#include "game/foundation/utilities.h"
#include "game/presentation/scene_transition_manager.h"
#include "tests/game/presentation/overlay_test_content.h"

namespace {

using game::CSceneTransitionManager;
using overlay_test::Seconds;
using overlay_test::StateOf;
using overlay_test::Type;

/// An overlay past its opening second, idle.
CSceneTransitionManager* OpenedOverlay(testing_support::TestEngine& t,
                                       const overlay_test::OverlayOptions& options = {}) {
  overlay_test::WriteOverlayContent(t, options);
  CSceneTransitionManager* overlay = CSceneTransitionManager::Instance();
  // The opening loops for 1 s and the Close clip takes 0.25 s, so 1.5 s leaves a margin. A null
  // overlay is handed back unchanged for the caller's ASSERT to report.
  if (overlay != nullptr) Seconds(t, 1.5f);
  return overlay;
}

}  // namespace

TEST(presentation, OverlayOpeningCurtainLoopsOneSecondThenCloses) {
  testing_support::TestEngine t;
  overlay_test::WriteOverlayContent(t);
  // The capture has to exist before Instance(), or complaints made while the overlay is built
  // would go uncounted.
  engine::LogCapture log;
  CSceneTransitionManager* overlay = CSceneTransitionManager::Instance();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(overlay->gameObject()->name(), "Overlay");
  // Fade, Windscreen and Flash; the LoadingState node carries no controller and is not counted.
  EXPECT_EQ(overlay->m_TransitionControllerList.size(), 3u);
  EXPECT_TRUE(overlay->m_EnterMenuFirst);
  EXPECT_EQ(StateOf(*overlay, "Windscreen"), "Loop");

  overlay->CloseAllTransitions(0);  // the intro's own close falls into the opening
  // At 0.9 s the curtain must still loop although a close was asked at the start; at 1.1 s the
  // opening second is over and it closes by itself.
  Seconds(t, 0.9f);
  EXPECT_EQ(StateOf(*overlay, "Windscreen"), "Loop");
  Seconds(t, 0.2f);
  EXPECT_EQ(StateOf(*overlay, "Windscreen"), "Close");
  EXPECT_FALSE(overlay->m_EnterMenuFirst);
  EXPECT_EQ(overlay->m_CurTransitionController->TransitionType(), Type::Windscreen);

  t.WriteScene("A", R"({"objects": []})");
  // The new scene is empty, so the overlay survives only if it does not belong to the scene being
  // replaced.
  t.engine().scenes().LoadScene("A");
  t.Frames(2);
  EXPECT_EQ(CSceneTransitionManager::Instance(), overlay);  // kept across loads
}

TEST(presentation, OverlayRunsOnlyTheFirstOfTwoRequestsInAFrame) {
  testing_support::TestEngine t;
  CSceneTransitionManager* overlay = OpenedOverlay(t);
  ASSERT_NE(overlay, nullptr);
  std::vector<std::string> ran;
  overlay->DeloyTransition([&] { ran.push_back("first"); }, Type::Fade);
  // Refused because m_IsTransiting is set. The request is dropped and not queued: "second" does
  // not appear later either.
  overlay->DeloyTransition([&] { ran.push_back("second"); }, Type::Fade);
  EXPECT_TRUE(overlay->m_IsTransiting);
  EXPECT_EQ(StateOf(*overlay, "Fade"), "Expand");
  // 0.4 s is before the completion event at 0.5 s, and the further 0.2 s passes it.
  Seconds(t, 0.4f);
  EXPECT_TRUE(ran.empty());
  Seconds(t, 0.2f);
  EXPECT_EQ(ran, std::vector<std::string>{"first"});
  EXPECT_FALSE(overlay->m_IsTransiting);

  // No close came in between, so the Fade has to expand again from its covered state and raise its
  // event a second time.
  overlay->DeloyTransition([&] { ran.push_back("third"); }, Type::Fade);
  Seconds(t, 0.6f);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));
}

TEST(presentation, OverlayCloseAllTransitionsClosesInALaterFrame) {
  testing_support::TestEngine t;
  CSceneTransitionManager* overlay = OpenedOverlay(t);
  ASSERT_NE(overlay, nullptr);
  overlay->DeloyTransition([] {}, Type::Fade);
  Seconds(t, 0.6f);
  overlay->CloseAllTransitions(0);
  // The clip has ended, but the state stays "Expand" until something changes it. The close has
  // only been noted here, and the next frame carries it out.
  EXPECT_EQ(StateOf(*overlay, "Fade"), "Expand");
  t.Frame();
  EXPECT_EQ(StateOf(*overlay, "Fade"), "Close");
}

// A scene that uncovers and at once asks for the next fade: the pending
// close belongs to the cover that was there, and must not cut the new
// fade short (its completion would never come, and the overlay would
// refuse every later request).
TEST(presentation, OverlayCloseAskedBeforeACoverLeavesThatCoverToFinish) {
  testing_support::TestEngine t;
  CSceneTransitionManager* overlay = OpenedOverlay(t);
  ASSERT_NE(overlay, nullptr);
  overlay->DeloyTransition([] {}, Type::Fade);
  Seconds(t, 0.6f);
  overlay->CloseAllTransitions(0);
  int runs = 0;
  // Asked in the same frame as the close above, before that close has been carried out.
  overlay->DeloyTransition([&] { ++runs; }, Type::Flash);
  ASSERT_TRUE(overlay->m_IsTransiting);
  Seconds(t, 0.6f);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(overlay->m_IsTransiting);
  EXPECT_NE(StateOf(*overlay, "Flash"), "Close");  // still covering, for the next scene to close
}

TEST(presentation, OverlayKindThatCannotExpandRunsTheActionAtOnce) {
  // A kind the template lacks, and a kind without an animator.
  for (const Type type : {Type::Rainbow, Type::Fade}) {
    testing_support::TestEngine t;
    overlay_test::OverlayOptions options;
    // Applies to both passes: Rainbow is absent from the template in any case, while Fade is there
    // but has nothing to play its Expand.
    options.fadeAnimator = false;
    CSceneTransitionManager* overlay = OpenedOverlay(t, options);
    ASSERT_NE(overlay, nullptr);
    int runs = 0;
    overlay->DeloyTransition([&] { ++runs; }, type);
    // No frame has been stepped since the request, so the action must have run inside
    // DeloyTransition. Waiting for an event would hang here, as no clip exists to raise it.
    EXPECT_EQ(runs, 1) << engine::EnumName(type);
    EXPECT_FALSE(overlay->m_IsTransiting) << engine::EnumName(type);
    overlay->DeloyTransition([&] { ++runs; }, Type::Windscreen);  // the overlay still takes requests
    EXPECT_TRUE(overlay->m_IsTransiting);
  }
}

TEST(presentation, OverlayKeepsAnActionThatAsksForTheNextTransition) {
  testing_support::TestEngine t;
  CSceneTransitionManager* overlay = OpenedOverlay(t);
  ASSERT_NE(overlay, nullptr);
  int secondRuns = 0;
  // The inner request is made while the Fade's completion is still being handled. The manager must
  // therefore release its flag and stored action before running the action: released later, the
  // inner request would be refused, or its action wiped.
  overlay->DeloyTransition([&] { overlay->DeloyTransition([&] { ++secondRuns; }, Type::Flash); }, Type::Fade);
  Seconds(t, 0.6f);
  EXPECT_TRUE(overlay->m_IsTransiting);
  // The stored action is now the inner one, waiting for the Flash to finish.
  EXPECT_TRUE(static_cast<bool>(overlay->m_OnTransitionComplete));
  // The Flash started at about 0.5 s and is due at about 1.0 s; the total is now 1.2 s.
  Seconds(t, 0.6f);
  EXPECT_EQ(secondRuns, 1);
  EXPECT_FALSE(overlay->m_IsTransiting);
}

TEST(presentation, OverlayTransitionDuringTheOpeningIsClosedByItsScene) {
  testing_support::TestEngine t;
  overlay_test::WriteOverlayContent(t);
  CSceneTransitionManager* overlay = CSceneTransitionManager::Instance();
  ASSERT_NE(overlay, nullptr);
  bool loaded = false;
  overlay->DeloyTransition([&] { loaded = true; }, Type::Fade);
  EXPECT_TRUE(overlay->m_IsTransiting);  // accepted during the opening
  Seconds(t, 0.6f);
  ASSERT_TRUE(loaded);
  overlay->CloseAllTransitions(0);  // the new scene uncovers itself inside the opening second
  // The close is held back, as the opening is still running at 0.6 s.
  EXPECT_EQ(StateOf(*overlay, "Fade"), "Expand");
  // At 1.1 s the opening has ended, and both the curtain and the Fade whose close was waiting are
  // closing.
  Seconds(t, 0.5f);
  EXPECT_EQ(StateOf(*overlay, "Windscreen"), "Close");
  EXPECT_EQ(StateOf(*overlay, "Fade"), "Close");
  // Closing the Windscreen at the end of the opening must not make it the current kind again.
  EXPECT_EQ(overlay->m_CurTransitionController->TransitionType(), Type::Fade);
}

TEST(presentation, OverlayOpeningLeavesAFadeRequestedDuringItCurrent) {
  // The Fade still expands when the opening ends; its scene's close, after
  // the opening, must reach it.
  testing_support::TestEngine t;
  overlay_test::WriteOverlayContent(t);
  CSceneTransitionManager* overlay = CSceneTransitionManager::Instance();
  ASSERT_NE(overlay, nullptr);
  // The Fade starts at 0.8 s. At 1.1 s the opening is over but the Fade is only 0.3 s into its
  // Expand, so just the Windscreen may close. At 1.4 s the Fade has passed its event and can be
  // closed by request.
  Seconds(t, 0.8f);
  overlay->DeloyTransition([] {}, Type::Fade);
  Seconds(t, 0.3f);
  EXPECT_EQ(StateOf(*overlay, "Windscreen"), "Close");
  EXPECT_EQ(StateOf(*overlay, "Fade"), "Expand");
  Seconds(t, 0.3f);
  overlay->CloseAllTransitions(0);
  t.Frame();
  EXPECT_EQ(StateOf(*overlay, "Fade"), "Close");
}

TEST(presentation, OverlaySecondCopyDestroysItself) {
  testing_support::TestEngine t;
  overlay_test::WriteOverlayContent(t);
  CSceneTransitionManager* overlay = CSceneTransitionManager::Instance();
  ASSERT_NE(overlay, nullptr);
  auto prefab = t.engine().resources().LoadPrefab(overlay_test::kTemplatePath);
  ASSERT_NE(prefab, nullptr);
  // Held through a Ref, which turns false once the object is gone; a raw pointer could not be
  // tested after the frame.
  engine::Ref<engine::GameObject> copy = engine::Instantiate(*prefab);
  ASSERT_TRUE(copy);
  // Already marked when Instantiate returns, so the copy finds the existing overlay during its own
  // creation. The object itself lasts until the frame is stepped.
  EXPECT_TRUE(copy->pendingDestroy());
  t.Frame();
  EXPECT_FALSE(copy);
  EXPECT_EQ(CSceneTransitionManager::Instance(), overlay);
  // The first overlay's opening goes on undisturbed by the copy.
  EXPECT_EQ(StateOf(*overlay, "Windscreen"), "Loop");
}

TEST(presentation, OverlayMissingTemplateGivesTheDirectPath) {
  testing_support::TestEngine t;
  // The configuration names a template that has not been written, so the lookup gets as far as the
  // path and then fails.
  overlay_test::WriteFile(t.content() / "resources/Config/General_Game_Config.json",
                          R"({"SCREEN_TRANSITION_PREFAB_RESOURCE_PATH": "UI/Test/Overlay"})");
  engine::LogCapture log;
  EXPECT_EQ(CSceneTransitionManager::Instance(), nullptr);
  int runs = 0;
  // Without an overlay the static call runs the action itself, at once.
  CSceneTransitionManager::SafeDeloyTransition([&] { ++runs; }, Type::Fade);
  EXPECT_EQ(runs, 1);
  CSceneTransitionManager::SafeCloseAllTransitions(0);
  // The seam behaves differently: it returns false and leaves the action unrun, so the caller has
  // to carry on alone. Hence runs stays at 1.
  EXPECT_FALSE(game::SceneTransitionSeam::Deploy([&] { ++runs; }, Type::Fade));
  EXPECT_EQ(runs, 1);

  overlay_test::WriteOverlayContent(t);  // a later request tries again
  // A failed attempt is not remembered, so the same call succeeds once the files are there.
  EXPECT_NE(CSceneTransitionManager::Instance(), nullptr);
}

TEST(presentation, OverlayTakesTheGameManagersFadeThroughTheSeam) {
  testing_support::TestEngine t;
  CSceneTransitionManager* overlay = OpenedOverlay(t);
  ASSERT_NE(overlay, nullptr);
  int runs = 0;
  // True means the overlay has taken the action over. It is still waiting at this point and runs
  // when the Expand event comes, so the caller must not run it too.
  EXPECT_TRUE(game::SceneTransitionSeam::Deploy([&] { ++runs; }, Type::Fade));
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(overlay->m_IsTransiting);
  Seconds(t, 0.6f);
  EXPECT_EQ(runs, 1);
}

TEST(presentation, OverlayThreatRotation) {
  struct Case {
    int threats;
    std::vector<int> shown;
  };
  // The index moves on before a threat is shown and wraps at the end. With three threats the first
  // call shows 1, then 2, 0 and 1 again; with a single one it stays at 0.
  for (const Case& c : {Case{1, {0, 0, 0}}, Case{3, {1, 2, 0, 1}}}) {
    testing_support::TestEngine t;
    overlay_test::OverlayOptions options;
    options.threats = c.threats;
    CSceneTransitionManager* overlay = OpenedOverlay(t, options);
    ASSERT_NE(overlay, nullptr);
    ASSERT_EQ(overlay->m_ThreatControllerList.size(), static_cast<std::size_t>(c.threats));
    EXPECT_FALSE(overlay->m_ThreatsGO->activeSelf());  // hidden before the first frame
    std::vector<int> shown;
    for (std::size_t n = 0; n < c.shown.size(); ++n) {
      overlay->ShowThreat();
      t.Frame();
      int active = -1;
      int count = 0;
      for (std::size_t i = 0; i < overlay->m_ThreatControllerList.size(); ++i) {
        if (overlay->m_ThreatControllerList[i]->gameObject()->activeSelf()) {
          active = static_cast<int>(i);
          ++count;
        }
      }
      // Exactly one may be active, so showing the next threat has to hide the one before. With a
      // count of 1, `active` holds that threat's index.
      EXPECT_EQ(count, 1);
      shown.push_back(active);
    }
    EXPECT_EQ(shown, c.shown) << c.threats << " threats";
    overlay->HideThreat();
    EXPECT_FALSE(overlay->m_ThreatsGO->activeSelf());
  }
}

TEST(presentation, OverlayScareCallComesHalfASecondAfterAThreatUnlessKilled) {
  for (const bool killed : {false, true}) {
    testing_support::TestEngine t;
    CSceneTransitionManager* overlay = OpenedOverlay(t);
    ASSERT_NE(overlay, nullptr);
    overlay->ShowChar();
    EXPECT_EQ(overlay->m_SkallowinSkeGraphic->AnimationName(), "Bot_Swim");
    // Starts the half-second wait. The checks fall at 0.3 s, before the call is due, and at 0.6 s,
    // after it.
    overlay->ShowThreat();
    Seconds(t, 0.3f);
    EXPECT_EQ(overlay->m_SkallowinSkeGraphic->AnimationName(), "Bot_Swim");
    // The waiting call carries this tag, so killing the tag cancels it and the character keeps its
    // swimming animation.
    if (killed) t.engine().scheduler().KillAll("CANBEKILLED");  // a scene's texture pack went
    Seconds(t, 0.3f);
    EXPECT_EQ(overlay->m_SkallowinSkeGraphic->AnimationName(), killed ? "Bot_Swim" : "Bot_Swim_Scare");
  }
}

TEST(presentation, OverlayShowsAndHidesTheLoadingCharacter) {
  testing_support::TestEngine t;
  CSceneTransitionManager* overlay = OpenedOverlay(t);
  ASSERT_NE(overlay, nullptr);
  engine::SkeletonGraphic* graphic = overlay->m_SkallowinSkeGraphic.get();
  ASSERT_NE(graphic, nullptr);
  EXPECT_EQ(graphic->color.a, 0.0f);  // hidden before the first frame
  // Hidden in two ways, by alpha and by scale; ShowChar has to undo both.
  EXPECT_EQ(graphic->transform()->localScale().x, 0.0f);
  overlay->ShowChar();
  EXPECT_EQ(graphic->color.a, 1.0f);
  EXPECT_EQ(graphic->transform()->localScale().x, 1.0f);
  ASSERT_NE(overlay->m_SkallowinWaveSlot, nullptr);
  EXPECT_EQ(overlay->m_SkallowinWaveSlot->color, (engine::Color{0, 0, 0, 0}));  // no flash colour yet
  overlay->HideChar();
  EXPECT_EQ(graphic->color.a, 0.0f);
}

TEST(presentation, OverlayFlashColourTintsOnlyWhileAFlashIsCurrent) {
  testing_support::TestEngine t;
  CSceneTransitionManager* overlay = OpenedOverlay(t);
  ASSERT_NE(overlay, nullptr);
  // Copied before the call, so the later comparison is with the colour the threat had at the
  // start.
  const engine::Color water = overlay->m_ThreatControllerList[0]->m_WaterChunkImg->color();
  overlay->RandomFlashTransitionColor();  // Windscreen is current
  EXPECT_EQ(overlay->m_MainTransitionColor, (engine::Color{0, 0, 0, 0}));
  EXPECT_EQ(overlay->m_ThreatControllerList[0]->m_WaterChunkImg->color(), water);

  overlay->DeloyTransition([] {}, Type::Flash);
  // The options hold a single colour, which makes the random choice certain to be red.
  overlay->RandomFlashTransitionColor();
  const engine::Color red{1, 0, 0, 1};
  EXPECT_EQ(overlay->m_MainTransitionColor, red);
  // The second threat is checked to show that the tint reaches further than the first one.
  EXPECT_EQ(overlay->m_ThreatControllerList[1]->m_WaterChunkImg->color(), red);
  EXPECT_EQ(overlay->m_ThreatControllerList[1]->m_WaterCoverImg->color(), red);
  EXPECT_EQ(overlay->m_SkallowinWaveSlot->color, red);
  // This circle sits under Circles and Inner, so finding it red shows that the tint goes down
  // through nested objects.
  engine::GameObject* deep = game::Utilities::FindObject(overlay->gameObject(), "Circle Fade");
  EXPECT_EQ(deep->GetComponent<engine::Image>()->color(), red);
}

TEST(presentation, OverlayRandomColourIsWhiteWithoutColours) {
  testing_support::TestEngine t;
  overlay_test::OverlayOptions options;
  // With nothing to draw from, the choice must fall back to a fixed colour instead of indexing an
  // empty list.
  options.colors.clear();
  CSceneTransitionManager* overlay = OpenedOverlay(t, options);
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->GetRandomTransitionColor(), engine::Color::White());
}

TEST(presentation, ShippedOverlayTemplateRunsACycleWithoutComplaint) {
  testing_support::TestEngine t;
  const std::filesystem::path shipped = PIMBLE_CONTENT_DIR;
  for (const char* part :
       {"resources/Config", "resources/UI/Transition", "animators", "skeletons", "images/overlay"}) {
    // copy does not create missing parent folders, so the nested target is made first.
    // overwrite_existing keeps the copy from failing on files already in the test's folder.
    std::filesystem::create_directories(t.content() / part);
    std::filesystem::copy(
        shipped / part, t.content() / part,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
  // Placed before the overlay is built and read at the very end, so it covers loading as well as
  // both cycles.
  engine::LogCapture log;
  CSceneTransitionManager* overlay = CSceneTransitionManager::Instance();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->m_TransitionControllerList.size(), 3u);
  EXPECT_EQ(overlay->m_ThreatControllerList.size(), 2u);
  ASSERT_TRUE(overlay->m_SkallowinSkeGraphic);
  const engine::Skeleton* skeleton = overlay->m_SkallowinSkeGraphic->skeleton();
  ASSERT_NE(skeleton, nullptr);
  for (const char* skin : {"Boat_1", "Boat_2", "Boat_3", "Boat_4", "Boat_5"})
    EXPECT_NE(skeleton->data().FindSkin(skin), nullptr) << skin;
  // The Flash kind's circles are round pictures, shown only while a flash
  // plays.
  const auto flashCirclesShown = [&] {
    int shown = 0;
    for (const char* name : {"Circle Follower", "Circle Follower Fade", "Circle Start", "Circle Fade"}) {
      const engine::GameObject* circle = game::Utilities::FindObject(overlay->gameObject(), name);
      EXPECT_TRUE(circle != nullptr && circle->GetComponent<engine::Image>()->sprite()) << name;
      // EXPECT_TRUE lets the test go on after a failure, hence the second null check.
      // activeInHierarchy also counts a circle as hidden when only a parent is switched off.
      if (circle != nullptr && circle->activeInHierarchy()) ++shown;
    }
    return shown;
  };
  Seconds(t, 1.5f);
  EXPECT_EQ(StateOf(*overlay, "Windscreen"), "Close");
  EXPECT_EQ(flashCirclesShown(), 0);
  engine::EventSystem* events = engine::EventSystem::current();
  ASSERT_NE(events, nullptr);
  // Both kinds run on the same overlay, so the second cycle also shows that the first one restored
  // everything it changed.
  for (const Type type : {Type::Fade, Type::Flash}) {
    int runs = 0;
    overlay->DeloyTransition([&] { ++runs; }, type);
    Seconds(t, 0.6f);
    EXPECT_EQ(runs, 1) << engine::EnumName(type);
    // Covered: no touches get through, the loading scene shows.
    EXPECT_FALSE(events->enabled()) << engine::EnumName(type);
    EXPECT_EQ(overlay->m_SkallowinSkeGraphic->color.a, 1.0f) << engine::EnumName(type);
    EXPECT_TRUE(overlay->m_ThreatsGO->activeSelf()) << engine::EnumName(type);
    // The Fade covers without the circles; the Flash must show the four counted above.
    EXPECT_EQ(flashCirclesShown(), type == Type::Flash ? 4 : 0) << engine::EnumName(type);
    overlay->CloseAllTransitions(0);
    // Leaves time for the close, which starts in a later frame, and for the uncovering to finish
    // before the hidden state is checked.
    Seconds(t, 0.6f);
    EXPECT_EQ(flashCirclesShown(), 0) << engine::EnumName(type);
    EXPECT_TRUE(events->enabled()) << engine::EnumName(type);
    EXPECT_EQ(overlay->m_SkallowinSkeGraphic->color.a, 0.0f) << engine::EnumName(type);
    EXPECT_FALSE(overlay->m_ThreatsGO->activeSelf()) << engine::EnumName(type);
  }
  for (const auto& record : log.records()) {
    // ADD_FAILURE does not stop the loop, so each warning or error is reported with its own
    // message.
    if (record.level != engine::LogLevel::Info) ADD_FAILURE() << record.message;
  }
}
