/*
 * Steps food truck customers through time and checks what they show and say at set moments. The
 * pose tests let a truck run until its front customer has asked, tap the icon that holds the wish,
 * then compare pose, hand food and walking as the clock moves on. Customers are looked up before
 * the tap, because a serve changes who is in front. The voice test needs no truck: it puts one
 * customer in a fresh engine per table row.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "game/presentation/audio_holder.h"
#include "tests/game/minigames/food_truck/food_truck_test_support.h"
#include "tests/game/minigames/kit/kit_test_support.h"
#include "tests/game/presentation/voice_test_support.h"

namespace {

using food_truck_test::MakeTruck;
using food_truck_test::TruckRig;
using game::CHARACTER_ENUM;
using icon_test::Seconds;

std::string Current(const game::CharacterFood* customer) {
  return kit_test::Current(customer->p_skeAnim.get());
}

// A started truck whose front customer has asked.
TruckRig Asked(testing_support::TestEngine& t, const std::vector<CHARACTER_ENUM>& characters) {
  // MakeTruck only wires the objects; the queue is there after a first frame. The wait is capped
  // at 1000 frames of 0.01 s, that is 10 s, and runs out silently, so the callers' own checks have
  // to notice.
  TruckRig rig = MakeTruck(characters);
  t.Frame();
  for (int i = 0; i < 1000 && rig.truck->IsProcessing(); ++i) t.Frame(0.01f);
  return rig;
}

// The wish must lie in one of the icons, as the result of IconWith is used unchecked. The two
// frames add 0.02 s to the times the tests step afterwards.
void Serve(testing_support::TestEngine& t, const TruckRig& rig) {
  engine::InputSystem::current()->TapWorld(rig.IconWith(rig.FrontWish())->transform()->position());
  t.Frames(2, 0.01f);
}

TEST(minigames, FoodTruckDrekTakesItsFoodPosesAndWalksOffAsTheNextOneWalksUp) {
  testing_support::TestEngine t;
  TruckRig rig = Asked(t, {CHARACTER_ENUM::DREK, CHARACTER_ENUM::MIREL});
  game::CharacterFood* drek = rig.truck->GetTopOfQueue();
  ASSERT_EQ(drek->p_charName, CHARACTER_ENUM::DREK);
  EXPECT_EQ(Current(drek), "Drek_Back_Wait");
  game::CharacterFood* next = rig.truck->m_queue[1].get();
  Serve(t, rig);
  EXPECT_EQ(Current(drek), "Drek_Front");
  EXPECT_TRUE(drek->IsHaveFood());
  // With the 0.02 s of the serve the checks fall at about 0.97, 1.07 and 2.07 s: on either side of
  // the first pose's end, then past the second's.
  Seconds(t, 0.95f);
  EXPECT_EQ(Current(drek), "Drek_Front");
  Seconds(t, 0.1f);
  EXPECT_EQ(Current(drek), "Drek_Side");
  EXPECT_FALSE(next->IsMoving());
  Seconds(t, 1.0f);
  EXPECT_EQ(Current(drek), "Drek_Sidewalk");
  EXPECT_TRUE(drek->IsMoving());
  EXPECT_TRUE(next->IsMoving());  // the queue moves up as it sets off
  EXPECT_EQ(next->Destination(), rig.truck->p_takeFoodPosition->position());
}

TEST(minigames, FoodTruckNuvikHoldsItsFoodInFrontFromTwoFifthsOfItsTake) {
  testing_support::TestEngine t;
  TruckRig rig = Asked(t, {CHARACTER_ENUM::NUVIK});
  game::CharacterFood* nuvik = rig.customers[0];
  const game::FOOD_TYPE wish = rig.FrontWish();
  game::Food* hand = nullptr;
  // Picks the hand food of the wished kind and checks that the other kinds are hidden even before
  // the serve.
  for (const auto& food : nuvik->p_foodSprites) {
    if (food->p_type == wish)
      hand = food.get();
    else
      EXPECT_FALSE(food->gameObject()->activeSelf());
  }
  ASSERT_NE(hand, nullptr);
  Serve(t, rig);
  EXPECT_EQ(Current(nuvik), "Nuvik_Foodtruck_Front");
  EXPECT_TRUE(hand->gameObject()->activeSelf());
  EXPECT_NE(hand->p_skeAnim->renderer().sortingOrder, game::CharacterFood::kHandOrder);
  Seconds(t, 0.42f);  // the take lasts a second in the rig
  EXPECT_EQ(hand->p_skeAnim->renderer().sortingOrder, game::CharacterFood::kHandOrder);
  // A pose later its fun, which gives way at once to the last pose.
  Seconds(t, 0.6f);
  EXPECT_EQ(Current(nuvik), "Nuvik_Foodtruck_Front_Left");
}

TEST(minigames, FoodTruckBubbleGrowsFromNothingToItsSceneScale) {
  testing_support::TestEngine t;
  TruckRig rig = MakeTruck({CHARACTER_ENUM::MIREL});
  t.Frame();
  game::CharacterFood* mirel = rig.customers[0];
  // Stops on the very frame the bubble turns active, so the scale read next belongs to the start
  // of its growth.
  for (int i = 0; i < 1000 && !mirel->p_wishBox->activeSelf(); ++i) t.Frame(0.01f);
  ASSERT_TRUE(mirel->p_wishBox->activeSelf());
  EXPECT_LT(mirel->p_wishBox->transform()->localScale().x, 0.1f);
  EXPECT_TRUE(mirel->FoodObject->gameObject()->activeSelf());
  Seconds(t, 0.25f);
  EXPECT_GT(mirel->p_wishBox->transform()->localScale().x, 0.5f);
  EXPECT_LT(mirel->p_wishBox->transform()->localScale().x, 1.9f);
  // At 0.55 s the growth must be over and the scale equal to the rig's (2, 2, 1) exactly, not just
  // near it.
  Seconds(t, 0.3f);
  EXPECT_EQ(mirel->p_wishBox->transform()->localScale(), (engine::Vector3{2, 2, 1}));
  EXPECT_EQ(Current(mirel), "Mir_QuayRaSau_Wait");
}

// A customer outside the three has no take chain: it leaves at once.
TEST(minigames, FoodTruckCustomerWithoutATakeChainWalksOffAtOnce) {
  testing_support::TestEngine t;
  TruckRig rig = Asked(t, {CHARACTER_ENUM::OLKA});
  game::CharacterFood* olka = rig.customers[0];
  Serve(t, rig);
  EXPECT_TRUE(olka->IsMoving());
  for (int i = 0; i < 1000 && olka->gameObject()->activeSelf(); ++i) t.Frame(0.01f);
  EXPECT_FALSE(olka->gameObject()->activeSelf());
  EXPECT_TRUE(rig.truck->IsFinished());
}

}  // namespace

namespace {

using sound_test::Among;
using sound_test::Playing;

TEST(minigames, FoodTruckCustomersSpeakByTheAnimationCurrentAtItsStartOrCompletion) {
  // The clips accepted when an animation starts and when it completes. Drek_Front has both lists
  // empty, so it must stay silent throughout.
  struct Row {
    game::CHARACTER_ENUM who;
    const char* animation;
    std::vector<std::string> atStart;  // any of these; empty: silent
    std::vector<std::string> atEnd;
  };
  using game::CHARACTER_ENUM;
  const std::vector<std::string> none;
  const Row rows[] = {
      {CHARACTER_ENUM::NUVIK, "Nuvik_Foodtruck_Front", {"Laugh-0-Nv"}, none},
      {CHARACTER_ENUM::NUVIK, "Nuvik_Foodtruck_Front_Fun", {"Wow-Nv"}, none},
      {CHARACTER_ENUM::NUVIK, "Nuvik_Foodtruck_Back_Wait", none, {"Nuvik-Wish-1", "Nuvik-Wish-2"}},
      {CHARACTER_ENUM::DREK, "Drek_Wait", none, {"Im-Hungry-Dk", "Eat-Mm-Dk"}},
      {CHARACTER_ENUM::DREK, "Drek_Back_Wait", none, {"Im-Hungry-Dk", "Eat-Mm-Dk"}},
      {CHARACTER_ENUM::DREK, "Drek_Front", none, none},
      {CHARACTER_ENUM::MIREL, "Mir_QuayRaSau_Wait", none, {"Mirel-Wish-1", "Mirel-Wish-2"}},
  };
  const std::map<CHARACTER_ENUM, std::vector<std::string>> clips = {
      {CHARACTER_ENUM::NUVIK, {"Nuvik-Wish-1", "Nuvik-Wish-2", "Laugh-0-Nv", "Wow-Nv"}},
      {CHARACTER_ENUM::DREK, {"Im-Hungry-Dk", "Eat-Mm-Dk"}},
      {CHARACTER_ENUM::MIREL, {"Mirel-Wish-1", "Mirel-Wish-2"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.animation);
    testing_support::TestEngine t;
    game::CharacterFood* customer = food_truck_test::MakeCustomer(row.who, {0, 0, 0});
    // The holder gets all the clips listed for the character, not just the expected ones, so a
    // wrong choice is noticed. At 0.3 s, a clip from the start is over by the middle check, while
    // one from the completion still plays at the last.
    game::AudioHolder* holder = sound_test::MakeVoices(clips.at(row.who), 0.3f);
    customer->p_soundsHolder = holder;
    t.Frame(kit_test::kStep);
    customer->ChangeAnim(row.animation, false, false);
    t.Frame(kit_test::kStep);
    EXPECT_TRUE(Among(Playing(*holder), row.atStart)) << "at the start: '" << Playing(*holder) << "'";
    t.Frames(25, kit_test::kStep);  // the start's clip is over
    EXPECT_EQ(Playing(*holder), "");
    t.Frames(30, kit_test::kStep);  // past the completion at 1 s
    EXPECT_TRUE(Among(Playing(*holder), row.atEnd)) << "at the completion: '" << Playing(*holder) << "'";
  }
}

}  // namespace
