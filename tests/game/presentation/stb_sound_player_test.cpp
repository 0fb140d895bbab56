/*
 * Drives sounds by event name, from a direct call or from a skeleton's animation events, through
 * the player and into the controller that owns the named sources. The player strips the AUDIO_
 * marker and reads the suffix to choose between playing once, looping, adding an overlapping copy
 * and fading out. The controller then has its own say through its blacklist, mute and switched-off
 * names. Times are counted in steps of 0.125 s, which add up exactly, so playback positions can be
 * compared as equal.
 */
#include "game/presentation/stb_sound_player.h"

#include <gtest/gtest.h>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "game/presentation/audio_controller.h"
#include "tests/game/presentation/sound_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::AudioController;
using game::StbSoundPlayer;
using sound_test::kStep;

// "Run" raises AUDIO_Siren at 0.25 s with the event's declared volume.
const char* kSkeletonJson = R"({
  "skeleton": {"name": "siren-car"},
  "bones": [{"name": "root"}],
  "events": {"AUDIO_Siren": {"volume": 0.5}},
  "animations": {
    "Run": {"duration": 0.5, "events": [{"time": 0.25, "name": "AUDIO_Siren"}]},
    "Idle": {"duration": 1.0}
  }
})";

/// An object with named sources Siren (1 s) and Horn (1 s), the controller
/// (pool of two) and the event player, after its first frame.
struct SoundObject {
  // The skeleton is initialised before the player is added, and the closing frame lets the
  // components start before a test uses them. Names and sources pair up by position in the two
  // lists, so both must keep the same order and length.
  explicit SoundObject(testing_support::TestEngine& t, bool withSkeleton = false) {
    auto* go = engine::GameObject::Create("Bot");
    if (withSkeleton) {
      skeleton = go->AddComponent<engine::SkeletonAnimation>();
      skeleton->SetSkeletonDataAsset(engine::SkeletonDataAsset::FromText(kSkeletonJson, "siren-car.json"));
      skeleton->Initialize();
    }
    siren = sound_test::AddSource(go, sound_test::Clip("Siren", 1.0f));
    horn = sound_test::AddSource(go, sound_test::Clip("Horn", 1.0f));
    controller = go->AddComponent<AudioController>();
    controller->m_audioNameList = {"Siren", "Horn"};
    controller->m_audioSourceList = {siren, horn};
    player = go->AddComponent<StbSoundPlayer>();
    t.Frame(kStep);
  }
  // Counts only the pool's copies; siren and horn themselves are not part of the total.
  int PlayingPoolSources() const {
    int n = 0;
    for (const auto& s : controller->DuplicatePool()) n += s->isPlaying() ? 1 : 0;
    return n;
  }
  // Stays null unless the constructor is asked for a skeleton, so a test that uses it must pass
  // true.
  engine::SkeletonAnimation* skeleton = nullptr;
  engine::AudioSource* siren = nullptr;
  engine::AudioSource* horn = nullptr;
  AudioController* controller = nullptr;
  StbSoundPlayer* player = nullptr;
};

TEST(presentation, EventNamesFollowTheSoundGrammar) {
  testing_support::TestEngine t;
  SoundObject o(t);
  // The marker goes wherever it occurs, not just at the front, which leaves the sound name and its
  // suffix.
  EXPECT_EQ(StbSoundPlayer::TrimEventName("AUDIO_Horn_AUDIO_LOOP"), "Horn_LOOP");

  // A plain event plays once at the event's volume; 0 counts as 1.
  o.player->ProcessEventSkeleton("AUDIO_Siren", 0.0f);
  EXPECT_TRUE(o.siren->isPlaying());
  EXPECT_FALSE(o.siren->loop());
  EXPECT_FLOAT_EQ(o.siren->volume(), 1.0f);
  t.Frames(2, kStep);
  o.player->ProcessEventSkeleton("AUDIO_Siren", 0.5f);  // restarts
  // Two frames had taken the sound to 0.25 s, so a position of 0 shows that it began again.
  EXPECT_EQ(o.siren->time(), 0.0f);
  EXPECT_FLOAT_EQ(o.siren->volume(), 0.5f);

  o.player->p_ignorePlayingSound = true;
  t.Frames(2, kStep);
  o.player->ProcessEventSkeleton("AUDIO_Siren", 1.0f);  // the running sound continues
  // 0.25 s is the two frames since the restart; a second restart would have put it back to 0.
  EXPECT_FLOAT_EQ(o.siren->time(), 0.25f);

  // LOOP twice: looped once, left running.
  o.player->ProcessEventSkeleton("Siren_LOOP", 1.0f);
  t.Frame(kStep);
  o.player->ProcessEventSkeleton("AUDIO_Siren_loop", 1.0f);
  EXPECT_TRUE(o.siren->loop());
  // 0.25 s plus one more frame: neither LOOP event moved the position. The second one is in lower
  // case, so the suffix is matched in either case.
  EXPECT_FLOAT_EQ(o.siren->time(), 0.375f);

  // CONT three times on a pool of two: two copies, the third dropped.
  for (int i = 0; i < 3; ++i) o.player->ProcessEventSkeleton("Siren_CONT", 1.0f);
  EXPECT_EQ(o.PlayingPoolSources(), 2);

  // Any other suffix plays once; an unknown sound plays nothing.
  o.player->ProcessEventSkeleton("Horn_2", 1.0f);
  EXPECT_TRUE(o.horn->isPlaying());
  o.player->ProcessEventSkeleton("Bell", 1.0f);

  // STOP fades over 0.5 s, then stops with the loop flag cleared.
  o.player->ProcessEventSkeleton("Siren_stop", 1.0f);
  // 0.25 s into the 0.5 s fade the sound must be quieter but still playing. Three more frames make
  // 0.625 s, past the end of it.
  t.Frames(2, kStep);
  EXPECT_GT(o.siren->volume(), 0.0f);
  EXPECT_LT(o.siren->volume(), 1.0f);
  EXPECT_TRUE(o.siren->isPlaying());
  t.Frames(3, kStep);
  EXPECT_FALSE(o.siren->isPlaying());
  EXPECT_FALSE(o.siren->loop());
  EXPECT_FLOAT_EQ(o.siren->volume(), 0.0f);
}

TEST(presentation, BlacklistRefusesPlayButAllowsStop) {
  testing_support::TestEngine t;
  SoundObject o(t);
  o.player->ProcessEventSkeleton("Siren_LOOP", 1.0f);
  o.controller->RegisterBlacklist("Siren");
  // Registered twice on purpose: the single ClearBlacklist below must still free the name.
  o.controller->RegisterBlacklist("Siren");

  EXPECT_EQ(o.controller->PlayAudioName("Siren", false), nullptr);
  o.player->ProcessEventSkeleton("Siren_CONT", 1.0f);
  EXPECT_EQ(o.PlayingPoolSources(), 0);
  EXPECT_FLOAT_EQ(o.siren->time(), 0.0f);  // not restarted
  // A stop gets past the blacklist, so a loop that was already running can still be ended. Six
  // frames are 0.75 s, longer than the fade.
  o.player->ProcessEventSkeleton("Siren_STOP", 1.0f);
  t.Frames(6, kStep);
  EXPECT_FALSE(o.siren->isPlaying());

  o.controller->ClearBlacklist();
  EXPECT_EQ(o.controller->PlayAudioName("Siren", false), o.siren);
}

TEST(presentation, MuteSilencesNamedSourcesButNotPoolCopies) {
  testing_support::TestEngine t;
  SoundObject o(t);
  o.controller->Mute();
  // Both sounds are requested after Mute. The copy made for CONT comes from the pool and is heard,
  // while the named sources stay muted.
  o.player->ProcessEventSkeleton("Siren_CONT", 1.0f);
  o.player->ProcessEventSkeleton("Horn", 1.0f);
  EXPECT_TRUE(o.siren->mute() && o.horn->mute());
  ASSERT_EQ(o.PlayingPoolSources(), 1);
  EXPECT_FALSE(o.controller->DuplicatePool()[0]->mute());
  o.controller->UnMute();
  EXPECT_FALSE(o.siren->mute());
}

TEST(presentation, SkeletonEventsPlaySoundsUnlessPaused) {
  struct Case {
    const char* what;
    float timeScale;
    bool active;
    bool plays;
  };
  // Only the first case plays. The others each block the event in one way: a time scale of 0, or
  // the player's own switch.
  const Case cases[] = {{"running", 1.0f, true, true},
                        {"time scale 0", 0.0f, true, false},
                        {"player switched off", 1.0f, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TestEngine t;
    SoundObject o(t, true);
    o.player->IsActive = c.active;
    o.skeleton->state()->SetAnimation(0, "Run", false);
    // The name is recorded as soon as the animation is set, before any frame and even with the
    // player switched off.
    EXPECT_EQ(o.player->LastAnimName(), "Run");
    o.skeleton->timeScale = c.timeScale;
    // A frozen skeleton raises no events itself, so the event is fed
    // straight to the player to show that it is refused.
    if (c.timeScale == 0.0f) o.player->ProcessEventSkeleton("AUDIO_Siren", 0.5f);
    // Three frames reach 0.375 s, past the event at 0.25 s. The volume of 0.5 checked below is the
    // one declared for the event in the JSON.
    t.Frames(3, kStep);
    EXPECT_EQ(o.siren->isPlaying(), c.plays);
    if (c.plays) {
      EXPECT_FLOAT_EQ(o.siren->volume(), 0.5f);
    }
  }
}

TEST(presentation, LoopConstraintRunsOutAndResetsWithTheNextAnimation) {
  testing_support::TestEngine t;
  SoundObject o(t, true);
  int calls = 0;
  // A count of 0 still allows one full play. When that play ends the count falls to -1, the
  // callback runs, and further plays are refused.
  o.player->RegisterAudioConstraint("Horn", 0, [&] { ++calls; });
  o.player->PlaySound("Horn");
  EXPECT_TRUE(o.horn->isPlaying());
  t.Frames(10, kStep);  // ends after 1 s: the count drops below 0 and calls back once
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(o.player->IsAbleToPlay("Horn"));
  o.player->PlaySound("Horn");
  EXPECT_FALSE(o.horn->isPlaying());

  // Setting another animation restores the count at once; no frame is needed before Horn may play
  // again.
  o.skeleton->state()->SetAnimation(0, "Idle", true);
  EXPECT_TRUE(o.player->IsAbleToPlay("Horn"));
  o.player->RemoveAudioConstraint("Horn");
  EXPECT_EQ(o.player->FindConstraint("Horn"), nullptr);
}

TEST(presentation, RemoveAudioInfoKeepsNamesAndSourcesPaired) {
  testing_support::TestEngine t;
  auto* go = engine::GameObject::Create("Storyboard");
  auto* first = sound_test::AddSource(go, sound_test::Clip("a1", 1.0f));
  auto* other = sound_test::AddSource(go, sound_test::Clip("b", 1.0f));
  auto* second = sound_test::AddSource(go, sound_test::Clip("a2", 1.0f));
  auto* controller = go->AddComponent<AudioController>();
  // The name A is entered twice with different sources, so a removal has to match name and source
  // together.
  controller->AddAudioInfo(first, "A");
  controller->AddAudioInfo(other, "B");
  controller->AddAudioInfo(second, "A");

  controller->RemoveAudioInfo(other, "A");  // no entry pairs these: nothing
  ASSERT_EQ(controller->m_audioNameList.size(), 3u);
  // Only the third entry may go. Removing by name alone would take the first A and leave the
  // remaining names beside the wrong sources.
  controller->RemoveAudioInfo(second, "A");
  ASSERT_EQ(controller->m_audioNameList, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(controller->PlayAudioName("A", false), first);
  EXPECT_EQ(controller->PlayAudioName("B", false), other);
}

TEST(presentation, NamedPlayUsesCachedVolumeAndSkipsDisabledSources) {
  testing_support::TestEngine t;
  auto* go = engine::GameObject::Create("Character");
  auto* voice = sound_test::AddSource(go, sound_test::Clip("Voice", 1.0f));
  voice->set_volume(0.8f);
  auto* controller = go->AddComponent<AudioController>();
  controller->AddAudioInfo(voice, "Voice");
  controller->p_MasterVolume = 0.5f;
  t.Frame(kStep);  // caches 0.8

  controller->SetVolume(0.1f);
  EXPECT_EQ(controller->PlayAudioName("Voice", false), voice);
  // The cached 0.8 times the master volume 0.5 gives 0.4; the 0.1 set just before does not survive
  // a named play.
  EXPECT_FLOAT_EQ(voice->volume(), 0.4f);
  EXPECT_EQ(controller->PlayAudioName("Nobody", false), nullptr);

  controller->Reset();
  controller->TurnOff("Voice");
  EXPECT_EQ(controller->PlayAudioName("Voice", true), voice);  // returned, not played
  EXPECT_FALSE(voice->isPlaying());
  // The second argument sets the loop flag even though the switched-off source does not start.
  EXPECT_TRUE(voice->loop());
  controller->TurnOnAll();
  controller->PlayAudioName("Voice", false);
  EXPECT_TRUE(voice->isPlaying());
}

}  // namespace
