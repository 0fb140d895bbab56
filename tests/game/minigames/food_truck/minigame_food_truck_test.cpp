/*
 * Checks the rules of the truck as a whole: who queues, what the icons hold, when they accept
 * input, and how a serve, a mistake and the win play out. The tests build a rig, step one frame so
 * the queue forms, wait until the icons open, then tap or drag and step on. IsProcessing is the
 * signal they share: while it is true the icons are closed. Where wishes and refills are drawn at
 * random, several seeds repeat the same checks.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "game/foundation/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "tests/game/minigames/food_truck/food_truck_test_support.h"

namespace {

using food_truck_test::MakeTruck;
using food_truck_test::TruckRig;
using game::CHARACTER_ENUM;
using game::FOOD_TYPE;
using icon_test::Seconds;

const std::vector<CHARACTER_ENUM> kThree = {CHARACTER_ENUM::NUVIK, CHARACTER_ENUM::DREK,
                                            CHARACTER_ENUM::MIREL};

int Fall() { return game::AudioManager::Instance()->CountWorker("fall"); }

// Only hands the tap to the input system; the caller has to step frames before looking for its
// effect.
void Tap(const game::TouchingIcon* icon) {
  engine::InputSystem::current()->TapWorld(icon->transform()->position());
}

// Steps until the icons open again, at most `seconds`.
void UntilOpen(testing_support::TestEngine& t, const TruckRig& rig, float seconds = 10.0f) {
  // Ten seconds make 1000 frames of 0.01 s. It returns at once if the icons are already open and
  // does not fail when time runs out, so tests that depend on the opening assert it themselves.
  for (int i = 0; i < static_cast<int>(seconds * 100.0f) && rig.truck->IsProcessing(); ++i) t.Frame(0.01f);
}

TEST(minigames, FoodTruckQueuesCustomersInPlaceOrderWithDifferentWishesShownInTheFirstRow) {
  for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    testing_support::TestEngine t;
    // Seeded before the rig is built and stepped, so the draws of each round can be repeated.
    engine::Random::InitState(seed);
    TruckRig rig = MakeTruck(kThree);
    t.Frame();
    ASSERT_EQ(rig.truck->m_queue.size(), 3u);
    // The front walks up; the others stand on their places in order.
    EXPECT_TRUE(rig.truck->m_queue[0]->IsMoving());
    EXPECT_EQ(rig.truck->m_queue[1]->transform()->position(), rig.places[1]->position());
    EXPECT_EQ(rig.truck->m_queue[2]->transform()->position(), rig.places[2]->position());
    std::multiset<FOOD_TYPE> wishes;
    for (const auto& customer : rig.truck->m_queue) {
      ASSERT_TRUE(customer->FoodObject);
      wishes.insert(customer->FoodObject->p_type);
      EXPECT_FALSE(customer->p_wishBox->activeSelf());
      EXPECT_EQ(customer->FoodObject->transform()->localScale(), (engine::Vector3{0.8f, 0.8f, 1.0f}));
    }
    // Three customers and three different kinds: no wish occurs twice.
    EXPECT_EQ(std::set<FOOD_TYPE>(wishes.begin(), wishes.end()).size(), 3u);
    std::multiset<FOOD_TYPE> shown;
    for (game::TouchingIcon* icon : rig.icons) {
      if (icon->IconObject() != nullptr) shown.insert(icon->IconObject()->GetComponent<game::Food>()->p_type);
    }
    // Comparing multisets also rules out extras: the first row shows the three wishes and nothing
    // else, which leaves one of the four icons empty.
    EXPECT_EQ(shown, wishes);
    EXPECT_TRUE(rig.truck->IsProcessing());
    UntilOpen(t, rig);
    EXPECT_FALSE(rig.truck->IsProcessing());
    EXPECT_TRUE(rig.truck->m_queue[0]->p_wishBox->activeSelf());
  }
}

TEST(minigames, FoodTruckWrongFoodSoundsEachTimeButCrossesAndWobblesOnce) {
  testing_support::TestEngine t;
  TruckRig rig = MakeTruck(kThree);
  t.Frame();
  UntilOpen(t, rig);
  game::TouchingIcon* wrong = rig.IconWithout(rig.FrontWish());
  ASSERT_NE(wrong, nullptr);
  game::Food* food = wrong->IconObject()->GetComponent<game::Food>();
  // For a COCA this is "FoodTruck_Coca_Wrong", the animation that the first mistake starts.
  const std::string wobble = "FoodTruck_" + food_truck_test::Stem(food->p_type) + "_Wrong";
  Tap(wrong);
  t.Frames(2);
  EXPECT_EQ(Fall(), 1);
  EXPECT_TRUE(wrong->ShowingSymbol());
  EXPECT_EQ(kit_test::Current(food->p_skeAnim.get()), wobble);
  Seconds(t, 0.5f);
  // A second try halfway through the wobble. It must add a sound, yet if it restarted the
  // animation, the wobble would still be current at the last check.
  Tap(wrong);
  t.Frames(2);
  EXPECT_EQ(Fall(), 2);
  // Not restarted: the wait comes back a second after the first try.
  Seconds(t, 0.5f);
  EXPECT_NE(kit_test::Current(food->p_skeAnim.get()), wobble);
  EXPECT_EQ(rig.truck->m_queue.size(), 3u);
  EXPECT_FALSE(rig.truck->IsProcessing());
}

// The served customer arrives (a short leave walk) long before the next one
// has asked and the row is back: the icons stay closed until then.
TEST(minigames, FoodTruckServeKeepsTheIconsClosedUntilTheNextCustomerAsksAndTheRowIsBack) {
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    testing_support::TestEngine t;
    engine::Random::InitState(seed);
    // The leaving point is only 20 from the serving point instead of 900, which makes the served
    // customer vanish while the next is still on its way.
    TruckRig rig = MakeTruck(kThree, 4, 20.0f);
    t.Frame();
    UntilOpen(t, rig);
    game::CharacterFood* served = rig.truck->GetTopOfQueue();
    Tap(rig.IconWith(rig.FrontWish()));
    t.Frames(2);
    ASSERT_TRUE(rig.truck->IsProcessing());
    game::CharacterFood* next = rig.truck->GetTopOfQueue();
    ASSERT_NE(next, served);
    for (int i = 0; i < 1000 && served->gameObject()->activeSelf(); ++i) {
      t.Frame(0.01f);
      // Taps and drags do nothing meanwhile.
      if (i % 50 == 0) Tap(rig.icons[static_cast<std::size_t>(i / 50) % rig.icons.size()]);
    }
    ASSERT_FALSE(served->gameObject()->activeSelf());
    // Still two after all those taps: none of them served the next customer.
    EXPECT_EQ(rig.truck->m_queue.size(), 2u);
    UntilOpen(t, rig);
    ASSERT_FALSE(rig.truck->IsProcessing());
    EXPECT_TRUE(next->p_wishBox->activeSelf());
    EXPECT_FALSE(next->IsMoving());
    // The refill: the wish in exactly one icon, no food twice, all grown.
    int wished = 0;
    std::set<const engine::GameObject*> foods;
    for (game::TouchingIcon* icon : rig.icons) {
      // Unlike the first row, a refill leaves no icon empty.
      ASSERT_NE(icon->IconObject(), nullptr);
      foods.insert(icon->IconObject());
      EXPECT_EQ(icon->IconObject()->transform()->localScale(), engine::Vector3::One());
      EXPECT_FALSE(icon->ShowingSymbol());
      if (icon->IconObject()->GetComponent<game::Food>()->p_type == rig.FrontWish()) ++wished;
    }
    EXPECT_EQ(wished, 1);
    // The set holds objects, so four entries for four icons mean that no food sits in two of them.
    EXPECT_EQ(foods.size(), rig.icons.size());
  }
}

TEST(minigames, FoodTruckDropOnTheFrontCustomerIsJudgedAndTheIconFliesHome) {
  testing_support::TestEngine t;
  TruckRig rig = MakeTruck(kThree);
  t.Frame();
  UntilOpen(t, rig);
  game::TouchingIcon* icon = rig.IconWith(rig.FrontWish());
  // Read before the drag, since the icon moves with the pointer.
  const engine::Vector3 home = icon->transform()->position();
  engine::InputSystem::current()->DragWorld(home, rig.truck->GetTopOfQueue()->transform()->position(), 10);
  t.Frames(12);
  EXPECT_TRUE(rig.truck->IsProcessing());
  EXPECT_EQ(rig.truck->m_queue.size(), 2u);
  // The flight home must have ended by now, on exactly the old position.
  Seconds(t, 0.45f);
  EXPECT_EQ(icon->transform()->position(), home);
}

TEST(minigames, FoodTruckLastServeHidesThePanelThenWinsWhenTheCustomerHasLeft) {
  testing_support::TestEngine t;
  TruckRig rig = MakeTruck({CHARACTER_ENUM::DREK});
  t.Frame();
  UntilOpen(t, rig);
  Tap(rig.IconWith(rig.FrontWish()));
  t.Frames(1);
  // Brackets the hiding of the panel: still shown after 0.7 s, gone 0.1 s later. The win is not
  // tied to it and waits until the customer has walked off.
  Seconds(t, 0.7f);
  EXPECT_TRUE(rig.truck->p_panelIcons->activeSelf());
  Seconds(t, 0.1f);
  EXPECT_FALSE(rig.truck->p_panelIcons->activeSelf());
  EXPECT_FALSE(rig.truck->IsFinished());
  game::CharacterFood* served = rig.customers[0];
  for (int i = 0; i < 1000 && served->gameObject()->activeSelf(); ++i) t.Frame(0.01f);
  EXPECT_TRUE(rig.truck->IsFinished());
  EXPECT_FALSE(rig.truck->IsProcessing());
}

TEST(minigames, FoodTruckLeavesOutCustomersWithoutAPlaceOrAnIcon) {
  struct Case {
    const char* label;
    int icons;
    int places;
  };
  // The queue is as long as the scarcer of the two allows: 2 places cut three customers to two,
  // and so do 2 icons.
  for (const Case& c : {Case{"too few places", 4, 2}, Case{"too few icons", 2, 3}}) {
    SCOPED_TRACE(c.label);
    testing_support::TestEngine t;
    // Has to exist before the truck runs its first frame, or the warning would go unrecorded.
    engine::LogCapture log;
    TruckRig rig = MakeTruck(kThree, c.icons, 900.0f, c.places);
    t.Frame();
    EXPECT_EQ(rig.truck->m_queue.size(), 2u);
    int leftOut = 0;
    // The customer left out is switched off, not left standing in the scene.
    for (game::CharacterFood* customer : rig.customers)
      leftOut += customer->gameObject()->activeSelf() ? 0 : 1;
    EXPECT_EQ(leftOut, 1);
    bool warned = false;
    for (const auto& entry : log.records()) warned = warned || entry.level == engine::LogLevel::Warning;
    EXPECT_TRUE(warned);
  }
}

TEST(minigames, FoodTruckJudgesNothingForACustomerWithoutAWish) {
  testing_support::TestEngine t;
  TruckRig rig = MakeTruck({CHARACTER_ENUM::DREK});
  t.Frame();
  UntilOpen(t, rig);
  // From here on FrontWish must not be called, as it reads the kind through this reference.
  rig.truck->GetTopOfQueue()->FoodObject = {};
  for (game::TouchingIcon* icon : rig.icons) {
    if (icon->IconObject() != nullptr) Tap(icon);
    t.Frames(2);
  }
  // Neither a mistake nor a serve: no sound, the same queue, and the icons still open.
  EXPECT_EQ(Fall(), 0);
  EXPECT_EQ(rig.truck->m_queue.size(), 1u);
  EXPECT_FALSE(rig.truck->IsProcessing());
}

}  // namespace
