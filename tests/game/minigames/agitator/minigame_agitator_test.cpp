/*
 * Checks the rules of play of the mixer: the random deal, the answers to right and wrong taps and
 * drops, the lock during a pour, and the end after two pours. The tests drive the rig with taps
 * and drags and look just before and just after each expected moment. Two values tell the state:
 * NumItem counts the right materials still to be picked, starting at two for a deal, and IsProcess
 * is true while the mixer takes no input.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "tests/game/minigames/agitator/agitator_test_support.h"

namespace {

using agitator_test::Current;
using agitator_test::MixerRig;
using agitator_test::Tap;
using game::CHARACTER_ENUM;
using game::ITEM_TYPE;
using icon_test::Seconds;

constexpr float kMark = icon_test::kMarkSeconds;
constexpr float kPour = agitator_test::kPourSeconds;

// Counts the audio workers playing the sound of a wrong tap, which makes it a measure of how many
// taps were judged wrong.
int Fall() { return game::AudioManager::Instance()->CountWorker("fall"); }

TEST(minigames, MixerDealsTwoRightAndTwoWrongMaterialsIntoRandomIconsAndHidesTheRest) {
  std::set<std::string> layouts;
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    testing_support::TestEngine t;
    // Seeded before the rig is built, because the first deal is made in the rig's starting frame.
    engine::Random::InitState(seed);
    MixerRig rig = agitator_test::MakeMixerRig(t, CHARACTER_ENUM::OLKA);
    ASSERT_EQ(rig.Icons(true).size(), 2u);
    ASSERT_EQ(rig.Icons(false).size(), 2u);
    std::string layout;
    std::set<const engine::GameObject*> shown;
    for (game::TouchingIcon* icon : rig.row.icons) {
      game::Item* item = MixerRig::ItemOf(icon);
      shown.insert(item->gameObject());
      // Kinds are joined in icon order, so the same four materials in other places count as
      // another layout.
      layout += std::string(engine::EnumName(item->p_type)) + " ";
      // In the icon's slot of its kind.
      const engine::Transform* slot = item->transform()->parent();
      EXPECT_EQ(slot->parent(), icon->transform());
      EXPECT_EQ(slot->gameObject()->GetComponent<game::Item>()->p_type, item->p_type);
      EXPECT_EQ(item->transform()->position(), slot->position());
      EXPECT_TRUE(item->gameObject()->activeSelf());
      EXPECT_FALSE(icon->IsClicked());
    }
    // The materials not dealt must be both inactive and shrunk to zero, the size from which a
    // later deal makes them grow.
    for (auto& [type, item] : rig.items) {
      if (shown.count(item->gameObject()) != 0) continue;
      EXPECT_FALSE(item->gameObject()->activeSelf());
      EXPECT_EQ(item->transform()->localScale(), (engine::Vector3{0, 0, 0}));
    }
    layouts.insert(layout);
  }
  // Six seeds are enough to ask for two different layouts; no seed is tied to a certain one, so
  // the test does not depend on the generator's exact output.
  EXPECT_GT(layouts.size(), 1u);  // the deal is random
}

TEST(minigames, MixerWrongTapSoundsEachTimeButCrossesAndShakesOnce) {
  testing_support::TestEngine t;
  MixerRig rig = agitator_test::MakeMixerRig(t, CHARACTER_ENUM::OLKA);
  game::TouchingIcon* icon = rig.Icons(false)[0];
  game::Item* item = MixerRig::ItemOf(icon);
  Tap(icon);
  t.Frames(2);
  EXPECT_EQ(Fall(), 1);
  EXPECT_TRUE(icon->ShowingSymbol());
  EXPECT_TRUE(icon->p_drawX->activeSelf());
  EXPECT_EQ(Current(item->p_skeAnim.get()), "Wrong");
  Seconds(t, 0.5f);
  Tap(icon);
  t.Frames(2);
  // The clip lasts one second and the second tap comes about half a second after the first, so
  // both are sounding.
  EXPECT_EQ(Fall(), 2);
  // Not restarted: "Idle" comes a second after the first tap.
  Seconds(t, 0.45f);
  EXPECT_EQ(Current(item->p_skeAnim.get()), "Idle");
  // Wrong taps leave the count of right materials to pick as it was.
  EXPECT_EQ(rig.mixer->NumItem(), 2);
}

TEST(minigames, MixerPoursWhenTheSecondTickIsDrawnAndAnswersAgainAfterTheIconsGrowBack) {
  testing_support::TestEngine t;
  MixerRig rig = agitator_test::MakeMixerRig(t, CHARACTER_ENUM::OLKA);
  const std::vector<game::TouchingIcon*> right = rig.Icons(true);
  Tap(right[0]);
  // Two frames between the taps let the first be handled before the next is queued.
  t.Frames(2);
  EXPECT_TRUE(right[0]->IsClicked());
  Tap(right[1]);
  t.Frames(2);
  EXPECT_FALSE(rig.mixer->IsProcess());  // the tick is still being drawn
  Seconds(t, kMark);
  EXPECT_TRUE(rig.mixer->IsProcess());
  EXPECT_EQ(Current(rig.truck), "DoXiMang");
  EXPECT_EQ(Current(rig.tub), "DoVaoThao_Lan1");
  // The count is already back at two when the pour starts, so it can't be used to tell whether a
  // pour is running.
  EXPECT_EQ(rig.mixer->NumItem(), 2);

  // A tap during the pour does nothing.
  game::TouchingIcon* wrong = rig.Icons(false)[0];
  Tap(wrong);
  t.Frames(2);
  EXPECT_EQ(Fall(), 0);

  Seconds(t, kPour);  // the pour completes: a new deal grows in
  // The lock outlasts the pour until the new materials are fully grown, so a tap can't reach one
  // that is still scaling up.
  EXPECT_TRUE(rig.mixer->IsProcess());
  EXPECT_LT(rig.row.icons[0]->IconObject()->transform()->localScale().x, 1.0f);
  // Growth takes about half a second; this steps just past it.
  Seconds(t, 0.55f);
  EXPECT_FALSE(rig.mixer->IsProcess());
  for (game::TouchingIcon* icon : rig.row.icons) {
    EXPECT_EQ(icon->IconObject()->transform()->localScale(), engine::Vector3::One());
    EXPECT_FALSE(icon->ShowingSymbol());
  }
}

TEST(minigames, MixerPoursHalfASecondAfterTheSecondRightDrop) {
  testing_support::TestEngine t;
  MixerRig rig = agitator_test::MakeMixerRig(t, CHARACTER_ENUM::OLKA);
  const std::vector<game::TouchingIcon*> right = rig.Icons(true);
  agitator_test::Drop(t, right[0], rig.BoxCentre());
  // A right drop counts as soon as it is let go, without a tick to wait for.
  EXPECT_EQ(rig.mixer->NumItem(), 1);
  Seconds(t, 1.0f);
  EXPECT_EQ(right[0]->transform()->position(), right[0]->HomePosition());  // shrunk, then home
  agitator_test::Drop(t, right[1], rig.BoxCentre());
  // Together with the two frames at the end of Drop this stays under the half second; the next
  // tenth goes beyond it.
  Seconds(t, 0.45f);
  EXPECT_FALSE(rig.mixer->IsProcess());
  Seconds(t, 0.1f);
  EXPECT_TRUE(rig.mixer->IsProcess());
  EXPECT_EQ(Current(rig.truck), "DoXiMang");
}

TEST(minigames, MixerWrongDropFliesHomeInFourTenthsWhateverTheDistanceThenShakes) {
  // Both points lie inside the box but at different distances from the icon's home, so a flight at
  // constant speed could not meet the same times for both.
  for (engine::Vector3 from : {engine::Vector3{450, 150, 0}, engine::Vector3{600, 300, 0}}) {
    testing_support::TestEngine t;
    MixerRig rig = agitator_test::MakeMixerRig(t, CHARACTER_ENUM::OLKA);
    game::TouchingIcon* icon = rig.Icons(false)[0];
    game::Item* item = MixerRig::ItemOf(icon);
    agitator_test::Drop(t, icon, from);
    // Still on its way shortly before 0.4 s and exactly home shortly after. The shake begins on
    // arrival, not at the drop, hence the "Idle" here.
    Seconds(t, 0.36f);
    EXPECT_NE(icon->transform()->position(), icon->HomePosition());
    EXPECT_EQ(Current(item->p_skeAnim.get()), "Idle");
    Seconds(t, 0.06f);
    EXPECT_EQ(icon->transform()->position(), icon->HomePosition());
    EXPECT_EQ(Current(item->p_skeAnim.get()), "Wrong");
    // The shake lasts one second from the arrival, so the material is idle again.
    Seconds(t, 1.05f);
    EXPECT_EQ(Current(item->p_skeAnim.get()), "Idle");
    EXPECT_EQ(rig.mixer->NumItem(), 2);
  }
}

TEST(minigames, MixerDropReleasedDuringAPourGoesHomeUnjudged) {
  testing_support::TestEngine t;
  MixerRig rig = agitator_test::MakeMixerRig(t, CHARACTER_ENUM::OLKA);
  for (game::TouchingIcon* icon : rig.Icons(true)) {
    Tap(icon);
    t.Frames(2);
  }
  // Grabbed while the last tick is drawn, held through the pour; the new
  // deal may put a right material into it.
  game::TouchingIcon* held = rig.Icons(false)[0];
  engine::InputSystem& input = *engine::InputSystem::current();
  // Press, move and release are spread over frames so that each is seen as a step of its own. The
  // first move ends at (300, 0), outside the box.
  input.PressWorld(held->transform()->position());
  t.Frame();
  input.MoveWorld({300, 0, 0});
  t.Frame();
  ASSERT_TRUE(held->IsDragging());
  // Past the tick and the pour by a tenth of a second, inside the half second in which the new
  // deal grows and the lock still holds.
  Seconds(t, kMark + kPour + 0.1f);
  ASSERT_TRUE(rig.mixer->IsProcess());  // the new deal grows in
  input.MoveWorld(rig.BoxCentre());
  t.Frame();
  input.ReleaseWorld(rig.BoxCentre());
  t.Frame();
  // A judged drop would have lowered the count or marked the icon; both are untouched, whatever
  // material it now shows.
  EXPECT_EQ(rig.mixer->NumItem(), 2);
  EXPECT_FALSE(held->IsClicked());
  Seconds(t, 0.45f);
  EXPECT_EQ(held->transform()->position(), held->HomePosition());
  EXPECT_FALSE(held->IsDragging());
}

TEST(minigames, MixerFillsTheTubTwiceThenFinishesAndTakesNoThirdPour) {
  testing_support::TestEngine t;
  MixerRig rig = agitator_test::MakeMixerRig(t, CHARACTER_ENUM::OLKA);
  agitator_test::Pour(t, rig);
  EXPECT_EQ(Current(rig.tub), "DoVaoThao_Lan1");
  EXPECT_FALSE(rig.mixer->IsProcess());
  // The camera leaves its starting x only for the finish, so zero shows that one pour does not
  // bring it on.
  EXPECT_EQ(rig.camera->transform()->position().x, 0.0f);  // no finish yet
  agitator_test::Pour(t, rig);
  EXPECT_EQ(Current(rig.tub), "DoVaoThao_Lan2");
  // After the first pour the lock was released at this point; after the second it stays, and this
  // is what stops a third round.
  EXPECT_TRUE(rig.mixer->IsProcess());  // the finish keeps the icons closed

  // A third deal's taps, and a pour asked for by hand, change nothing.
  for (game::TouchingIcon* icon : rig.Icons(true)) Tap(icon);
  t.Frames(2);
  // Called directly to pass by the icons: CheckFinish itself must refuse once the finish has
  // begun.
  rig.mixer->CheckFinish();
  EXPECT_EQ(Current(rig.tub), "DoVaoThao_Lan2");
  EXPECT_EQ(rig.mixer->NumItem(), 2);
}

TEST(minigames, MixerWithoutAFinishObjectHandsOverAfterTheSecondPour) {
  // The rig has a house, a hole and a wall, for OLKA, NUVIK and MIREL. These two characters have
  // none, so the handover follows the second pour at once, and not the first.
  for (const CHARACTER_ENUM character : {CHARACTER_ENUM::TANSU, CHARACTER_ENUM::DREK}) {
    SCOPED_TRACE(engine::EnumName(character));
    testing_support::TestEngine t;
    MixerRig rig = agitator_test::MakeMixerRig(t, character, {.loader = false});
    agitator_test::Pour(t, rig);
    EXPECT_NE(t.engine().scenes().lastRequest(), "PimbleCar_DecorCar");
    agitator_test::Pour(t, rig);
    EXPECT_EQ(t.engine().scenes().lastRequest(), "PimbleCar_DecorCar");
  }
}

TEST(minigames, MixerDealGuardsTooFewMaterialsAndMissingSlots) {
  testing_support::TestEngine t;
  engine::LogCapture log;
  MixerRig rig = agitator_test::MakeMixerRig(t, CHARACTER_ENUM::OLKA);
  // One right material left in the pool, and the first icon without slots.
  rig.mixer->p_templateItems = {engine::Ref<game::Item>(rig.items[ITEM_TYPE::SAND]),
                                engine::Ref<game::Item>(rig.items[ITEM_TYPE::CUI]),
                                engine::Ref<game::Item>(rig.items[ITEM_TYPE::LA])};
  for (game::TouchingIcon* icon : rig.row.icons) {
    // The first deal is detached, so an icon that holds a material afterwards got it from the
    // second. Slots are cleared on each of the four icons.
    icon->SetIconObject(nullptr);
    icon->gameObject()->GetComponent<game::CacheItems>()->p_itemPositons.clear();
  }
  t.Frame();
  rig.mixer->ShowItemMaterials();
  int placed = 0;
  for (game::TouchingIcon* icon : rig.row.icons) {
    if (icon->IconObject() == nullptr) continue;
    ++placed;
    // With no slot to sit in, the material is placed on the icon itself.
    EXPECT_EQ(icon->IconObject()->transform()->position(), icon->transform()->position());
  }
  // One right and two wrong materials fill three icons, and the fourth is left empty.
  EXPECT_EQ(placed, 3);
  bool warned = false;
  for (const auto& record : log.records()) warned |= record.level == engine::LogLevel::Warning;
  EXPECT_TRUE(warned);
}

}  // namespace
