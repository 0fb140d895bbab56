/*
 * Checks how the driver's figure follows the chosen character and the jeep's movement. The
 * character is set in the game manager before the driver starts, and that choice decides which
 * skeleton is shown, which animations it plays and which voice is heard. The run and stop calls
 * then switch the engine sounds at once, while the animation follows by the end of the frame. The
 * tests need a running engine, because skeletons, sounds and the delayed idle all advance with its
 * frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/foundation/game_manager.h"
#include "game/minigames/construction_food_jeep/jeep/set_anim_pimble_driver_car.h"
#include "game/presentation/audio_holder.h"
#include "game/presentation/play_audio_car.h"
#include "tests/game/journey/stb_test_support.h"
#include "tests/game/presentation/sound_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::CHARACTER_ENUM;
using game::SetAnimPimbleDriverCar;

// Every skeleton is given all six animations, so a wrong choice by the driver shows up as a wrong
// name and not as a missing animation.
const std::vector<std::string> kJeepAnims = {"Nuvik_Drive", "Nuvik_Wait",  "Mirel_Drive",
                                             "Mirel_Wait",  "Tansu_Drive", "Tansu_Wait"};

// Both lists share one order, which the tests rely on: index 1 is Mirel's skeleton and also
// Mirel's voice.
struct Driver {
  SetAnimPimbleDriverCar* driver = nullptr;
  std::vector<engine::SkeletonAnimation*> skeletons;  // Nuvik, Mirel, Tansu
  std::vector<engine::AudioSource*> voices;           // Nuvik, Mirel, Tansu
  engine::AudioSource* move = nullptr;
  engine::AudioSource* stop = nullptr;
  engine::AudioSource* idle = nullptr;
};

engine::AudioSource* Source(engine::GameObject* parent, const std::string& name) {
  auto* go = engine::GameObject::Create(name, parent->transform());
  return sound_test::AddSource(go, sound_test::Clip(name, 0.5f));
}

/// The driver with its skeletons, voices and engine sounds; started at once.
Driver MakeDriver(testing_support::TestEngine& t, CHARACTER_ENUM character) {
  // This has to come before the object is activated, because the driver takes its character from
  // the manager when it starts.
  game::GameManager::Instance()->CharacterName = character;
  Driver d;
  auto* go = engine::GameObject::Create("Driver");
  // Kept inactive while it is put together, so that no component starts before its references are
  // filled in.
  go->SetActive(false);
  auto* sounds = go->AddComponent<game::PlayAudioCar>();
  d.move = Source(go, "Move");
  d.stop = Source(go, "Stop");
  d.idle = Source(go, "Idle");
  sounds->p_SMove = d.move;
  sounds->p_SStop = d.stop;
  sounds->p_SIdle = d.idle;
  d.driver = go->AddComponent<SetAnimPimbleDriverCar>();
  for (const char* name : {"Nuvik", "Mirel", "Tansu"}) {
    auto* skeleton = stb_test::Skeleton(std::string("Driver_") + name, kJeepAnims);
    skeleton->transform()->SetParent(go->transform());
    d.skeletons.push_back(skeleton);
    auto* holderObject = engine::GameObject::Create(std::string("Voices_") + name, go->transform());
    engine::AudioSource* voice = sound_test::AddSource(holderObject, sound_test::Clip(name, 0.2f));
    auto* holder = holderObject->AddComponent<game::AudioHolder>();
    holder->p_audioSource = voice;
    // With a single clip in the list, whichever sound the holder picks is the one the test
    // expects.
    holder->p_sounds = {voice->clip()};
    d.voices.push_back(voice);
  }
  d.driver->p_Char_Nuvik = d.skeletons[0];
  d.driver->p_Char_Mirel = d.skeletons[1];
  d.driver->p_Char_Tansu = d.skeletons[2];
  d.driver->p_soundsHolder_Nuvik = d.voices[0]->gameObject()->GetComponent<game::AudioHolder>();
  d.driver->p_soundsHolder_Mirel = d.voices[1]->gameObject()->GetComponent<game::AudioHolder>();
  d.driver->p_soundsHolder_Tansu = d.voices[2]->gameObject()->GetComponent<game::AudioHolder>();
  go->SetActive(true);
  t.Frame();
  return d;
}

TEST(minigames, DriverTableShowsTheCharactersSkeletonAndItsAnimations) {
  struct Case {
    CHARACTER_ENUM character;
    int shown;  ///< index of the skeleton shown
    std::string wait;
    std::string drive;
    int voice;  ///< index of the voice heard at the drive's start; -1 none
  };
  // The first three characters have a skeleton, animations and a voice of their own. The last two
  // have none: the first skeleton is shown for them, with no animation started and no voice, which
  // the index -1 expresses since it matches no voice in the loop.
  const std::vector<Case> cases = {
      {CHARACTER_ENUM::NUVIK, 0, "Nuvik_Wait", "Nuvik_Drive", 0},
      {CHARACTER_ENUM::MIREL, 1, "Mirel_Wait", "Mirel_Drive", 1},
      {CHARACTER_ENUM::TANSU, 2, "Tansu_Wait", "Tansu_Drive", 2},
      {CHARACTER_ENUM::DREK, 0, "", "", -1},
      {CHARACTER_ENUM::OLKA, 0, "", "", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumName(c.character)));
    testing_support::TestEngine t;
    Driver d = MakeDriver(t, c.character);
    EXPECT_EQ(d.driver->p_charName, c.character);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(d.skeletons[static_cast<std::size_t>(i)]->gameObject()->activeSelf(), i == c.shown) << i;
    }
    engine::SkeletonAnimation* shown = d.skeletons[static_cast<std::size_t>(c.shown)];
    // Without animations of its own, the shown skeleton keeps what it had.
    EXPECT_EQ(stb_test::Current(shown), c.wait);
    EXPECT_TRUE(d.driver->m_isIdle);

    // The sound starts within the call, but the animation changes only at the end of the frame.
    // The wait animation is therefore still expected right after the call, and the drive one after
    // the next frame.
    d.driver->ChangeAnimPimbleDriverRun();
    EXPECT_TRUE(d.move->isPlaying());
    EXPECT_EQ(stb_test::Current(shown), c.wait);  // at the end of the frame
    t.Frame();
    EXPECT_EQ(stb_test::Current(shown), c.drive);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(d.voices[static_cast<std::size_t>(i)]->isPlaying(), i == c.voice) << i;
    }
    if (!c.drive.empty()) {
      // The drive animation has to loop, since the jeep can be driven for longer than one pass of
      // it.
      auto entry = shown->state()->GetCurrent(0);
      ASSERT_NE(entry, nullptr);
      EXPECT_TRUE(entry->loop);
    }
  }
}

// The idle sound comes with a delay after the stop, and driving off again in between must cancel
// it; otherwise it would sound over the moving jeep.
TEST(minigames, DriverStopPlaysTheStopSoundThenIdlesUnlessDrivingAgain) {
  struct Case {
    const char* label;
    bool runAgain;  ///< a run 0.5 s after the stop
    bool idle;      ///< the idle sound after 1.2 s
  };
  for (const Case& c : {Case{"stays stopped", false, true}, Case{"drives again", true, false}}) {
    SCOPED_TRACE(c.label);
    testing_support::TestEngine t;
    Driver d = MakeDriver(t, CHARACTER_ENUM::MIREL);
    d.driver->ChangeAnimPimbleDriverRun();
    t.Frames(3);
    d.driver->ChangeAnimPimbleDriverStop();
    EXPECT_TRUE(d.stop->isPlaying());
    EXPECT_FALSE(d.move->isPlaying());
    t.Frame();
    EXPECT_EQ(stb_test::Current(d.skeletons[1]), "Mirel_Wait");
    t.Frames(30);
    // By now 31 frames (about 0.5 s) have passed since the stop, so the new run falls before the
    // idle sound is due. The 45 frames after it carry the test beyond that moment in both cases.
    if (c.runAgain) d.driver->ChangeAnimPimbleDriverRun();
    t.Frames(45);  // 1.25 s after the stop
    EXPECT_EQ(d.idle->isPlaying(), c.idle);
    EXPECT_EQ(d.move->isPlaying(), c.runAgain);
  }
}

}  // namespace
