/*
 * Steps the engine frame by frame and checks what an audio source reports about its play state and
 * position. The clips come from the fixture and are silent, so the clock is tested and not the
 * sound. Most tests set up a source, call Play, step to one frame before the expected end, then
 * step once more; a clock that runs one frame fast or slow fails one of the two checks. Listener
 * state is shared by the whole engine, so a test that pauses it must resume or restart.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_tweens.h"
#include "engine/core/game_object.h"
#include "tests/engine/audio/audio_fixture.h"

namespace {

// The bare Frames and Frame calls are expected to step this long, so a 0.5 s clip lasts 30 frames.
// The splits below (29 + 1, 10 + 19 + 1) add up to that.
constexpr float kFrame = 1.0f / 60.0f;

// The end comes after seconds / (pitch * dt) frames: 0.5 s at pitch 2 takes 0.25 s, or 15 frames
// of 1/60 s. In the 0.02f row 25 frames add up to slightly less than 0.5 s, yet the source must
// still end on the 25th.
TEST_F(audio, PlayingEndsAtTheClipsLengthScaledByPitch) {
  struct Case {
    float seconds;
    float pitch;
    float dt;    // frame time
    int frames;  // frames until the end
  };
  const Case cases[] = {
      {0.5f, 1.0f, kFrame, 30}, {0.5f, 2.0f, kFrame, 15}, {1.0f, 0.5f, kFrame, 120},
      {0.1f, 1.0f, kFrame, 6},  {0.5f, 1.0f, 0.02f, 25},  // 0.02f is a hair under 0.02
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seconds << " s at pitch " << c.pitch << ", frames of " << c.dt);
    auto* source = Source(c.seconds);
    source->set_pitch(c.pitch);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Frames(c.frames - 1, c.dt);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), static_cast<float>(c.frames - 1) * c.dt * c.pitch, 1e-4);
    Frame(c.dt);
    EXPECT_FALSE(source->isPlaying());
    // A natural end rewinds the position to the start instead of leaving it at the last sample.
    EXPECT_EQ(source->timeSamples(), 0);
  }
}

TEST_F(audio, LoopingSourceWrapsAtTheEnd) {
  auto* source = Source(0.5f);
  source->set_loop(true);
  source->Play();
  // One full pass of 30 frames and 10 frames of the next.
  Frames(40);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 10 * kFrame, 1e-4);
  // Clearing the loop lets the current pass finish: 10 + 19 frames still play, and the 30th ends
  // it.
  source->set_loop(false);
  Frames(19);
  EXPECT_TRUE(source->isPlaying());
  Frame();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(audio, PauseHoldsTheTimeUntilUnPause) {
  auto* source = Source(0.5f);
  source->Play();
  Frames(10);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  // Far more than the 20 frames left, so a clock that ran on while paused would show here.
  Frames(100);
  EXPECT_NEAR(source->time(), 10 * kFrame, 1e-4);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  Frames(19);
  EXPECT_TRUE(source->isPlaying());
  Frame();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(audio, MutedSourceKeepsRunning) {
  auto* source = Source(0.5f);
  source->set_mute(true);
  source->Play();
  Frames(29);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 29 * kFrame, 1e-4);
  Frame();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(audio, StartsFromASetPositionAndPlayRestarts) {
  auto* byTime = Source(0.5f);
  byTime->set_time(0.25f);
  auto* bySamples = Source(0.5f);
  // 44100 / 4 = 11025 samples, the same 0.25 s as above; both sources have 15 frames left.
  bySamples->set_timeSamples(kRate / 4);
  for (auto* source : {byTime, bySamples}) source->Play();
  Frames(14);
  EXPECT_TRUE(byTime->isPlaying());
  EXPECT_TRUE(bySamples->isPlaying());
  Frame();
  EXPECT_FALSE(byTime->isPlaying());
  EXPECT_FALSE(bySamples->isPlaying());

  auto* restarted = Source(0.5f);
  restarted->Play();
  Frames(20);
  restarted->Play();
  EXPECT_EQ(restarted->timeSamples(), 0);
  // 20 + 29 frames exceed the clip's 30, so it still plays only because the second Play went back
  // to zero.
  Frames(29);
  EXPECT_TRUE(restarted->isPlaying());
}

TEST_F(audio, DelayedPlayCountsAsPlayingAndStartsLater) {
  auto* source = Source(0.5f);
  source->PlayDelayed(0.25f);
  // The delay is 0.25 s * 60 = 15 frames; the full 30 frames of the clip follow it.
  Frames(15);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.0f, 1e-4);
  Frames(29);
  EXPECT_TRUE(source->isPlaying());
  Frame();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(audio, DisabledSourceRefusesPlayAndDisablingStops) {
  struct Case {
    const char* how;
    void (*set)(engine::AudioSource&, bool on);
  };
  const Case cases[] = {
      {"component", [](engine::AudioSource& s, bool on) { s.set_enabled(on); }},
      {"object", [](engine::AudioSource& s, bool on) { s.gameObject()->SetActive(on); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    auto* source = Source(0.5f);
    c.set(*source, false);
    // Play on a switched-off source is dropped, not kept for later.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    Frame();
    EXPECT_FALSE(source->isPlaying());

    c.set(*source, true);
    source->Play();
    Frames(10);
    c.set(*source, false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 0);

    // Enabled again with play-on-awake: from the start.
    source->set_playOnAwake(true);
    // No Play call here: enabling alone starts the source, from zero since the stop rewound it.
    c.set(*source, true);
    EXPECT_TRUE(source->isPlaying());
    Frames(29);
    EXPECT_TRUE(source->isPlaying());
    Frame();
    EXPECT_FALSE(source->isPlaying());
  }
}

TEST_F(audio, ListenerPauseFreezesEverySourceUntilResumed) {
  auto* source = Source(0.5f);
  source->Play();
  Frames(10);
  engine::AudioListener::set_pause(true);
  Frames(100);
  // Unlike the source's own Pause, the listener's pause leaves isPlaying true while the time
  // stands still.
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 10 * kFrame, 1e-4);
  engine::AudioListener::set_pause(false);
  Frames(19);
  EXPECT_TRUE(source->isPlaying());
  Frame();
  EXPECT_FALSE(source->isPlaying());

  // The flag is global, so a new engine must clear it or its sources would start frozen.
  engine::AudioListener::set_pause(true);
  Restart();
  EXPECT_FALSE(engine::AudioListener::pause());
}

}  // namespace

namespace {

TEST_F(audio, VolumeFadeReachesItsEndAndDiesWithTheSource) {
  auto* source = engine::GameObject::Create("fader")->AddComponent<engine::AudioSource>();
  source->set_volume(1.0f);
  engine::DOFade(source, 0.0f, 0.5f).SetEase(engine::tween::Ease::Linear);
  Frames(15);
  // 15 frames are 0.25 s, half of the linear fade. One frame moves the volume by about 0.033, so
  // the tolerance allows for a frame's difference.
  EXPECT_NEAR(source->volume(), 0.5f, 0.05f);
  Frames(20);
  EXPECT_FLOAT_EQ(source->volume(), 0.0f);
  engine::DOFade(source, 1.0f, 1.0f);
  engine::Destroy(source->gameObject());
  Frames(5);  // the tween outlives its target without touching it
}

}  // namespace
