/*
 * Tests the manager that links taps, rocks, camera and trapped figures. A test lays out rocks,
 * builds the rig and usually lets the drive-in finish, because taps are ignored until then. It
 * then taps through the input system or calls ProcessMouseUp directly, and follows the course of
 * the dig by IsProcessing, which blocks further taps while it is true. The expected numbers come
 * from the 1920 x 1080 view and the 200 x 200 rocks of the shared support code.
 */
#include "game/minigames/construction_food_jeep/excavator/minigame_excavator.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "tests/game/minigames/excavator/excavator_test_support.h"
#include "tests/game/minigames/kit/kit_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Vector3;
using excavator_test::kStep;
using game::CHARACTER_ENUM;
using game::DIRECTION;

// Frames until the drive-in has ended and taps are taken.
void DriveIn(testing_support::TestEngine& t, const excavator_test::Rig& rig) {
  t.Frame(kStep);  // the scene starts
  // Gives the drive-in up to 4 s and stops early once the manager is ready.
  for (int i = 0; i < 200 && rig.manager->IsProcessing; ++i) t.Frame(kStep);
  // A fatal failure leaves only this function, not the test that called it. Callers wrap the call
  // in ASSERT_NO_FATAL_FAILURE so that they stop as well.
  ASSERT_FALSE(rig.manager->IsProcessing);
}

TEST(minigames, ExcavatorDrivesInThenTakesATapOnARockButNotASlide) {
  testing_support::TestEngine t;
  game::Stone* stone = excavator_test::MakeStone(1, DIRECTION::RIGHT, {0, -200, 0});
  auto rig = excavator_test::MakeRig({stone}, {excavator_test::MakeCharacter(CHARACTER_ENUM::OLKA, {})});
  t.Frame(kStep);
  EXPECT_TRUE(rig.manager->IsProcessing);  // driving in: taps are ignored
  EXPECT_EQ(kit_test::Current(rig.main->p_skeAnim.get()), "Run");
  ASSERT_NO_FATAL_FAILURE(DriveIn(t, rig));
  EXPECT_EQ(kit_test::Current(rig.main->p_skeAnim.get()), "Idle");

  auto* input = engine::InputSystem::current();
  // Both ends of the drag lie on the rock, whose box covers x from -100 to 100. If nothing starts,
  // the slide is the reason and not a miss.
  input->DragWorld({0, -200, 0}, {10, -200, 0}, 4);  // slides 10 units
  t.Frames(8, kStep);
  EXPECT_FALSE(rig.manager->IsProcessing);
  // Off the rock's centre but inside its box (y from -300 to -100), and pressed and released on
  // one spot, so it counts as a tap.
  input->TapWorld({5, -150, 0});
  t.Frame(kStep);
  EXPECT_TRUE(rig.manager->IsProcessing);
  EXPECT_EQ(rig.manager->PressedStone(), stone);
  EXPECT_EQ(rig.main->transform()->localScale().x, 1.0f);  // dug from the right: not mirrored
}

// Calls CheckHitStone directly, so no drive-in is needed. In x the boxes cover -100 to 100 for
// rock 3, -50 to 150 for the first rock 1 and -40 to 160 for the second. The point at 40 lies in
// all three, -90 only in rock 3, and 500 in none. Rock 3 is listed first, so the answer at 40
// comes from the id and not from the list order.
TEST(minigames, ExcavatorOverlappingRocksGiveTheSmallerIdAndFinishedOnesAreNotHit) {
  testing_support::TestEngine t;
  game::Stone* three = excavator_test::MakeStone(3, DIRECTION::LEFT, {0, 0, 0});
  game::Stone* one = excavator_test::MakeStone(1, DIRECTION::RIGHT, {50, 0, 0});
  game::Stone* again = excavator_test::MakeStone(1, DIRECTION::RIGHT, {60, 0, 0});
  auto rig = excavator_test::MakeRig({three, one, again}, {});
  EXPECT_EQ(rig.manager->CheckHitStone({40, 0, 0}), one);  // equal ids: the first listed
  EXPECT_EQ(rig.manager->CheckHitStone({-90, 0, 0}), three);
  EXPECT_EQ(rig.manager->CheckHitStone({500, 0, 0}), nullptr);
  one->IsFinish = true;
  again->IsFinish = true;
  EXPECT_EQ(rig.manager->CheckHitStone({40, 0, 0}), three);
}

// The camera moves while it zooms, so that one corner or edge of the full view stays where it was.
// Which one depends on the digging side, and for id 3 on the rock's id as well.
TEST(minigames, ExcavatorZoomKeepsTheCornerOfTheSideItDigsFrom) {
  struct Case {
    const char* name;
    int id;
    DIRECTION side;
    float keptX;  // the view edge that stays: left -960 or right 960
    float keptY;  // the edge or middle that stays: bottom -540 or middle 0
  };
  const Case cases[] = {
      {"rock 3 dug from the left: middle of the left edge", 3, DIRECTION::LEFT, -960, 0},
      {"other rocks from the left: bottom left", 1, DIRECTION::LEFT, -960, -540},
      {"from the right: bottom right", 2, DIRECTION::RIGHT, 960, -540},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestEngine t;
    game::Stone* stone = excavator_test::MakeStone(c.id, c.side, {200, -200, 0});
    // The trapped character is needed here: a rock without one is cleared with no zoom at all.
    auto rig = excavator_test::MakeRig({stone}, {excavator_test::MakeCharacter(CHARACTER_ENUM::OLKA, {})});
    ASSERT_NO_FATAL_FAILURE(DriveIn(t, rig));
    EXPECT_FLOAT_EQ(rig.manager->p_zoomInOrthSize, 375.0f);
    rig.manager->ProcessMouseUp(*stone);
    EXPECT_EQ(rig.main->transform()->localScale().x, c.side == DIRECTION::LEFT ? -1.0f : 1.0f);
    engine::Camera* camera = rig.camera->Cam();
    // The size comes down from 540 to 375. The loop ends half a unit above the target and gives up
    // after 8 s.
    for (int i = 0; i < 400 && camera->orthographicSize() > 375.5f; ++i) t.Frame(kStep);
    ASSERT_NEAR(camera->orthographicSize(), 375.0f, 0.5f);
    const Vector3 at = camera->transform()->position();
    // 375 * 1920 / 1080 is 666.67. Keeping the left edge at -960 puts the camera at x = -293.33,
    // and keeping the right edge puts it at 293.33. Keeping the bottom at -540 gives y = -165,
    // while the middle case leaves y at 0.
    const float halfW = 375.0f * 1920.0f / 1080.0f;
    const float x = c.keptX < 0 ? at.x - halfW : at.x + halfW;
    const float y = c.keptY < 0 ? at.y - 375.0f : at.y;
    EXPECT_NEAR(x, c.keptX, 1.0f);
    EXPECT_NEAR(y, c.keptY, 1.0f);
  }
}

TEST(minigames, ExcavatorZoomedSizeFollowsTheScreen) {
  for (auto [w, h, size] : {std::tuple{1920.0f, 1080.0f, 375.0f}, std::tuple{1024.0f, 768.0f, 500.0f}}) {
    testing_support::TestEngine t;
    auto rig = excavator_test::MakeRig({}, {});
    // MakeRig sets 1920 x 1080 itself, so the resolution under test has to be set after it, and
    // before the first frame, which works out the size.
    engine::Screen::SetResolution(w, h);
    t.Frame(kStep);
    EXPECT_NEAR(rig.manager->p_zoomInOrthSize, size, 0.01f) << w << "x" << h;
  }
}

// Plays a full game with two rocks that are far enough apart not to overlap. While the first is
// worked on, the second is tapped in every frame; it must still be unfinished afterwards, so those
// taps are dropped and not saved up for later.
TEST(minigames, ExcavatorRescuesEveryTrappedCharacterIgnoringTapsUntilEachRockIsCleared) {
  testing_support::TestEngine t;
  game::Stone* left = excavator_test::MakeStone(1, DIRECTION::LEFT, {-200, -200, 0});
  game::Stone* right = excavator_test::MakeStone(2, DIRECTION::RIGHT, {400, -200, 0});
  game::CharacterExcavator* olka = excavator_test::MakeCharacter(CHARACTER_ENUM::OLKA, {});
  game::CharacterExcavator* drek = excavator_test::MakeCharacter(CHARACTER_ENUM::DREK, {});
  auto rig = excavator_test::MakeRig({left, right}, {olka, drek});
  ASSERT_NO_FATAL_FAILURE(DriveIn(t, rig));
  auto* input = engine::InputSystem::current();
  input->TapWorld({-200, -200, 0});
  t.Frame(kStep);
  ASSERT_TRUE(rig.manager->IsProcessing);
  int frames = 0;
  // The limit is 40 s. If it is reached, the loop ends with the first rock unfinished and the
  // check below fails.
  while (rig.manager->IsProcessing && frames < 2000) {
    input->TapWorld({400, -200, 0});  // ignored while the first rock is worked on
    t.Frame(kStep);
    ++frames;
  }
  EXPECT_TRUE(left->IsFinish);
  EXPECT_FALSE(right->IsFinish);
  EXPECT_FALSE(left->p_subExcavator->gameObject()->activeSelf());
  EXPECT_TRUE(left->p_subStone2->gameObject()->activeSelf());
  EXPECT_TRUE(rig.main->gameObject()->activeSelf());
  // The figure is looked up through the rock, because the manager decides which of the two is
  // trapped where.
  EXPECT_FALSE(left->p_character->gameObject()->activeSelf());  // walked out
  EXPECT_FALSE(rig.manager->IsFinished());

  input->TapWorld({400, -200, 0});
  t.Frame(kStep);
  for (int i = 0; i < 2000 && rig.manager->IsProcessing; ++i) t.Frame(kStep);
  EXPECT_TRUE(right->IsFinish);
  EXPECT_TRUE(rig.manager->IsFinished());
}

// A rock that cannot be dug must not leave IsProcessing set, or every later tap would be ignored
// and the game would be stuck. One rock has a direction that is neither left nor right, the other
// lacks its first overlay.
TEST(minigames, ExcavatorRockOfAnotherDirectionOrMissingPartsLeavesTapsOpen) {
  testing_support::TestEngine t;
  game::Stone* up = excavator_test::MakeStone(1, DIRECTION::Up, {0, -200, 0});
  game::Stone* bare = excavator_test::MakeStone(2, DIRECTION::RIGHT, {500, -200, 0});
  bare->p_subStone = {};
  auto rig = excavator_test::MakeRig({up, bare}, {});
  ASSERT_NO_FATAL_FAILURE(DriveIn(t, rig));
  rig.manager->ProcessMouseUp(*up);
  EXPECT_FALSE(rig.manager->IsProcessing);
  rig.manager->ProcessMouseUp(*bare);
  EXPECT_FALSE(rig.manager->IsProcessing);
}

// With two rocks and one figure, one rock stays empty. Digging it must still finish the rock and
// open taps again, although nobody gets up to report that the rescue is over.
TEST(minigames, ExcavatorRockWithoutATrappedCharacterIsClearedAtOnce) {
  testing_support::TestEngine t;
  game::Stone* first = excavator_test::MakeStone(1, DIRECTION::RIGHT, {0, -200, 0});
  game::Stone* second = excavator_test::MakeStone(2, DIRECTION::RIGHT, {500, -200, 0});
  auto rig =
      excavator_test::MakeRig({first, second}, {excavator_test::MakeCharacter(CHARACTER_ENUM::OLKA, {})});
  ASSERT_NO_FATAL_FAILURE(DriveIn(t, rig));
  // Which rock got the figure is up to the manager, so the test asks. The assertion after it makes
  // sure that the figure was not given to both.
  game::Stone* empty = first->p_character ? second : first;
  ASSERT_FALSE(empty->p_character);
  rig.manager->ProcessMouseUp(*empty);
  for (int i = 0; i < 600 && rig.manager->IsProcessing; ++i) t.Frame(kStep);
  EXPECT_FALSE(rig.manager->IsProcessing);
  EXPECT_TRUE(empty->IsFinish);
  EXPECT_EQ(rig.camera->Cam()->orthographicSize(), 540.0f);  // no zoom for nobody
}

}  // namespace
