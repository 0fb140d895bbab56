/*
 * These tests step an AudioHolder through simulated frames and check which voice its audio source
 * plays and when. MakeHolder gives it two voices, "A" and "B", with a chosen gap and runs the
 * first frame; each test then makes requests and advances time with a fixed step. Together they
 * cover three ways in: direct requests, a queue paced by the gap, and a delayed start that plays
 * the source's own clip.
 */
#include "game/presentation/audio_holder.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/presentation/sound_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::AudioHolder;
using sound_test::Clip;

/// A holder with voices A and B of `seconds` each, after its first frame.
AudioHolder* MakeHolder(testing_support::TestEngine& t, float gap, float seconds, float dt) {
  auto* go = engine::GameObject::Create("Character");
  // The source is added before the holder, with no clip. The tests never assign p_audioSource, so
  // the holder has to pick it up itself by the end of the first frame.
  sound_test::AddSource(go, nullptr);
  auto* holder = go->AddComponent<AudioHolder>();
  holder->p_sounds = {Clip("A", seconds), Clip("B", seconds)};
  holder->p_timeBetweenTwoSound = gap;
  t.Frame(dt);
  return holder;
}

// Call this only after something has been played, because the source starts without a clip and the
// pointer is not checked.
const std::string& ClipOn(const AudioHolder* holder) { return holder->p_audioSource->clip()->name(); }

TEST(presentation, VoiceGapDropsRequestsUntilLengthPlusGapHasPassed) {
  testing_support::TestEngine t;
  // Half a second is exact in binary floating point, so the timer reaches 0 without rounding error
  // and the frame numbers below are stable.
  constexpr float kDt = 0.5f;
  AudioHolder* holder = MakeHolder(t, 1.0f, 2.0f, kDt);
  holder->PlaySound(0, 1.0f, false, false, false);
  ASSERT_TRUE(holder->p_audioSource->isPlaying());

  // Requests every 0.5 s: the 3 s timer reaches 0 after 3 s and is
  // disarmed in the frame after that.
  std::vector<bool> accepted;
  // Voice A lasts 2 s and is over at k = 4, so the refusals at k = 5 and 6 come from the gap
  // alone. B is first accepted at k = 7, 3.5 s after the start.
  for (int k = 1; k <= 7; ++k) {
    t.Frame(kDt);
    holder->PlaySound(1, 1.0f, false, false, false);
    accepted.push_back(ClipOn(holder) == "B");
  }
  EXPECT_EQ(accepted, (std::vector<bool>{false, false, false, false, false, false, true}));
}

TEST(presentation, WithoutGapAPlayingVoiceDropsRequestsUnlessForced) {
  testing_support::TestEngine t;
  AudioHolder* holder = MakeHolder(t, 0.0f, 2.0f, 0.25f);
  // With a gap of 0 the playing state alone decides. A loops, so it would not end by itself and B
  // can only get in through the force flag, which restarts the source at time 0.
  holder->PlaySound(0, 0.5f, true, false, false);
  EXPECT_TRUE(holder->p_audioSource->loop());
  EXPECT_FLOAT_EQ(holder->p_audioSource->volume(), 0.5f);
  t.Frame(0.25f);
  holder->PlaySound(1, 1.0f, false, false, false);
  EXPECT_EQ(ClipOn(holder), "A");
  holder->PlaySound(1, 1.0f, false, true, false);
  EXPECT_EQ(ClipOn(holder), "B");
  EXPECT_TRUE(holder->p_audioSource->isPlaying());
  EXPECT_FLOAT_EQ(holder->p_audioSource->time(), 0.0f);
}

TEST(presentation, QueuePlaysBackToBackAndTakesTheNextQueueAfterTheGap) {
  testing_support::TestEngine t;
  constexpr float kDt = 0.25f;
  AudioHolder* holder = MakeHolder(t, 0.5f, 1.0f, kDt);
  engine::AudioSource* source = holder->p_audioSource.get();
  // Counted in frames from here, the gap takes two, A starts in frame 3, B in frame 7 and B ends
  // by frame 11. The second queue then waits two frames and starts in frame 14.
  holder->PlayQueueSound(std::vector<int>{0, 1, 7});  // 7 lies outside the list
  EXPECT_EQ(holder->Mode(), AudioHolder::SOUND_MODE::QUEUE);
  EXPECT_EQ(holder->QueuedCount(), 2u);

  t.Frames(2, kDt);  // the gap runs out
  EXPECT_FALSE(source->isPlaying());
  t.Frame(kDt);
  EXPECT_EQ(ClipOn(holder), "A");
  EXPECT_TRUE(source->isPlaying());
  holder->PlayQueueSound(std::vector<std::string>{"A"});  // the queue is still playing: dropped
  t.Frames(4, kDt);
  EXPECT_EQ(ClipOn(holder), "B");
  EXPECT_TRUE(source->isPlaying());
  // An entry leaves the queue when it starts to play, so the count is already 0 while B is still
  // sounding.
  EXPECT_EQ(holder->QueuedCount(), 0u);

  t.Frames(4, kDt);  // B ends; the queue is marked finished and the gap restarts
  // The unknown name is skipped and the repeated "A" is kept, which gives two entries.
  holder->PlayQueueSound(std::vector<std::string>{"A", "Nobody", "A"});
  EXPECT_EQ(holder->QueuedCount(), 2u);
  t.Frames(2, kDt);
  EXPECT_FALSE(source->isPlaying());
  t.Frame(kDt);
  EXPECT_EQ(ClipOn(holder), "A");
  EXPECT_TRUE(source->isPlaying());
}

TEST(presentation, QueueWithoutGapNeverPlays) {
  testing_support::TestEngine t;
  AudioHolder* holder = MakeHolder(t, 0.0f, 1.0f, 0.25f);
  holder->PlayQueueSound(std::vector<int>{0, 1});
  // Twenty frames are 5 s, well beyond the 2 s both voices need, so the queue is not merely late;
  // its two entries stay in place.
  t.Frames(20, 0.25f);
  EXPECT_FALSE(holder->p_audioSource->isPlaying());
  EXPECT_EQ(holder->QueuedCount(), 2u);
}

TEST(presentation, VoiceLookupsOutsideTheListPlayNothing) {
  testing_support::TestEngine t;
  AudioHolder* holder = MakeHolder(t, 0.0f, 1.0f, 0.25f);
  // With two voices the valid indices are 0 and 1, so 2 and -1 test both sides of the range.
  holder->PlayDirectSound(2, 1.0f, false, false, false);
  holder->PlayDirectSound(-1, 1.0f, false, false, false);
  holder->PlayDirectSound("Nobody", 1.0f, false, false, false);
  holder->PlayRandomSounds(std::vector<int>{}, 1.0f, false, false, false);
  holder->PlayRandomSounds(std::vector<std::string>{}, 1.0f, false, false, false);
  EXPECT_FALSE(holder->p_audioSource->isPlaying());
  holder->PlayDirectSound("B", 1.0f, false, false, false);
  EXPECT_EQ(ClipOn(holder), "B");

  holder->p_sounds.clear();
  // B is still playing from the request above, so it must be stopped or the final check would see
  // it instead of the random pick from an empty list.
  holder->Stop();
  holder->PlayRandomSounds(1.0f, false, false, false);
  EXPECT_FALSE(holder->p_audioSource->isPlaying());
}

TEST(presentation, StartDelayKeepsTheSourceOffThenPlaysItsOwnClip) {
  testing_support::TestEngine t;
  auto* go = engine::GameObject::Create("Character");
  // The clip sits on the source and p_sounds stays empty, so what plays after the delay can only
  // be the source's own clip.
  auto* source = sound_test::AddSource(go, Clip("Hello", 1.0f));
  auto* holder = go->AddComponent<AudioHolder>();
  holder->p_delayActive = 0.5f;
  holder->p_activePlay = true;
  holder->p_timeBetweenTwoSound = 1.0f;
  t.Frame(0.25f);
  EXPECT_FALSE(source->enabled());
  EXPECT_FALSE(source->isPlaying());
  t.Frame(0.25f);  // 0.5 s have passed
  EXPECT_TRUE(source->enabled());
  EXPECT_TRUE(source->isPlaying());
  // The delayed start arms the gap timer as well, so it counts as a played voice for the requests
  // that follow.
  EXPECT_TRUE(holder->GapTimerArmed());
}

}  // namespace
