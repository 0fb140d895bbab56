/*
 * Checks two components that react to how long an audio source has been silent or to a timer:
 * AudioPlayerUtils replays its source, plays a next one and mutes or unmutes both, while
 * AutoPlayNext hands over from one object to another. Timed and Chain build the objects for them
 * and have to be created after the test engine. Delays are multiples of the frame step, so each
 * expectation names the exact frame in which something happens.
 */
#include "game/presentation/audio_player_utils.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "game/presentation/auto_play_next.h"
#include "tests/game/presentation/sound_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::AudioPlayerUtils;
using game::AutoPlayNext;
using sound_test::Clip;

// A power of two, so adding steps gives exact floats: two frames make exactly 0.25 s and rounding
// cannot shift an event by a frame.
constexpr float kDt = 0.125f;

// Puts both sources on one object. Each clip lasts 0.25 s, which is two steps of kDt.
struct Timed {
  explicit Timed(bool withNext) {
    auto* go = engine::GameObject::Create("Bird");
    utils = go->AddComponent<AudioPlayerUtils>();
    utils->p_audioSource = sound = sound_test::AddSource(go, Clip("Tweet", 0.25f));
    if (withNext) utils->p_nextAudioSource = next = sound_test::AddSource(go, Clip("Answer", 0.25f));
  }
  AudioPlayerUtils* utils;
  engine::AudioSource* sound;
  // Needs its null default because the constructor sets it only when a next source is wanted.
  engine::AudioSource* next = nullptr;
};

TEST(presentation, ReplaysAfterSilenceAndThenPlaysTheNextSource) {
  testing_support::TestEngine t;
  Timed s(true);
  s.utils->p_timeDelay = 0.25f;
  s.utils->p_autoPlayNext = true;
  t.Frame(kDt);  // the countdown to the next source is 0 at the first frame
  EXPECT_TRUE(s.next->isPlaying());
  // The source has been silent for 0.125 s, half of the delay, so the replay is due one frame
  // later.
  EXPECT_FALSE(s.sound->isPlaying());
  t.Frame(kDt);
  EXPECT_TRUE(s.sound->isPlaying());  // 0.25 s of silence
  t.Frame(kDt);                       // the next source follows after the clip's length
  EXPECT_TRUE(s.utils->isPlayingAudioNext);
  EXPECT_TRUE(s.next->isPlaying());
}

TEST(presentation, MissingNextSourceOnlyReplays) {
  testing_support::TestEngine t;
  Timed s(false);
  s.utils->p_timeDelay = 0.25f;
  s.utils->p_autoPlayNext = true;
  t.Frames(2, kDt);
  EXPECT_TRUE(s.sound->isPlaying());
  // With no next source the flag has to stay false even though p_autoPlayNext is on.
  EXPECT_FALSE(s.utils->isPlayingAudioNext);
}

TEST(presentation, DelayedUnmuteAndAutomaticMute) {
  testing_support::TestEngine t;
  Timed delayed(true);
  // A positive value starts both sources disabled and enables them once the time is up: still off
  // at 0.125 s, on at 0.25 s.
  delayed.utils->p_unmuteAfter = 0.25f;
  Timed muting(true);
  muting.utils->p_deactiveAffter = 0.25f;
  Timed silenced(true);
  silenced.utils->p_unmuteAfter = 0.5f;
  t.Frame(kDt);
  EXPECT_FALSE(delayed.sound->enabled() || delayed.next->enabled());
  EXPECT_TRUE(muting.sound->enabled());
  silenced.utils->p_unmuteAfter = -1.0f;  // how a scene silences it for good
  silenced.utils->Mute();
  t.Frame(kDt);
  EXPECT_TRUE(delayed.sound->enabled() && delayed.next->enabled());
  EXPECT_FALSE(muting.sound->enabled() || muting.next->enabled());
  // Ten frames in all make 1.25 s, well past the 0.5 s first set, so an unmute still pending from
  // that value would show.
  t.Frames(8, kDt);
  EXPECT_FALSE(silenced.sound->enabled());
}

struct Chain {
  Chain() {
    auto* first = engine::GameObject::Create("Intro");
    thisAudio = sound_test::AddSource(first, Clip("Intro", 0.25f));
    auto* second = engine::GameObject::Create("Loop");
    // Starts inactive, so that its activation marks the moment of the switch.
    second->SetActive(false);
    nextAudio = sound_test::AddSource(second, Clip("Loop", 1.0f));
    next = first->AddComponent<AutoPlayNext>();
    next->p_thisAudio = thisAudio;
    next->p_nextAudio = nextAudio;
    next->p_timeDelay = 0.25f;
    next->p_volume = 0.5f;
    next->OnEnable();  // the fields were set after creation
  }
  engine::AudioSource* thisAudio;
  engine::AudioSource* nextAudio;
  AutoPlayNext* next;
};

TEST(presentation, AutoPlayNextSwitchesAfterSilenceButNotRightAfterAPause) {
  struct Case {
    const char* what;
    bool pauseNotified;
    // Counted from the start, the first frame included.
    int framesUntilSwitch;
  };
  const Case cases[] = {{"no pause", false, 2}, {"paused in between", true, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TestEngine t;
    Chain s;
    t.Frame(kDt);
    // Sent after 0.125 s of silence; it costs one frame, so the switch comes in the third frame
    // instead of the second.
    if (c.pauseNotified) t.engine().Get<engine::AudioSystem>()->NotifyApplicationPause(true);
    // Runs the frames between the first and the last, none without a pause and one with it, so the
    // assertion below looks at the frame right before the switch.
    t.Frames(c.framesUntilSwitch - 2, kDt);
    ASSERT_FALSE(s.nextAudio->gameObject()->activeSelf());
    t.Frame(kDt);
    ASSERT_TRUE(s.nextAudio->gameObject()->activeSelf());
    EXPECT_TRUE(s.nextAudio->isPlaying());
    EXPECT_FLOAT_EQ(s.nextAudio->volume(), 0.5f);
    EXPECT_FALSE(s.thisAudio->gameObject()->activeSelf());
  }
}

TEST(presentation, AutoPlayNextWithoutNextSourceOnlyEnds) {
  testing_support::TestEngine t;
  Chain s;
  s.next->p_nextAudio = nullptr;
  t.Frames(3, kDt);
  // The finished object still switches itself off when there is nothing to hand over to, and the
  // object no longer referenced stays inactive.
  EXPECT_FALSE(s.thisAudio->gameObject()->activeSelf());
  EXPECT_FALSE(s.nextAudio->gameObject()->activeSelf());
}

}  // namespace
