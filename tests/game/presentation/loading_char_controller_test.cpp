/*
 * Checks how the loading character picks a random skin and plays a named animation on its child
 * skeleton. A helper builds the character from a list of skin names, so a test decides which of
 * the boat skins exist; the tests then draw repeatedly and collect the skins worn in a set.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "game/presentation/loading_char_controller.h"
#include "tests/game/presentation/overlay_test_content.h"

namespace {

using game::CLoadingCharController;

/// "MainChar" with its controller over a "Skallowin" skeleton of these skins.
CLoadingCharController* MakeCharacter(const std::vector<std::string>& skins, const std::string& initialSkin) {
  engine::GameObject* mainChar = engine::GameObject::Create("MainChar");
  // The parent stays inactive while it is built, so the controller's creation runs at the
  // SetActive(true) below, when the child graphic already has its data and initial skin.
  mainChar->SetActive(false);
  engine::GameObject* skallowin = engine::GameObject::Create("Skallowin", mainChar->transform());
  auto* graphic = skallowin->AddComponent<engine::SkeletonGraphic>();
  graphic->SetSkeletonDataAsset(
      engine::SkeletonDataAsset::FromText(overlay_test::Skeleton(skins), "skallowin"));
  graphic->initialSkinName = initialSkin;
  auto* controller = mainChar->AddComponent<CLoadingCharController>();
  mainChar->SetActive(true);
  return controller;
}

// Gives an empty name when no skin is worn, so the result can go straight into a set.
std::string SkinOf(const CLoadingCharController& c) {
  const engine::Skin* skin = c.m_SkeGraphic->skeleton()->skin();
  return skin != nullptr ? skin->name : "";
}

}  // namespace

TEST(presentation, LoadingCharWearsEveryBoatSkin) {
  testing_support::TestEngine t;
  CLoadingCharController* c = MakeCharacter({"Boat_1", "Boat_2", "Boat_3", "Boat_4", "Boat_5"}, "Boat_1");
  ASSERT_TRUE(c->m_SkeGraphic);
  std::set<std::string> worn;
  // If the five skins are equally likely, the chance that 200 draws miss one is about 5 * 0.8^200,
  // far too small to make the test flicker.
  for (int i = 0; i < 200; ++i) {
    c->RandomSkin();
    worn.insert(SkinOf(*c));
  }
  EXPECT_EQ(worn, (std::set<std::string>{"Boat_1", "Boat_2", "Boat_3", "Boat_4", "Boat_5"}));
}

TEST(presentation, LoadingCharFallsBackToBoat5OrKeepsItsSkin) {
  struct Case {
    std::vector<std::string> skins;  // the first is worn at the start
    std::set<std::string> worn;
  };
  for (const Case& c : {Case{{"Boat_3", "Boat_5"}, {"Boat_3", "Boat_5"}},  // others drawn show Boat_5
                        Case{{"Sail"}, {"Sail"}}}) {                       // no Boat_5 either: kept
    testing_support::TestEngine t;
    CLoadingCharController* character = MakeCharacter(c.skins, c.skins.front());
    engine::LogCapture log;
    std::set<std::string> worn;
    for (int i = 0; i < 50; ++i) {
      character->RandomSkin();
      // Recorded after the draw, so the starting skin counts only if a draw leaves it on or picks
      // it.
      worn.insert(SkinOf(*character));
    }
    EXPECT_EQ(worn, c.worn);
    // A skin that does not exist is an expected case and must be handled without a log line.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);
  }
}

TEST(presentation, LoadingCharPlaysTheNamedAnimation) {
  testing_support::TestEngine t;
  CLoadingCharController* c = MakeCharacter({"Boat_1"}, "Boat_1");
  c->ChangeAnim(game::ENumCollection::SkallowinAnim::Bot_Swim_Scare, true);
  EXPECT_EQ(c->m_SkeGraphic->AnimationName(), "Bot_Swim_Scare");
  // With the graphic reference cleared, both calls below must simply return.
  c->m_SkeGraphic.reset();
  c->ChangeAnim(game::ENumCollection::SkallowinAnim::Bot_Swim, true);  // nothing without the graphic
  c->RandomSkin();
}
