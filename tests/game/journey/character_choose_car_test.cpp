/*
 * Drives a character through right and wrong picks and checks which animation plays and which
 * callbacks fire. The reaction table supplies the characters, vehicles and animation names, so new
 * rows are tested without changes here. A test builds a skeleton with the needed names, attaches
 * the character, runs one frame, makes a pick and then steps enough frames for an animation to
 * end. The remaining tests cover pairs without a row, the hand-over from idle to its loop, and
 * picks made while the wrong animation is still playing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/journey/character_choose_car.h"
#include "game/journey/choose_reaction.h"
#include "tests/game/journey/stb_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::CAR_TYPE;
using game::CHARACTER_ENUM;
using game::CharacterChooseCar;
using game::ChooseReaction;

// Gathers the animations a row can ask for, so the skeleton has them all. A row may leave idle and
// idleLoop empty, and those are left out. "Idle" is always added because MakeCharacter uses it by
// default.
std::vector<std::string> NamesOf(const ChooseReaction& r) {
  std::vector<std::string> names{std::string(r.right), std::string(r.wrong), std::string(r.afterWrong),
                                 "Idle"};
  if (!r.idle.empty()) names.emplace_back(r.idle);
  if (!r.idleLoop.empty()) names.emplace_back(r.idleLoop);
  for (auto v : r.voiceTriggers) names.emplace_back(v);
  return names;
}

CharacterChooseCar* MakeCharacter(CHARACTER_ENUM who, CAR_TYPE car, const std::vector<std::string>& names,
                                  const std::string& idle = "Idle") {
  auto* skeleton = stb_test::Skeleton("CharacterSkeleton", names, idle, true);
  auto* character = skeleton->gameObject()->AddComponent<CharacterChooseCar>();
  // The fields are filled after the component is added but before the first frame, so callers must
  // step a frame before making a pick.
  character->p_skeAnim = skeleton;
  character->p_character = who;
  character->p_car = car;
  return character;
}

// Length of one animation in frames at 60 a second. The cast cuts a fraction, and the two extra
// frames make up for it and carry the test past the end: half a second would give 32.
constexpr int kPass = static_cast<int>(stb_test::kAnimSeconds * 60.0f) + 2;

// Every row: a wrong pick plays the wrong animation, then loops the
// after-wrong one; a right pick plays the right one and raises OnCorrect
// at its end.
TEST(journey, ChooseCharacterAnswersByItsCharacterAndVehicle) {
  for (const ChooseReaction& row : ChooseReaction::Table()) {
    for (CHARACTER_ENUM who : row.characters) {
      SCOPED_TRACE(std::string(engine::EnumName(who)) + " " + std::string(engine::EnumName(row.car)));
      // A new engine for each pair keeps animations and counts of one pair away from the next.
      testing_support::TestEngine t;
      CharacterChooseCar* c = MakeCharacter(who, row.car, NamesOf(row));
      int correct = 0;
      int wrong = 0;
      c->SetOnCorrect([&correct] { ++correct; });
      c->SetOnWrong([&wrong] { ++wrong; });
      t.Frame();
      c->ChooseWrong();
      EXPECT_EQ(stb_test::Current(c->p_skeAnim.get()), row.wrong);
      t.Frames(kPass);
      EXPECT_EQ(stb_test::Current(c->p_skeAnim.get()), row.afterWrong);
      // The after-wrong animation is looping by now, and the callback must still have come just
      // once.
      EXPECT_EQ(wrong, 1);
      c->ChooseCorrect();
      EXPECT_EQ(stb_test::Current(c->p_skeAnim.get()), row.right);
      EXPECT_EQ(correct, 0);
      t.Frames(kPass);
      EXPECT_EQ(correct, 1);
    }
  }
}

TEST(journey, ChooseCharacterOutsideTheTableNeverAnswers) {
  struct Case {
    CHARACTER_ENUM who;
    CAR_TYPE car;
  };
  for (const Case& c : std::vector<Case>{{CHARACTER_ENUM::TANSU, CAR_TYPE::POLICE_CAR},
                                         {CHARACTER_ENUM::OLKA, CAR_TYPE::STEAMROLLER},
                                         {CHARACTER_ENUM::NONE, CAR_TYPE::CRANE}}) {
    testing_support::TestEngine t;
    // The skeleton does have right-answer animations, so staying in "Idle" comes from the missing
    // row and not from a missing animation.
    CharacterChooseCar* character =
        MakeCharacter(c.who, c.car, {"Idle", "Choose_All_Right", "Choose_Tansu_Right"});
    int correct = 0;
    character->SetOnCorrect([&correct] { ++correct; });
    t.Frame();
    character->ChooseCorrect();
    t.Frames(kPass);
    EXPECT_EQ(stb_test::Current(character->p_skeAnim.get()), "Idle");
    EXPECT_EQ(correct, 0);
  }
}

TEST(journey, ChooseCharacterIdleHandsOverToItsOwnLoop) {
  struct Case {
    CHARACTER_ENUM who;
    CAR_TYPE car;
    std::string idle;
    std::string loop;
  };
  for (const Case& c : std::vector<Case>{
           {CHARACTER_ENUM::DREK, CAR_TYPE::POLICE_CAR, "Choose_Drek_Idle", "Choose_Drek_Idle_Loop"},
           {CHARACTER_ENUM::OLKA, CAR_TYPE::EXCAVATOR, "Choose_Olka_Idle", "Choose_Olka_Wrong_Loop"}}) {
    testing_support::TestEngine t;
    CharacterChooseCar* character = MakeCharacter(c.who, c.car, {c.idle, c.loop}, c.idle);
    int wrong = 0;
    character->SetOnWrong([&wrong] { ++wrong; });
    t.Frame();
    t.Frames(kPass);
    EXPECT_EQ(stb_test::Current(character->p_skeAnim.get()), c.loop);
    // The second case loops an animation with "Wrong" in its name. Reaching it from idle is not a
    // wrong pick, so the callback must stay silent.
    EXPECT_EQ(wrong, 0);
  }
}

// With the wait, a second wrong pick during the wrong animation is dropped,
// and a right pick then waits for its end instead of being lost.
TEST(journey, ChooseCharacterWaitingForTheWrongAnswerKeepsARightPick) {
  testing_support::TestEngine t;
  const ChooseReaction* row = ChooseReaction::Answer(CHARACTER_ENUM::OLKA, CAR_TYPE::POLICE_CAR);
  // Answer gives a null pointer for a pair without a row, and the row is dereferenced right below.
  ASSERT_NE(row, nullptr);
  CharacterChooseCar* c = MakeCharacter(CHARACTER_ENUM::OLKA, CAR_TYPE::POLICE_CAR, NamesOf(*row));
  // Picks made during the wrong animation are handled differently with this on, so it is set
  // before the first frame.
  c->p_WaitAnimFinish = true;
  int correct = 0;
  c->SetOnCorrect([&correct] { ++correct; });
  t.Frame();
  c->ChooseWrong();
  t.Frames(2);
  c->ChooseWrong();  // dropped: the wrong animation does not restart
  EXPECT_EQ(stb_test::Current(c->p_skeAnim.get()), row->wrong);
  c->ChooseCorrect();
  // The right pick is only remembered at this point; the wrong animation is still the current one.
  EXPECT_TRUE(c->HasPendingCorrect());
  EXPECT_EQ(stb_test::Current(c->p_skeAnim.get()), row->wrong);
  // The first pass outlasts the wrong animation and lets the remembered pick start. The right
  // animation then needs a pass of its own before OnCorrect is raised.
  t.Frames(kPass);
  EXPECT_EQ(stb_test::Current(c->p_skeAnim.get()), row->right);
  t.Frames(kPass);
  EXPECT_EQ(correct, 1);
}

}  // namespace
