/*
 * Drives the vehicle puzzle through simulated presses, drags and taps, and checks where pieces end
 * up, which outlines fill, and what sound and scene follow. Each test writes a small project into
 * a TestEngine, builds a scene from a manager, pieces, outlines and a controller, then moves time
 * on by frames or seconds. Results are read from the controller, from the outline components and
 * from the PuzzleManager singleton, which holds the combo level and the audio source. Vehicle
 * choice and saved progress sit in GameManager, so tests that depend on a vehicle other than the
 * default set it before building.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "game/foundation/game_manager.h"
#include "game/minigames/kit/movement.h"
#include "tests/game/journey/puzzle_test_support.h"

namespace {

using engine::Vector3;
using game::PuzzleManager;
using journey_test::Seconds;
using puzzle_test::At;
using puzzle_test::Find;
using puzzle_test::json;

const Vector3 kPieceAt{200.0f, 100.0f, 0.0f};
const Vector3 kWheelLine{300.0f, 500.0f, 0.0f};
const Vector3 kDoorLine{600.0f, 500.0f, 0.0f};
const Vector3 kFilledLine{900.0f, 500.0f, 0.0f};
// Must stay out of reach of the outlines: the nearest, the door line at (600, 500), is about 224
// units away.
const Vector3 kNowhere{500.0f, 300.0f, 0.0f};

// Tells which clip was last put on the source, not whether it is still sounding. Null means that
// no clip was set, which is how the tests detect silence.
const engine::AudioClip* Playing() { return PuzzleManager::Instance()->p_audioSource->clip().get(); }

/// A wheel piece (or a distractor wheel of another vehicle), a door piece,
/// an empty wheel outline, a door outline and a wheel outline filled from
/// the start.
void BuildDropScene(testing_support::TestEngine& t, const std::string& wheelCar = "POLICE_CAR") {
  puzzle_test::WritePuzzleProject(t);
  // The clip files are written before Build, which creates the manager that is told to use them.
  puzzle_test::WriteClips(t);
  puzzle_test::Build(
      t,
      {puzzle_test::Manager(true),
       puzzle_test::Pieces({puzzle_test::Piece("wheel", wheelCar, "BIG_WHEEL", {kPieceAt.x, kPieceAt.y, 0}),
                            puzzle_test::Piece("door", "POLICE_CAR", "DOOR", {700, 100, 0})}),
       puzzle_test::Outline("line_wheel", "BIG_WHEEL", {kWheelLine.x, kWheelLine.y, 0}),
       puzzle_test::Outline("line_door", "DOOR", {kDoorLine.x, kDoorLine.y, 0}),
       puzzle_test::Outline("line_filled", "BIG_WHEEL", {kFilledLine.x, kFilledLine.y, 0}, true),
       puzzle_test::Controller({"wheel", "door"}, {"line_wheel", "line_door", "line_filled"})});
}

// One row of the drop table. With both flags false the piece goes back silently; wrongSound is
// read only when snaps is false.
struct DropCase {
  const char* name;
  const char* wheelCar;
  Vector3 target;
  bool snaps;
  bool wrongSound;
};

TEST(journey, PuzzleDropTableSnapsShakesOrReturns) {
  const std::vector<DropCase> cases = {
      {"own outline", "POLICE_CAR", kWheelLine, true, false},
      {"outline of another type", "POLICE_CAR", kDoorLine, false, true},
      {"filled outline of its type", "POLICE_CAR", kFilledLine, false, false},
      {"no outline", "POLICE_CAR", kNowhere, false, false},
      {"distractor on an outline of its type", "TANK", kWheelLine, false, true},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestEngine t;
    BuildDropScene(t, c.wheelCar);
    // Starting at 3 keeps the three outcomes apart: a snap raises the level to 4, a wrong drop
    // resets it to 0, and a silent return leaves it at 3.
    PuzzleManager::Instance()->m_levelSoundPuzzle = 3;
    puzzle_test::Drag(t, kPieceAt, c.target);
    // Long enough for the snap, shake or return to finish, so the checks below see the settled
    // state.
    Seconds(t, 1.5f);

    auto* controller = puzzle_test::Controller();
    auto* line = Find("line_wheel")->GetComponent<game::LinePartInfo>();
    // Whatever the outcome, the controller must let go of the piece and accept input again, or the
    // next drag would be blocked.
    EXPECT_TRUE(controller->m_isClickable);
    EXPECT_FALSE(controller->m_part);
    if (c.snaps) {
      EXPECT_FLOAT_EQ(At("wheel").x, kWheelLine.x);
      EXPECT_FLOAT_EQ(At("wheel").y, kWheelLine.y);
      EXPECT_TRUE(line->p_isActivePart);
      EXPECT_FALSE(line->gameObject()->activeSelf());
      // The placed piece leaves the list of loose parts. Of three outlines one was filled from the
      // start, so two were open and one remains.
      EXPECT_EQ(controller->p_carParts.size(), 1u);
      EXPECT_EQ(controller->p_numCarLine, 1);
      EXPECT_EQ(PuzzleManager::Instance()->m_levelSoundPuzzle, 4);
      EXPECT_EQ(Playing(), PuzzleManager::Instance()->p_Combo_4.get());
      continue;
    }
    EXPECT_FLOAT_EQ(At("wheel").x, kPieceAt.x);
    EXPECT_FLOAT_EQ(At("wheel").y, kPieceAt.y);
    // The shake after a wrong drop turns the piece, so it must also end upright, not just in its
    // old place.
    EXPECT_NEAR(Find("wheel")->transform()->localEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_FALSE(line->p_isActivePart);
    EXPECT_EQ(controller->p_carParts.size(), 2u);
    if (c.wrongSound) {
      EXPECT_EQ(PuzzleManager::Instance()->m_levelSoundPuzzle, 0);
      // Only some clip is required, because the wrong-drop sound can be either of two.
      EXPECT_NE(Playing(), nullptr);
    } else {
      EXPECT_EQ(PuzzleManager::Instance()->m_levelSoundPuzzle, 3);
      EXPECT_EQ(Playing(), nullptr);
    }
  }
}

// The drop at (305, 502) is about 5.4 units from the door outline and 5.8 from the wheel outline.
// The door line is both nearer and earlier in the list, yet the wheel must take its own outline: a
// search that stops at the first or closest hit would report a wrong drop.
TEST(journey, PuzzleOwnOutlineFurtherDownWinsOverAnotherType) {
  testing_support::TestEngine t;
  puzzle_test::WritePuzzleProject(t);
  puzzle_test::Build(
      t, {puzzle_test::Manager(false),
          puzzle_test::Pieces({puzzle_test::Piece("wheel", "POLICE_CAR", "BIG_WHEEL", {200, 100, 0})}),
          puzzle_test::Outline("line_door", "DOOR", {300, 500, 0}),
          puzzle_test::Outline("line_wheel", "BIG_WHEEL", {310, 505, 0}),
          puzzle_test::Controller({"wheel"}, {"line_door", "line_wheel"})});
  puzzle_test::Drag(t, {200, 100, 0}, {305, 502, 0});
  Seconds(t, 1.0f);
  EXPECT_FLOAT_EQ(At("wheel").x, 310.0f);
  EXPECT_TRUE(Find("line_wheel")->GetComponent<game::LinePartInfo>()->p_isActivePart);
}

// The scale runs linearly from the start scale to 1 as the piece rises from 100 to 500. At y 300
// it is halfway, so 0.5 becomes 0.5 + 0.5 * 0.5 = 0.75. Heights outside the range are clamped: 50
// keeps 0.5 and 700 gives 1.
TEST(journey, PuzzlePieceGrowsWithHeightTowardsItsOutline) {
  struct Case {
    float startScale;
    float y;
    float expected;
  };
  // Growth from p_beginScaleY 100 to the outline's height 500.
  const std::vector<Case> cases = {
      {0.5f, 300.0f, 0.75f}, {0.5f, 50.0f, 0.5f},  {0.5f, 500.0f, 1.0f},
      {0.5f, 700.0f, 1.0f},  {1.2f, 300.0f, 1.2f},  // above 1 on both axes: kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    testing_support::TestEngine t;
    puzzle_test::WritePuzzleProject(t);
    puzzle_test::Build(t, {puzzle_test::Manager(false),
                           puzzle_test::Pieces({puzzle_test::Piece("wheel", "POLICE_CAR", "BIG_WHEEL",
                                                                   {200, 100, 0}, c.startScale)}),
                           puzzle_test::Outline("line_wheel", "BIG_WHEEL", {800, 500, 0}),
                           puzzle_test::Controller({"wheel"}, {"line_wheel"})});
    auto& input = journey_test::Input();
    input.PressWorld({200, 100, 0});
    t.Frame(journey_test::kStep);
    // The piece moves straight up at x 200 while its outline is at x 800, so only height can cause
    // the growth. It is never released, because the scale is measured while it is held.
    input.MoveWorld({200, c.y, 0});
    t.Frame(journey_test::kStep);
    // The upper end of the growth range is taken from the outline's own height.
    EXPECT_FLOAT_EQ(puzzle_test::Controller()->p_fullScaleY, 500.0f);
    EXPECT_NEAR(Find("wheel")->transform()->localScale().x, c.expected, 1e-4f);
    EXPECT_FLOAT_EQ(At("wheel").y, c.y);
  }
}

TEST(journey, PuzzleHintJigglesOnlyWhenIdleAndAPressPutsItBack) {
  testing_support::TestEngine t;
  puzzle_test::WritePuzzleProject(t);
  puzzle_test::Build(
      t, {puzzle_test::Manager(false),
          puzzle_test::Pieces({puzzle_test::Piece("wheel", "POLICE_CAR", "BIG_WHEEL", {200, 100, 0}),
                               puzzle_test::Piece("tank", "TANK", "DOOR", {600, 100, 0})}),
          puzzle_test::Outline("line_wheel", "BIG_WHEEL", {800, 500, 0}),
          puzzle_test::Controller({"wheel", "tank"}, {"line_wheel"})});
  auto* controller = puzzle_test::Controller();
  auto& input = journey_test::Input();

  // Held for longer than the idle time: no hint starts.
  input.PressWorld({200, 100, 0});
  // Four seconds is past the 3 s idle time, so a countdown that kept running during a hold would
  // show here.
  Seconds(t, 4.0f);
  EXPECT_FALSE(controller->m_isPlayingAnim);
  input.ReleaseWorld({200, 100, 0});
  Seconds(t, 0.5f);
  EXPECT_FLOAT_EQ(At("wheel").x, 200.0f);

  // Idle: only this vehicle's piece jiggles, after 3 s.
  // The countdown restarts once the piece is back (0.3 s after release).
  Seconds(t, 2.6f);
  EXPECT_FALSE(controller->m_isPlayingAnim);
  Seconds(t, 0.3f);
  EXPECT_TRUE(controller->m_isPlayingAnim);
  EXPECT_EQ(controller->m_vibratePart.get(), Find("wheel")->GetComponent<game::PartInfo>());
  // A moment into the jiggle the wheel is off its rest position, while the tank piece, which
  // belongs to another vehicle, stays still.
  Seconds(t, 0.03f);
  EXPECT_NE(At("wheel").x, 200.0f);
  EXPECT_FLOAT_EQ(At("tank").x, 600.0f);

  // A press elsewhere stops it and puts the piece back exactly.
  input.TapWorld({50, 700, 0});
  t.Frame(journey_test::kStep);
  EXPECT_FALSE(controller->m_isPlayingAnim);
  EXPECT_FLOAT_EQ(At("wheel").x, 200.0f);
  // Checked again later, since a jiggle that was only flagged as stopped could still move the
  // piece.
  Seconds(t, 0.5f);
  EXPECT_FLOAT_EQ(At("wheel").x, 200.0f);
  // The press refilled the countdown. p_runtime holds the time left, so after 0.5 s and the frame
  // before it about 0.52 s has been used up; the tolerance absorbs frame rounding.
  EXPECT_NEAR(controller->p_runtime, controller->p_timeDelayVibrate - 0.52f, 0.03f);
}

// Picking a piece in mid-jiggle must not record the displaced position as its home. The drag ends
// at (500, 300), away from the outline, so the piece flies back, and any leftover offset would
// show in the exact comparison with (200, 100).
TEST(journey, PuzzlePickOfAJigglingPieceReturnsItToItsRestPose) {
  testing_support::TestEngine t;
  puzzle_test::WritePuzzleProject(t);
  puzzle_test::Build(
      t, {puzzle_test::Manager(false),
          puzzle_test::Pieces({puzzle_test::Piece("wheel", "POLICE_CAR", "BIG_WHEEL", {200, 100, 0})}),
          puzzle_test::Outline("line_wheel", "BIG_WHEEL", {800, 500, 0}),
          puzzle_test::Controller({"wheel"}, {"line_wheel"})});
  Seconds(t, 3.1f);
  ASSERT_TRUE(puzzle_test::Controller()->m_isPlayingAnim);
  // The press is aimed one unit beside the rest position; it only has to land on the moving piece.
  puzzle_test::Drag(t, {201, 100, 0}, {500, 300, 0});
  Seconds(t, 1.0f);
  EXPECT_FLOAT_EQ(At("wheel").x, 200.0f);
  EXPECT_FLOAT_EQ(At("wheel").y, 100.0f);
}

TEST(journey, PuzzleTapDropsAtThePressNotAtAnEarlierDrag) {
  testing_support::TestEngine t;
  puzzle_test::WritePuzzleProject(t);
  // The door piece already lies on its outline.
  puzzle_test::Build(
      t, {puzzle_test::Manager(false),
          puzzle_test::Pieces({puzzle_test::Piece("wheel", "POLICE_CAR", "BIG_WHEEL", {200, 100, 0}),
                               puzzle_test::Piece("door", "POLICE_CAR", "DOOR", {600, 500, 0})}),
          puzzle_test::Outline("line_wheel", "BIG_WHEEL", {800, 500, 0}),
          puzzle_test::Outline("line_door", "DOOR", {600, 500, 0}),
          puzzle_test::Controller({"wheel", "door"}, {"line_wheel", "line_door"})});
  // This first drag leaves (400, 300) as the last dragged position. The tap below has no move of
  // its own, so a drop that reused the old position would miss the door outline and leave it open.
  puzzle_test::Drag(t, {200, 100, 0}, {400, 300, 0});
  Seconds(t, 0.5f);
  journey_test::Input().TapWorld({600, 500, 0});
  Seconds(t, 0.5f);
  EXPECT_TRUE(Find("line_door")->GetComponent<game::LinePartInfo>()->p_isActivePart);
}

// Covers the whole ending: the last snap, the combo sound, the finish show, and one change to the
// minigame scene. The lamp outline is filled from the start and has no piece, so if it were
// counted as open the puzzle could never end.
TEST(journey, PuzzleFinishCountsOnlyOpenOutlinesAndLoadsTheMinigameOnce) {
  testing_support::TestEngine t;
  puzzle_test::WritePuzzleProject(t);
  puzzle_test::WriteClips(t);
  puzzle_test::Build(
      t, {puzzle_test::Manager(true),
          puzzle_test::Pieces({puzzle_test::Piece("wheel", "POLICE_CAR", "BIG_WHEEL", {200, 100, 0}),
                               puzzle_test::Piece("door", "POLICE_CAR", "DOOR", {600, 100, 0})}),
          puzzle_test::Outline("line_wheel", "BIG_WHEEL", {300, 500, 0}),
          puzzle_test::Outline("line_door", "DOOR", {600, 500, 0}),
          puzzle_test::Outline("line_lamp", "LAMP", {900, 500, 0}, true),
          puzzle_test::Controller({"wheel", "door"}, {"line_wheel", "line_door", "line_lamp"},
                                  {{"p_timeDelayChangeScene", 2.0f}})});
  // The menu's pick records the play's character; the puzzle records it again.
  game::GameManager* game = game::GameManager::Instance();
  game->RandomCharacter({game::CHARACTER_ENUM::MIREL}, false);
  game->GetData("POLICE_CAR")->SaveProcess("MIREL", false);
  auto* controller = puzzle_test::Controller();
  EXPECT_EQ(controller->p_numCarLine, 2);
  int loads = 0;
  std::string loaded;
  // Subscribed after Build, so only scene loads from here on are counted.
  t.engine().scenes().sceneLoaded.Subscribe([&](const std::string& name) {
    ++loads;
    loaded = name;
  });

  // The second drop lands while the first snap's check is still pending.
  puzzle_test::Drag(t, {200, 100, 0}, {300, 500, 0});
  // Gives the first piece time to settle, yet leaves its delayed check outstanding. Both checks
  // may then find no open outline, and the ending must still run only once.
  Seconds(t, 0.36f);
  puzzle_test::Drag(t, {600, 100, 0}, {600, 500, 0}, 2);
  EXPECT_EQ(controller->p_numCarLine, 0);

  // Last combo, then the good-job sound with the finish show.
  auto* manager = PuzzleManager::Instance();
  // Two right drops in a row have raised the combo to level 2. The vehicle stays hidden until that
  // clip is over.
  EXPECT_EQ(Playing(), manager->p_Combo_2.get());
  EXPECT_FALSE(Find("Car")->activeSelf());
  // Steps just past the end of the combo clip, where the good-job clip, the vehicle and the hiding
  // of the pieces must come together.
  Seconds(t, puzzle_test::ComboSeconds(2) + 0.05f);
  EXPECT_EQ(Playing(), manager->p_Good_Job_B.get());
  EXPECT_TRUE(Find("Car")->activeSelf());
  EXPECT_FALSE(Find("Pieces")->activeSelf());

  // The scene change is set to 2 s, so 4 s leaves room for a mistaken second load to show up.
  Seconds(t, 4.0f);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(loaded, game::GlobalDefine::PIMBLECAR_MINIGAME_POLICE);
  const game::GameData* record = game::GameManager::Instance()->GetData("POLICE_CAR");
  ASSERT_NE(record, nullptr);
  // Recording the same character twice must leave it marked as played.
  EXPECT_TRUE(record->IsPlayedCharacter(game::CHARACTER_ENUM::MIREL));
}

TEST(journey, PuzzleOfAnotherVehicleSwitchesItselfOff) {
  testing_support::TestEngine t;
  puzzle_test::WritePuzzleProject(t);
  // Set before Build, because the puzzle compares vehicles while it starts up; the checks follow
  // with no further frame.
  game::GameManager::Instance()->CarType = game::CAR_TYPE::TANK;
  puzzle_test::Build(
      t, {puzzle_test::Manager(false),
          puzzle_test::Pieces({puzzle_test::Piece("wheel", "POLICE_CAR", "BIG_WHEEL", {200, 100, 0})}),
          puzzle_test::Outline("line_wheel", "BIG_WHEEL", {800, 500, 0}),
          puzzle_test::Controller({"wheel"}, {"line_wheel"})});
  // The pieces and outlines must go dark together with the puzzle object, or they would remain on
  // screen in another vehicle's puzzle.
  EXPECT_FALSE(Find("Puzzle")->activeSelf());
  EXPECT_FALSE(Find("wheel")->activeSelf());
  EXPECT_FALSE(Find("line_wheel")->activeSelf());
}

// The finished vehicle set to drive on its own plays its run and drifts in
// its set direction.
TEST(journey, PuzzleAutoModeRunsTheVehicleAndDrivesItsMovement) {
  testing_support::TestEngine t;
  puzzle_test::WritePuzzleProject(t);
  game::GameManager::Instance()->CarType = game::CAR_TYPE::POLICE_CAR;
  json controller = puzzle_test::Controller({}, {});
  // The first child is the Car object, which normally starts hidden. It is switched on and given a
  // Movement, so there is something to drive without playing the puzzle through.
  controller["children"][0]["active"] = true;
  controller["children"][0]["components"] = {
      {{"type", "Movement"}, {"fields", {{"p_moveDir", "RIGHT"}, {"p_speed", 100.0f}}}}};
  puzzle_test::Build(t, {puzzle_test::Manager(false), controller});
  const float before = At("Car").x;
  puzzle_test::Controller()->SetAutoMode(game::CAR_TYPE::POLICE_CAR);
  EXPECT_TRUE(Find("Car")->GetComponent<game::Movement>()->p_autoMode);
  t.Frames(30, journey_test::kStep);
  // Only the direction is checked: moving RIGHT must increase x.
  EXPECT_GT(At("Car").x, before);
}

}  // namespace
