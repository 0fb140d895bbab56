/*
 * Drives STB_Player, the begin storyboard, and STB_Final, the closing one, frame by frame on
 * skeletons whose animations last 0.1 s. MakeBoard wires a player to its data, skeleton and
 * follow-up panel, and the tests observe animation starts, the panel's visibility and the ended
 * state. Fields must be set before the first frame, since the player reads them at its start. The
 * cases cover the watched flag, the playing order, foreign completions, the blind effect and
 * skipping.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene_io/scene_builder.h"
#include "engine/skeleton/animation_state.h"
#include "engine/storage/preferences.h"
#include "game/foundation/game_manager.h"
#include "game/journey/stb_data.h"
#include "game/journey/stb_final.h"
#include "game/journey/stb_player.h"
#include "tests/game/journey/stb_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::STB_Data;
using game::STB_Final;
using game::STB_Player;

/// A begin storyboard and the panel it leads to.
struct Board {
  engine::SkeletonAnimation* skeleton = nullptr;
  STB_Data* data = nullptr;
  STB_Player* player = nullptr;
  engine::GameObject* panel = nullptr;
  std::vector<std::string> started;  ///< every animation start, in order
};

/// The player is created before its first frame, so fields set here are
/// read at its start.
Board MakeBoard(const std::vector<std::string>& list, const std::string& start = "",
                const std::string& name = "STB_Police_Olka", bool withSkeleton = true) {
  Board b;
  b.panel = engine::GameObject::Create("Panel");
  auto* go = engine::GameObject::Create("Storyboard");
  b.data = go->AddComponent<STB_Data>();
  b.data->p_stbName = name;
  if (withSkeleton) {
    // "X" appears in none of the play lists used here, so it can stand for the scene's own
    // animation or for a foreign one.
    b.skeleton = stb_test::Skeleton("StoryboardSkeleton", {"A", "B", "C", "X"}, start);
    b.data->p_skeAnim = b.skeleton;
  }
  b.player = go->AddComponent<STB_Player>();
  b.player->p_stbData = b.data;
  b.player->p_nextObject = b.panel;
  b.player->p_multipleAnim = list;
  b.player->Awake();  // added by code after creation: hide the panel as a scene would
  return b;
}

// The handler keeps a reference to the board, so the board must stay in place while the skeleton
// can still start animations. Subscribing after MakeBoard leaves out the start made while the
// skeleton was built: with scene animation "X" and list "B", only "B" is recorded.
void Record(Board& b) {
  b.skeleton->state()->Start.Subscribe(
      [&b](engine::TrackEntry& e) { b.started.push_back(e.animationName()); });
}

TEST(journey, BeginStoryboardFirstVisitStoresItsFlagSecondVisitOffersNext) {
  testing_support::TestEngine t;
  {
    stb_test::Hud hud = stb_test::MakeHud();
    Board b = MakeBoard({"A", "B"});
    EXPECT_FALSE(b.panel->activeSelf());
    EXPECT_FALSE(game::GameManager::IsWatched_STB("STB_Police_Olka"));
    // The first frame of a first visit stores the flag, in the preferences too, and starts "A"
    // without offering NEXT.
    t.Frame();
    EXPECT_TRUE(game::GameManager::IsWatched_STB("STB_Police_Olka"));
    EXPECT_EQ(engine::Engine::current().preferences().GetInt("STB_Police_Olka"), 1);
    EXPECT_FALSE(hud.NextShown());
    EXPECT_EQ(stb_test::Current(b.skeleton), "A");
    // Clears the first visit's objects, including the HUD root above the NEXT button, so the
    // second visit has one manager and one board.
    for (auto* go : {hud.manager->gameObject(), hud.next->transform()->parent()->gameObject(),
                     b.player->gameObject(), b.skeleton->gameObject(), b.panel}) {
      engine::Destroy(go);
    }
    // Destruction is deferred, so a frame runs before the replacements are created.
    t.Frame();
  }
  stb_test::Hud hud = stb_test::MakeHud();
  Board b = MakeBoard({"A", "B"});
  // The same engine is still running and the stored flag remains, so this start counts as a second
  // visit and shows NEXT.
  t.Frame();
  ASSERT_TRUE(hud.NextShown());
  EXPECT_TRUE(b.skeleton->gameObject()->activeSelf());
  // One click does the whole hand-over: the skeleton hides, the panel appears, NEXT hides again
  // and the player counts as ended.
  hud.next->OnClick();
  EXPECT_FALSE(b.skeleton->gameObject()->activeSelf());
  EXPECT_TRUE(b.panel->activeSelf());
  EXPECT_FALSE(hud.NextShown());
  EXPECT_TRUE(b.player->IsEnded());
}

// One run of the player: its input, the starts it must make and the most frames it may take.
struct SequenceCase {
  const char* label;
  std::vector<std::string> list;
  std::string start;  ///< the skeleton's scene animation
  bool skeleton;
  std::vector<std::string> played;  ///< starts after the player's first frame
  int framesToEnd;                  ///< -1: never ends
};

TEST(journey, StoryboardSequencePlaysEachEntryOnceThenEnds) {
  // 0.1 s at 60 frames per second is 6 frames, plus 2 of slack, giving 8 per animation; the
  // four-entry case may therefore take 32.
  const int perAnim = static_cast<int>(stb_test::kAnimSeconds * 60.0f) + 2;
  const std::vector<SequenceCase> cases = {
      {"repeated names play through to the end",
       {"A", "B", "A", "C"},
       "",
       true,
       {"A", "B", "A", "C"},
       4 * perAnim},
      {"one entry", {"B"}, "X", true, {"B"}, perAnim},
      {"empty list replays the scene's animation once", {}, "X", true, {"X"}, perAnim},
      {"empty list and no animation ends at once", {}, "", true, {}, 0},
      {"no skeleton ends at once", {"A"}, "", false, {}, 0},
      {"an entry the skeleton lacks ends the storyboard", {"A", "Missing"}, "", true, {"A"}, perAnim},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    testing_support::TestEngine t;
    engine::LogCapture log;
    Board b = MakeBoard(c.list, c.start, "STB_Test", c.skeleton);
    if (b.skeleton != nullptr) Record(b);
    // This frame is not counted, so a case with a limit of 0 must have ended within the player's
    // first frame.
    t.Frame();
    int frames = 0;
    // The cap of 80 frames turns a storyboard that never ends into a failed check instead of an
    // endless loop.
    while (!b.player->IsEnded() && frames < 10 * perAnim) {
      t.Frame();
      ++frames;
    }
    EXPECT_EQ(b.started, c.played);
    EXPECT_TRUE(b.player->IsEnded());
    EXPECT_LE(frames, c.framesToEnd);
    EXPECT_TRUE(b.panel->activeSelf());
    if (b.skeleton != nullptr) {
      EXPECT_FALSE(b.skeleton->gameObject()->activeSelf());
    }
  }
}

TEST(journey, StoryboardIgnoresACompletionNotInItsList) {
  testing_support::TestEngine t;
  Board b = MakeBoard({"A", "B"});
  t.Frame();
  // Replaces "A" on track 0 while it is playing. "X" then completes well within the 20 frames, and
  // the player must neither move on to "B" nor end.
  b.skeleton->state()->SetAnimation(0, "X", false);
  t.Frames(20);
  EXPECT_EQ(stb_test::Current(b.skeleton), "X");
  EXPECT_FALSE(b.player->IsEnded());
  EXPECT_FALSE(b.panel->activeSelf());
}

TEST(journey, StoryboardBlindShowsThePanelAfterItsFadesOrAtOnceWithoutASprite) {
  for (bool sprite : {true, false}) {
    SCOPED_TRACE(sprite ? "with a sprite" : "without a sprite");
    testing_support::TestEngine t;
    // A template is copied from its data, so it is built from data.
    nlohmann::json blind = {
        {"name", "Blind"}, {"id", "blind"}, {"active", false}, {"components", {{{"type", "BlindEffect"}}}}};
    if (sprite) {
      blind["components"].push_back({{"type", "SpriteRenderer"}});
      // Index 0 is the BlindEffect, the first component of the array; its image refers to the
      // SpriteRenderer on the same object.
      blind["components"][0]["fields"] = {{"p_image", {{"ref", "blind"}, {"component", "SpriteRenderer"}}}};
    }
    engine::SceneBuilder::BuildScene(nlohmann::json{{"objects", {blind}}}, "test");
    engine::GameObject* blindTemplate = nullptr;
    for (engine::GameObject* go : engine::Engine::current().world().AllObjects()) {
      if (go->name() == "Blind") blindTemplate = go;
    }
    ASSERT_NE(blindTemplate, nullptr);
    // With an empty list and no scene animation there is nothing to play, so only the effect can
    // delay the panel.
    Board b = MakeBoard({}, "", "STB_Blind");
    b.player->p_useEffect = true;
    b.player->p_blindEffect = blindTemplate;
    t.Frame();  // nothing to play: the storyboard ends at once
    ASSERT_TRUE(b.player->IsEnded());
    ASSERT_TRUE(b.player->m_cache);
    // The effect runs on a copy placed under the player, not on the template itself.
    EXPECT_EQ(b.player->m_cache->transform()->parent(), b.player->transform());
    if (sprite) {
      EXPECT_FALSE(b.panel->activeSelf());
      // The panel is still hidden after 140 frames and must be visible after 157, about 2.6 s, so
      // the fades end between the two.
      t.Frames(140);  // 2.3 s
      EXPECT_FALSE(b.panel->activeSelf());
      t.Frames(20);
    }
    // Without a sprite no further frame has run, so the panel must already be visible in the frame
    // that ended the storyboard.
    EXPECT_TRUE(b.panel->activeSelf());
    EXPECT_FALSE(b.player->m_cache->gameObject()->activeSelf());
  }
}

TEST(journey, ClosingStoryboardEndsOnceAndSkipsWithoutAHud) {
  testing_support::TestEngine t;
  auto* go = engine::GameObject::Create("Final");
  auto* data = go->AddComponent<STB_Data>();
  data->p_skeAnim = stb_test::Skeleton("FinalSkeleton", {"A", "B"});
  auto* final = go->AddComponent<STB_Final>();
  final->p_data = data;
  final->p_multipleAnim = {"A", "B"};
  final->p_playAnimCompleteHide = true;
  int finished = 0;
  final->SetOnAnimFinish([&finished] { ++finished; });
  t.Frame();
  EXPECT_EQ(stb_test::Current(data->p_skeAnim.get()), "A");
  // Skipping during "A", with "B" still to come, must run the callback at once and hide the
  // object.
  final->Skip();  // no UIManager in this scene
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(go->activeSelf());
  // A second skip finds the storyboard already finished and must not run the callback again.
  final->Skip();
  EXPECT_EQ(finished, 1);
}

}  // namespace
