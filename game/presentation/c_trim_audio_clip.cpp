/*
 * Cuts the quiet start and end off an audio clip and sets the result to loop on an audio source.
 * Start finds the source on its own object, gives it the trimmed clip and then plays it if asked
 * to. TrimAudioClip keeps no state, so it also works without a component.
 */
#include "game/presentation/c_trim_audio_clip.h"

#include <cstddef>
#include <vector>

#include "engine/core/game_object.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(CTrimAudioClip);

void CTrimAudioClip::Reflect(engine::TypeBuilder<CTrimAudioClip>& t) {
  t.Field("m_AudioToTrim", &CTrimAudioClip::m_AudioToTrim, "the clip to trim")
      .Field("m_TrimValue", &CTrimAudioClip::m_TrimValue, "samples at or below this are quiet")
      .Field("m_RunOnStart", &CTrimAudioClip::m_RunOnStart, "play the trimmed copy at the first frame");
}

std::shared_ptr<engine::AudioClip> CTrimAudioClip::TrimAudioClip(
    const std::shared_ptr<engine::AudioClip>& audioClip, float trimValue) {
  if (!audioClip) return nullptr;
  const auto channels = static_cast<std::size_t>(audioClip->channels());
  std::vector<float> samples(static_cast<std::size_t>(audioClip->frames()) * channels);
  // When the samples cannot be read, the caller gets the original clip untrimmed.
  if (!audioClip->GetData(samples, 0)) return audioClip;
  // The size serves as the mark for "nothing found yet", since no valid index equals it.
  std::size_t first = samples.size();
  std::size_t last = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (samples[i] <= trimValue) continue;
    if (first == samples.size()) first = i;
    last = i;
  }
  if (first == samples.size()) return audioClip;
  // Samples are interleaved by channel. With 2 channels, first 5 and last 12 give frames 2 and 6,
  // so samples 4 to 11 are kept, which is 4 frames.
  const std::size_t firstFrame = first / channels;
  const std::size_t endFrame = last / channels;
  const auto begin = samples.begin() + static_cast<std::ptrdiff_t>(firstFrame * channels);
  const auto end = samples.begin() + static_cast<std::ptrdiff_t>(endFrame * channels);
  const std::vector<float> kept(begin, end);
  auto trimmed = engine::AudioClip::Create(audioClip->name(), static_cast<int>(endFrame - firstFrame),
                                           audioClip->channels(), audioClip->frequency());
  if (trimmed) trimmed->SetData(kept, 0);
  return trimmed;
}

void CTrimAudioClip::Start() {
  m_Source = gameObject()->GetComponent<engine::AudioSource>();
  if (!m_Source || !m_AudioToTrim) return;
  m_Source->set_clip(TrimAudioClip(m_AudioToTrim, m_TrimValue));
  m_Source->set_loop(true);
  if (m_RunOnStart) m_Source->Play();
}

}  // namespace game
