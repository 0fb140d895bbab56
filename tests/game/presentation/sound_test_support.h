#pragma once

// Shared by the sound tests: clips made in code at a low rate (so sample
// counts stay small) and sources that do not play on their own.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

namespace sound_test {

inline constexpr int kRate = 1000;
/// A frame length that sums exactly to the clip lengths used here.
inline constexpr float kStep = 0.125f;

/// A silent mono clip of `seconds`.
inline std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
  return engine::AudioClip::Create(name, static_cast<int>(seconds * kRate), 1, kRate);
}

/// A clip holding exactly these interleaved values.
inline std::shared_ptr<engine::AudioClip> ClipOf(const std::vector<float>& values, int channels) {
  auto clip =
      engine::AudioClip::Create("shaped", static_cast<int>(values.size()) / channels, channels, kRate);
  clip->SetData(values, 0);
  return clip;
}

/// A source on `object` holding the clip, not playing.
inline engine::AudioSource* AddSource(engine::GameObject* object, std::shared_ptr<engine::AudioClip> clip) {
  auto* source = object->AddComponent<engine::AudioSource>();
  source->set_playOnAwake(false);
  source->set_clip(std::move(clip));
  return source;
}

/// All interleaved values of a clip.
inline std::vector<float> Values(const engine::AudioClip& clip) {
  std::vector<float> out(static_cast<std::size_t>(clip.frames() * clip.channels()));
  clip.GetData(out, 0);
  return out;
}

}  // namespace sound_test
