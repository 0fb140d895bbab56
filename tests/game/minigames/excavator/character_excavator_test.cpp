/*
 * Drives single figures through their get-up, hand-over, turning and voice behaviour, without a
 * manager or rocks. Each test starts a fresh engine, builds a figure with the shared
 * MakeCharacter, and advances time by hand in kStep frames of 0.02 s. Results are read from
 * outside: the name of the animation that plays, the active flags, and a counter raised by the
 * callback given to StandUp, which shows both when the hand-over comes and that it comes once. The
 * frame counts are chosen to fall just before or just after a moment such as the end of an
 * animation, so they depend on the durations passed to MakeCharacter.
 */
#include "game/minigames/construction_food_jeep/excavator/character_excavator.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/skeleton/animation_state.h"
#include "game/presentation/audio_holder.h"
#include "tests/game/minigames/excavator/excavator_test_support.h"
#include "tests/game/minigames/kit/kit_test_support.h"
#include "tests/game/presentation/voice_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Vector3;
using excavator_test::kStep;
using game::CHARACTER_ENUM;
using game::CharacterExcavator;
using game::DIRECTION;

std::string Current(const CharacterExcavator* c) { return kit_test::Current(c->p_skeAnim.get()); }

// Drek's get-up has two stages before the callback: the 0.2 s get-up animation, then a spin that
// is held for half a second. The run starts together with the callback, and the sparkle object is
// on during the spin.
TEST(minigames, ExcavatorDrekGetsUpSpinsAndRunsHalfASecondLater) {
  testing_support::TestEngine t;
  CharacterExcavator* drek = excavator_test::MakeCharacter(CHARACTER_ENUM::DREK, {}, 0.2f);
  engine::GameObject* sparkle = engine::GameObject::Create("Sparkle");
  drek->p_efxSparking = sparkle;
  // Nothing in the test hides the sparkle, so its being off after this first frame shows that the
  // figure puts it out by itself at the start.
  t.Frame(kStep);
  EXPECT_FALSE(sparkle->activeSelf());
  drek->SetAnimStart();
  EXPECT_EQ(Current(drek), "Drek_QuayMongMong");
  int ready = 0;
  drek->StandUp([&ready] { ++ready; });
  EXPECT_EQ(Current(drek), "Drek_QuayMongMong_Up");
  // 11 frames are 0.22 s, just past the 0.2 s that each animation of this figure lasts.
  t.Frames(11, kStep);  // its completion: straight on to the spin
  EXPECT_EQ(Current(drek), "Drek_Xoay");
  EXPECT_TRUE(sparkle->activeSelf());
  EXPECT_EQ(ready, 0);
  t.Frames(23, kStep);  // 0.46 s
  EXPECT_EQ(ready, 0);
  // The spin began at the end of the get-up, inside the 11 frames above, so it is at least 0.46 s
  // old before this line and at least 0.52 s after it. The half second falls between the two
  // checks.
  t.Frames(3, kStep);
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(Current(drek), "Drek_Run");
  // One more second covers several passes of the 0.2 s animations; a callback tied to each
  // completion would raise the counter again here.
  t.Frames(50, kStep);
  EXPECT_EQ(ready, 1);
}

// For these two the callback comes straight from the completion of the get-up animation, with no
// spin in between. Both go through the same steps, and only the expected animation names differ.
TEST(minigames, ExcavatorOlkaAndTansuGetUpAloneThenWalk) {
  struct Case {
    CHARACTER_ENUM who;
    const char* up;
    const char* walk;
  };
  for (const Case& c : {Case{CHARACTER_ENUM::OLKA, "Olka_Stand", "Olka_Walk"},
                        Case{CHARACTER_ENUM::TANSU, "Tan_Happy", "Decor_Car_Move"}}) {
    SCOPED_TRACE(c.up);
    testing_support::TestEngine t;
    CharacterExcavator* figure = excavator_test::MakeCharacter(c.who, {}, 0.2f);
    t.Frame(kStep);
    figure->SetAnimStart();
    int ready = 0;
    figure->StandUp([&ready] { ++ready; });
    EXPECT_EQ(Current(figure), c.up);
    t.Frames(11, kStep);
    EXPECT_EQ(Current(figure), c.walk);
    EXPECT_EQ(ready, 1);
    // 0.6 s is about three passes of the 0.2 s walk.
    t.Frames(30, kStep);  // the walk loops: no second hand-over
    EXPECT_EQ(ready, 1);
  }
}

// Covers the StandUp overload that takes a second figure. The trapped one gets up (0.2 s), stays
// visible in its happy pose for half a second, and is then swapped for the standing one, which
// takes over its place and starts to move. The callback arrives with the swap, not with the end of
// the get-up.
TEST(minigames, ExcavatorTansuHandsOverToHerStandingFigureHalfASecondAfterGettingUp) {
  testing_support::TestEngine t;
  CharacterExcavator* trapped = excavator_test::MakeCharacter(CHARACTER_ENUM::TANSU, {300, -100, 0}, 0.2f);
  CharacterExcavator* standing = excavator_test::MakeCharacter(CHARACTER_ENUM::TANSU, {0, 0, 0}, 0.2f);
  t.Frame(kStep);
  // Switched off by the test after a frame in which it was active, so finding it active later
  // proves that the hand-over turned it on.
  standing->gameObject()->SetActive(false);
  int ready = 0;
  trapped->StandUp(*standing, [&ready] { ++ready; });
  EXPECT_EQ(Current(trapped), "Tan_Happy_Up");
  t.Frames(11, kStep);
  EXPECT_EQ(Current(trapped), "Tan_Happy");
  EXPECT_FALSE(standing->gameObject()->activeSelf());
  t.Frames(23, kStep);
  EXPECT_EQ(ready, 0);
  // 23 frames leave the half second unfinished at about 0.46 s; these three carry it past 0.5 s.
  t.Frames(3, kStep);
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(standing->gameObject()->activeSelf());
  EXPECT_FALSE(trapped->gameObject()->activeSelf());
  // It was created at the origin, so this position can only come from the trapped figure.
  EXPECT_EQ(standing->transform()->position(), (Vector3{300, -100, 0}));
  EXPECT_EQ(Current(standing), "Decor_Car_Move");
  EXPECT_EQ(standing->p_skeAnim->renderer().sortingOrder, CharacterExcavator::kFreedOrder);
}

// A turn changes only the sign of the x scale, and does so inside the call: no frame runs before
// the check. What the sign means depends on p_faceDirection, the way the artwork looks when
// unmirrored.
TEST(minigames, ExcavatorCharactersTurnByTheWayTheyFace) {
  struct Case {
    DIRECTION faces;
    bool turnLeft;
    float startX;
    float endX;
  };
  // The last two rows differ only in the starting sign and end with opposite signs. A turn against
  // the facing therefore negates the current scale instead of setting a fixed value, and a second
  // such call would undo the first.
  const Case cases[] = {
      {DIRECTION::LEFT, true, -1, 1},   // facing left already: unmirrored
      {DIRECTION::LEFT, false, 1, -1},  // turning right mirrors it
      {DIRECTION::RIGHT, false, -1, 1}, {DIRECTION::RIGHT, true, 1, -1},
      {DIRECTION::RIGHT, true, -1, 1},  // each negating turn flips again
  };
  for (const Case& c : cases) {
    testing_support::TestEngine t;
    CharacterExcavator* figure = excavator_test::MakeCharacter(CHARACTER_ENUM::OLKA, {});
    figure->p_faceDirection = c.faces;
    figure->transform()->set_localScale({c.startX, 1, 1});
    if (c.turnLeft) {
      figure->TurnLeft();
    } else {
      figure->TurnRight();
    }
    EXPECT_EQ(figure->transform()->localScale().x, c.endX);
  }
}

}  // namespace

namespace {

using sound_test::Among;
using sound_test::Playing;

// Voices follow from the pair of character and animation, at two moments: when the animation
// starts and when it completes. Hurt, moaning and fainting animations speak at both, the happy
// ones at the start only, and Olka_Stand at neither.
TEST(minigames, ExcavatorCharactersSpeakByTheAnimationCurrentAtEachStartAndCompletion) {
  struct Row {
    CHARACTER_ENUM who;
    const char* animation;
    std::vector<std::string> atStart;  // any of these; empty: silent
    std::vector<std::string> atEnd;    // at its completion
  };
  const std::vector<std::string> none;
  const Row rows[] = {
      {CHARACTER_ENUM::OLKA, "Olka_Hurt", {"Hurt-1-Ol", "Hurt-2-Ol"}, {"Hurt-1-Ol", "Hurt-2-Ol"}},
      {CHARACTER_ENUM::OLKA, "Olka_Happy", {"Laugh-Giggle-2-Ol"}, none},
      {CHARACTER_ENUM::OLKA, "Olka_Stand", none, none},
      {CHARACTER_ENUM::DREK, "Drek_QuayMongMong", {"Moan-Dk"}, {"Moan-Dk"}},
      {CHARACTER_ENUM::DREK, "Drek_QuayMongMong_Up", {"Tired-Moan-Dk"}, none},
      {CHARACTER_ENUM::DREK, "Drek_Fun", {"Yay-1-Dk", "Yay-2-Dk", "Yay-3-Dk"}, none},
      {CHARACTER_ENUM::TANSU, "Tan_Faint", {"Moan-Ta"}, {"Moan-Ta"}},
      {CHARACTER_ENUM::TANSU, "Tan_Happy_Up", {"Happy-1-Ta", "Happy-2-Ta", "Happy-3-Ta"}, none},
      {CHARACTER_ENUM::NUVIK, "Olka_Hurt", none, none},
  };
  // The clips each figure's holder contains. NUVIK is given the very clips that OLKA uses for
  // Olka_Hurt, so his silence in the last row cannot come from a missing clip.
  const std::map<CHARACTER_ENUM, std::vector<std::string>> clips = {
      {CHARACTER_ENUM::OLKA, {"Hurt-1-Ol", "Hurt-2-Ol", "Laugh-Giggle-2-Ol"}},
      {CHARACTER_ENUM::DREK, {"Yay-1-Dk", "Yay-2-Dk", "Yay-3-Dk", "Moan-Dk", "Tired-Moan-Dk"}},
      {CHARACTER_ENUM::TANSU, {"Happy-1-Ta", "Happy-2-Ta", "Happy-3-Ta", "Moan-Ta"}},
      {CHARACTER_ENUM::NUVIK, {"Hurt-1-Ol", "Hurt-2-Ol"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.animation);
    testing_support::TestEngine t;
    CharacterExcavator* figure = excavator_test::MakeCharacter(row.who, {}, 0.3f);
    // Clips of 0.1 s inside animations of 0.3 s leave a silent gap, which lets the start's voice
    // be told from the completion's.
    game::AudioHolder* holder = sound_test::MakeVoices(clips.at(row.who), 0.1f);
    figure->p_soundHolder = holder;
    t.Frame(kStep);
    figure->ChangeAnim(row.animation, false, false);
    // The checks fall at 0.02 s (the start's voice sounds), 0.20 s (the 0.1 s clip has run out,
    // the animation has not) and 0.32 s (just past the completion, while a clip started there is
    // still playing).
    t.Frame(kStep);
    EXPECT_TRUE(Among(Playing(*holder), row.atStart)) << "at the start: '" << Playing(*holder) << "'";
    t.Frames(9, kStep);  // the start's clip is over
    EXPECT_EQ(Playing(*holder), "");
    t.Frames(6, kStep);  // past the completion at 0.3 s
    EXPECT_TRUE(Among(Playing(*holder), row.atEnd)) << "at the completion: '" << Playing(*holder) << "'";
  }
}

}  // namespace
