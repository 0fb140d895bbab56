/*
 * Builds clips from interleaved floats and copies ranges of values in and out of them. Both
 * factories end in the private constructor, which divides by the channel count, so the shape is
 * checked before it runs. Reads and writes share one bounds test, then copy the whole range or
 * nothing.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"

namespace engine {

namespace {
// Takes the frame count as long long so that a count too large for the clip's int field is refused
// rather than narrowed.
bool ValidShape(const std::string& name, long long frames, int channels, int frequency) {
  if (frames >= 0 && frames <= std::numeric_limits<int>::max() && channels > 0 && frequency > 0) return true;
  LogError("Audio clip '{}' cannot have {} frames, {} channels at {} Hz", name, frames, channels, frequency);
  return false;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency) {
  if (!ValidShape(name, frames, channels, frequency)) return nullptr;
  std::vector<float> silence(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels), 0.0f);
  return FromSamples(std::move(name), std::move(silence), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int channels,
                                                  int frequency) {
  // The channel test comes first because a remainder by zero is undefined; a bad channel count
  // falls through to ValidShape, which logs it. Five values in 2 channels leave a remainder of 1
  // and are refused.
  if (channels > 0 && samples.size() % static_cast<std::size_t>(channels) != 0) {
    LogError("Audio clip '{}': {} values are not whole frames of {} channels", name, samples.size(),
             channels);
    return nullptr;
  }
  const auto frames =
      channels > 0 ? static_cast<long long>(samples.size() / static_cast<std::size_t>(channels)) : 0;
  if (!ValidShape(name, frames, channels, frequency)) return nullptr;
  std::shared_ptr<AudioClip> clip(new AudioClip(std::move(samples), channels, frequency));
  clip->set_name(std::move(name));
  return clip;
}

AudioClip::AudioClip(std::vector<float> samples, int channels, int frequency)
    : frames_(static_cast<int>(samples.size() / static_cast<std::size_t>(channels))),
      channels_(channels),
      frequency_(frequency),
      samples_(std::move(samples)) {}

// An offset equal to frames_ is allowed but leaves room for zero values only. Comparing count with
// what remains, rather than adding it to start, cannot wrap around: 10 stereo frames hold 20
// values, so offset 8 starts at 16 and accepts up to 4.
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
