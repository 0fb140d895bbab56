/*
 * Loads a scene with two jeep managers under the transition overlay and checks that the first one
 * stays as the instance, that the overlay then opens, and that the instance is cleared once
 * another scene replaces it.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "game/minigames/construction_food_jeep/jeep/minigame_jeep.h"
#include "game/presentation/scene_transition_manager.h"
#include "tests/game/presentation/overlay_test_content.h"
#include "tests/support/engine_fixture.h"

namespace {

TEST(minigames, JeepManagerIsOnePerSceneAndUncoversTheScene) {
  testing_support::TestEngine t;
  overlay_test::WriteOverlayContent(t);
  game::CSceneTransitionManager* overlay = game::CSceneTransitionManager::Instance();
  ASSERT_NE(overlay, nullptr);
  overlay_test::Seconds(t, 1.5f);
  t.WriteScene("A", R"({"objects": [
      {"name": "First", "components": [{"type": "MinigameJeep"}]},
      {"name": "Second", "components": [{"type": "MinigameJeep"}]}]})");
  t.WriteScene("B", R"({"objects": []})");
  // The scene comes under the Fade overlay, as from the puzzle.
  overlay->DeloyTransition([&t] { t.engine().scenes().LoadScene("A"); }, overlay_test::Type::Fade);
  // Long enough for the fade to cover the screen and run the callback that loads scene A.
  overlay_test::Seconds(t, 0.6f);
  ASSERT_NE(game::MinigameJeep::Instance(), nullptr);
  EXPECT_EQ(game::MinigameJeep::Instance()->gameObject()->name(), "First");
  int managers = 0;
  // A destroyed object can still be listed until its removal is carried out, so those pending are
  // left out; otherwise the second manager might be counted as well.
  for (engine::GameObject* go : t.engine().world().AllObjects()) {
    if (!go->pendingDestroy() && go->GetComponent<game::MinigameJeep>() != nullptr) ++managers;
  }
  EXPECT_EQ(managers, 1);
  EXPECT_EQ(overlay_test::StateOf(*overlay, "Fade"), "Close");

  t.engine().scenes().LoadScene("B");
  t.Frames(2);
  EXPECT_EQ(game::MinigameJeep::Instance(), nullptr);
}

}  // namespace
