#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/audio_tweens.h"
#include "engine/core/engine.h"
#include "tests/engine/audio/audio_fixture.h"

namespace {

// 48 kHz output and clips, frames of 1/128 s: 375 samples a frame.
constexpr int kMixRate = 48000;
constexpr float kMixFrame = 1.0f / 128.0f;
constexpr std::size_t kFrameSamples = 375;

// A mono square tone of period 4 samples: +a, +a, -a, -a.
float Square(std::size_t frame, float amplitude) { return frame % 4 < 2 ? amplitude : -amplitude; }

std::shared_ptr<engine::AudioClip> SquareClip(int frames, float amplitude) {
  auto clip = engine::AudioClip::Create("square", frames, 1, kMixRate);
  std::vector<float> data(static_cast<std::size_t>(frames));
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = Square(i, amplitude);
  clip->SetData(data, 0);
  return clip;
}

// A stereo clip holding +level on the left and -level on the right.
std::shared_ptr<engine::AudioClip> BalancedClip(int frames, float level) {
  auto clip = engine::AudioClip::Create("balanced", frames, 2, kMixRate);
  std::vector<float> data(static_cast<std::size_t>(frames) * 2);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = i % 2 == 0 ? level : -level;
  clip->SetData(data, 0);
  return clip;
}

engine::AudioSource* SourceOf(std::shared_ptr<engine::AudioClip> clip) {
  auto* source = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
  source->set_playOnAwake(false);
  source->set_clip(std::move(clip));
  return source;
}

struct Sample {
  float left;
  float right;
};

// Starts the running engine's mixer.
engine::AudioSystem& StartMixer() {
  auto* system = engine::Engine::current().Get<engine::AudioSystem>();
  system->mixer().Start(kMixRate);
  return *system;
}

// Steps `frames` frames and returns what they mixed.
std::vector<Sample> MixFrames(int frames) {
  engine::Engine::current().StepFrames(frames, kMixFrame);
  const std::vector<float> values = engine::Engine::current().Get<engine::AudioSystem>()->mixer().Take();
  std::vector<Sample> out;
  for (std::size_t i = 0; i + 1 < values.size(); i += 2) out.push_back({values[i], values[i + 1]});
  return out;
}

}  // namespace

// A 1000-sample square tone at full volume from the first frame, and a
// looped balanced clip at half volume from sample 48 (a 1 ms delay).
TEST_F(audio, MixerAddsTwoClipsFromTheirStartFramesUntilTheShortOneEnds) {
  StartMixer();
  SourceOf(SquareClip(1000, 0.25f))->Play();
  auto* looped = SourceOf(BalancedClip(300, 0.1f));
  looped->set_volume(0.5f);
  looped->set_loop(true);
  looped->PlayDelayed(0.001f);
  const std::vector<Sample> mixed = MixFrames(4);

  ASSERT_EQ(mixed.size(), 4 * kFrameSamples);
  for (std::size_t i = 0; i < mixed.size(); ++i) {
    const float tone = i < 1000 ? Square(i, 0.25f) : 0.0f;
    const float balanced = i >= 48 ? 0.05f : 0.0f;
    ASSERT_NEAR(mixed[i].left, tone + balanced, 1e-6f) << "sample " << i;
    ASSERT_NEAR(mixed[i].right, tone - balanced, 1e-6f) << "sample " << i;
  }
}

// A fade to silence over eight frames ramps down frame by frame; the
// listener's volume scales the mix and the application pause silences it.
TEST_F(audio, MixerLevelFollowsFadesListenerVolumeAndApplicationPause) {
  engine::AudioSystem& system = StartMixer();
  auto* source = SourceOf(BalancedClip(48000, 0.5f));
  source->Play();
  engine::AudioListener::set_volume(0.5f);
  EXPECT_NEAR(MixFrames(1).back().left, 0.25f, 1e-6f);

  engine::DOFade(source, 0.0f, 8 * kMixFrame);
  const std::vector<Sample> fade = MixFrames(10);
  float previous = 0.25f;
  for (std::size_t frame = 0; frame < 10; ++frame) {
    const float level = fade[frame * kFrameSamples].left;
    EXPECT_LE(level, previous) << "frame " << frame;
    EXPECT_FLOAT_EQ(fade[frame * kFrameSamples + kFrameSamples - 1].left, level) << "one level a frame";
    previous = level;
  }
  EXPECT_GT(fade[kFrameSamples].left, 0.0f);
  EXPECT_FLOAT_EQ(fade.back().left, 0.0f);

  source->set_volume(1.0f);
  system.NotifyApplicationPause(true);
  for (const Sample& s : MixFrames(2)) ASSERT_EQ(s.left, 0.0f);
  system.NotifyApplicationPause(false);
  EXPECT_NEAR(MixFrames(1).front().left, 0.25f, 1e-6f);
}
