#include "engine/audio/audio_clip.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency) {
  if (frames < 0 || channels <= 0 || frequency <= 0) {
    LogError("Audio clip '{}' cannot have {} frames, {} channels at {} Hz", name, frames, channels,
             frequency);
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip(new AudioClip(frames, channels, frequency));
  clip->set_name(std::move(name));
  return clip;
}

AudioClip::AudioClip(int frames, int channels, int frequency)
    : frames_(frames),
      channels_(channels),
      frequency_(frequency),
      samples_(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels), 0.0f) {}

bool AudioClip::Spans(std::size_t count, int offsetFrames) const {
  if (offsetFrames < 0 || offsetFrames > frames_) return false;
  const std::size_t start = static_cast<std::size_t>(offsetFrames) * static_cast<std::size_t>(channels_);
  return count <= samples_.size() - start;
}

bool AudioClip::GetData(std::span<float> out, int offsetFrames) const {
  if (!Spans(out.size(), offsetFrames)) {
    LogWarning("Audio clip '{}': {} values from frame {} lie outside its {} frames", name(), out.size(),
               offsetFrames, frames_);
    return false;
  }
  const auto start = samples_.begin() + static_cast<std::ptrdiff_t>(offsetFrames) * channels_;
  std::copy_n(start, out.size(), out.begin());
  return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetFrames) {
  if (!Spans(data.size(), offsetFrames)) {
    LogWarning("Audio clip '{}': {} values from frame {} do not fit its {} frames", name(), data.size(),
               offsetFrames, frames_);
    return false;
  }
  const auto start = samples_.begin() + static_cast<std::ptrdiff_t>(offsetFrames) * channels_;
  std::copy(data.begin(), data.end(), start);
  return true;
}

}  // namespace engine
