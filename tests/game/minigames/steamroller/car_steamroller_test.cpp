/*
 * Calls the roller's trigger handler directly with boxes and checks that each untagged one is
 * switched off while four smoke puffs take turns marking the spot. The turn carries over from one
 * call to the next, so the order of the calls matters: the "Item" box comes first and must not use
 * up a turn.
 */
#include "game/minigames/construction_food_jeep/steamroller/car_steamroller.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "tests/support/engine_fixture.h"

namespace {

TEST(minigames, SteamrollerFlattensWhatIsNotAnItemWithPuffsInTurn) {
  testing_support::TestEngine test;
  auto* roller = engine::GameObject::Create("Steamroller");
  // The roller stays inactive until its four puffs are assigned, so the component first goes
  // active with its fields filled.
  roller->SetActive(false);
  auto* car = roller->AddComponent<game::Car_Steamroller>();
  std::array<engine::GameObject*, 4> puffs{};
  for (std::size_t i = 0; i < puffs.size(); ++i) {
    puffs[i] = engine::GameObject::Create("Smoke" + std::to_string(i + 1));
    puffs[i]->SetActive(false);
  }
  car->p_Smoke1 = puffs[0];
  car->p_Smoke2 = puffs[1];
  car->p_Smoke3 = puffs[2];
  car->p_Smoke4 = puffs[3];
  roller->SetActive(true);
  test.Frame();

  const auto crush = [&](float x, const std::string& tag) {
    auto* box = engine::GameObject::Create("Box");
    if (!tag.empty()) box->set_tag(tag);
    box->transform()->set_position({x, 0, 0});
    car->OnTriggerEnter2D(box->AddComponent<engine::BoxCollider2D>());
    return box;
  };
  EXPECT_TRUE(crush(5, "Item")->activeSelf());  // what must survive is tagged "Item"
  EXPECT_FALSE(puffs[0]->activeSelf());

  // Five flattened boxes: puffs 1, 2, 3, 4, 1, each where its box was,
  // each hiding the puff two steps back.
  struct Step {
    std::size_t shown;
    std::vector<bool> active;
  };
  // Box 4 shows puff index 3 and hides index 1; box 5 wraps round to index 0 and hides index 2,
  // leaving 0 and 3 active.
  const std::vector<Step> steps = {{0, {true, false, false, false}},
                                   {1, {true, true, false, false}},
                                   {2, {false, true, true, false}},
                                   {3, {false, false, true, true}},
                                   {0, {true, false, false, true}}};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    // Each box gets its own x, 100 up to 500, so puff index 0 left at 100 would fail the check for
    // box 5.
    const float x = 100.0f * static_cast<float>(i + 1);
    EXPECT_FALSE(crush(x, "")->activeSelf());
    for (std::size_t p = 0; p < puffs.size(); ++p) EXPECT_EQ(puffs[p]->activeSelf(), steps[i].active[p]) << p;
    EXPECT_EQ(puffs[steps[i].shown]->transform()->position().x, x);
  }
}

}  // namespace
