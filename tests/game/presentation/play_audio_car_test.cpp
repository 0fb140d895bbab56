/*
 * Checks which audio sources PlayAudioCar starts, stops and loops, by reading the sources
 * themselves. CarSounds builds a car with four engine sources, and Playing condenses their state
 * into a short string that a step table compares after every Play call. The steps share one car,
 * so each expected string depends on the rows before it. The other tests cover the static play and
 * stop calls, click sounds, the shared instance and the delayed automatic start.
 */
#include "game/presentation/play_audio_car.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/presentation/sound_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::CAR_TYPE;
using game::PlayAudioCar;

// Construct it after the TestEngine, since the constructor creates engine objects. The raw
// pointers are for reading and own nothing.
struct CarSounds {
  CarSounds() {
    auto* go = engine::GameObject::Create("Car");
    car = go->AddComponent<PlayAudioCar>();
    car->p_SMove = move = sound_test::AddSource(go, sound_test::Clip("Engine-Move", 1.0f));
    car->p_SStop = stop = sound_test::AddSource(go, sound_test::Clip("Engine-Stop", 1.0f));
    car->p_SIdle = idle = sound_test::AddSource(go, sound_test::Clip("Engine-Idle", 1.0f));
    car->p_SCar = siren = sound_test::AddSource(go, sound_test::Clip("Siren", 1.0f));
  }
  /// The playing engine sources as letters: m(ove) s(top) i(dle) c(ar);
  /// upper case when looping.
  std::string Playing() const {
    std::string out;
    // The order of this array fixes the order of the letters, so move with siren reads "MC" and
    // not "CM".
    const std::pair<engine::AudioSource*, char> all[] = {{move, 'm'}, {stop, 's'}, {idle, 'i'}, {siren, 'c'}};
    for (auto [source, letter] : all) {
      // 'm' - 'a' + 'A' gives 'M'. The arithmetic yields int, and the cast brings it back to char.
      if (source->isPlaying()) out += source->loop() ? static_cast<char>(letter - 'a' + 'A') : letter;
    }
    return out;
  }
  PlayAudioCar* car;
  engine::AudioSource* move;
  engine::AudioSource* stop;
  engine::AudioSource* idle;
  engine::AudioSource* siren;
};

TEST(presentation, EngineSoundCodesForTheAmbulanceAndTheOthers) {
  struct Step {
    int code;
    CAR_TYPE car;
    const char* playing;
  };
  // The codes 0 and -4 leave the sound of the row before: "M" goes on, and naming the ambulance
  // with -4 does not bring the siren back. The lower-case "s" means the stop sound plays once,
  // without a loop.
  const Step steps[] = {
      {PlayAudioCar::kCodeMove, CAR_TYPE::AMBULANCE, "MC"},
      {PlayAudioCar::kCodeIdle, CAR_TYPE::AMBULANCE, "I"},
      {PlayAudioCar::kCodeMove, CAR_TYPE::AMBULANCE, "MC"},
      {PlayAudioCar::kCodeStop, CAR_TYPE::AMBULANCE, "s"},
      {PlayAudioCar::kCodeMove, CAR_TYPE::CRANE, "M"},
      {PlayAudioCar::kCodeMove, CAR_TYPE::AMBULANCE, "MC"},
      {PlayAudioCar::kCodeMove, CAR_TYPE::POLICE_CAR, "M"},  // the siren stops for other vehicles
      {0, CAR_TYPE::POLICE_CAR, "M"},
      {-4, CAR_TYPE::AMBULANCE, "M"},
      {PlayAudioCar::kCodeIdle, CAR_TYPE::TANK, "I"},
  };
  testing_support::TestEngine t;
  CarSounds s;
  for (const Step& step : steps) {
    s.car->Play(step.code, step.car);
    // Read before the next frame, so the change has to happen inside Play itself.
    EXPECT_EQ(s.Playing(), step.playing) << "code " << step.code << " for " << engine::EnumName(step.car);
    t.Frame(0.125f);
  }
}

TEST(presentation, CarPlaySoundRestartsOrKeepsWithoutAnInstance) {
  testing_support::TestEngine t;
  EXPECT_EQ(PlayAudioCar::ST_Instance(), nullptr);
  auto* page = sound_test::AddSource(engine::GameObject::Create("AlbumPage"), sound_test::Clip("Page", 1.0f));
  // A null source has to be accepted by both static calls, here with no component in existence.
  PlayAudioCar::PlaySound(nullptr, false);
  PlayAudioCar::StopSound(nullptr);

  PlayAudioCar::PlaySound(page, true);
  // Two frames of 0.125 s make the 0.25 s expected below; a restart by the second looped call
  // would show 0 instead.
  t.Frames(2, 0.125f);
  PlayAudioCar::PlaySound(page, true);  // already playing, looped: keeps going
  EXPECT_FLOAT_EQ(page->time(), 0.25f);
  PlayAudioCar::PlaySound(page, false);  // restarted from the start
  EXPECT_TRUE(page->isPlaying());
  EXPECT_FALSE(page->loop());
  EXPECT_FLOAT_EQ(page->time(), 0.0f);
  PlayAudioCar::StopSound(page);
  EXPECT_FALSE(page->isPlaying());
}

TEST(presentation, ClickSoundsStopEachOther) {
  testing_support::TestEngine t;
  CarSounds s;
  auto* go = s.car->gameObject();
  s.car->p_Take = sound_test::AddSource(go, sound_test::Clip("Take", 1.0f));
  s.car->p_Slip = sound_test::AddSource(go, sound_test::Clip("Slip", 1.0f));
  s.car->Scream = sound_test::AddSource(go, sound_test::Clip("Scream", 1.0f));
  // Code 2 starts two sources together, and code 1 must then silence both.
  s.car->PlayClick(2);
  EXPECT_TRUE(s.car->p_Slip->isPlaying() && s.car->Scream->isPlaying());
  s.car->PlayClick(1);
  EXPECT_TRUE(s.car->p_Take->isPlaying());
  EXPECT_FALSE(s.car->p_Slip->isPlaying() || s.car->Scream->isPlaying());
  s.car->PlayClick(3);
  EXPECT_TRUE(s.car->p_Take->isPlaying());
}

TEST(presentation, FirstCarSoundsComponentIsTheInstance) {
  testing_support::TestEngine t;
  CarSounds first;
  CarSounds second;
  EXPECT_EQ(PlayAudioCar::ST_Instance(), first.car);
  // Destroying the car that is not the instance must leave the instance alone; only the first
  // car's end clears it. The frame after each Destroy lets the removal take place.
  engine::Destroy(second.car->gameObject());
  t.Frame();
  EXPECT_EQ(PlayAudioCar::ST_Instance(), first.car);
  engine::Destroy(first.car->gameObject());
  t.Frame();
  EXPECT_EQ(PlayAudioCar::ST_Instance(), nullptr);
}

TEST(presentation, AutoPlayLoopsADrawnClipAfterTheDelay) {
  struct Case {
    const char* what;
    int clips;
    bool plays;
  };
  const Case cases[] = {{"one clip", 1, true}, {"empty list", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TestEngine t;
    auto* go = engine::GameObject::Create("Street");
    auto* car = go->AddComponent<PlayAudioCar>();
    // The source starts without a clip, so what it plays has to come from the list.
    car->p_AudioAuto = sound_test::AddSource(go, nullptr);
    if (c.clips > 0) car->p_ListAudioClip = {sound_test::Clip("Traffic", 1.0f)};
    car->p_IsAutoPlay = true;
    car->p_DelayedTime = 0.5f;
    // Three frames reach 0.375 s, short of the 0.5 s delay; three more reach 0.75 s, past it.
    t.Frames(3, 0.125f);
    EXPECT_FALSE(car->p_AudioAuto->isPlaying());
    t.Frames(3, 0.125f);
    EXPECT_EQ(car->p_AudioAuto->isPlaying(), c.plays);
    EXPECT_EQ(car->p_AudioAuto->loop(), c.plays);
  }
}

}  // namespace
