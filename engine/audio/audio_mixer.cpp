/*
 * Gathers stereo samples in one pending buffer, a block at a time. BeginBlock appends silence, Mix
 * adds voices on top of it, and Take hands the buffer over and leaves it empty. Mix writes only
 * from blockStart_ to the buffer's end, so a block must be opened first.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"

namespace engine {

void AudioMixer::Start(int sampleRate) {
  if (sampleRate <= 0) return;
  rate_ = sampleRate;
  carry_ = 0.0;
  pending_.clear();
  blockStart_ = 0;
}

void AudioMixer::BeginBlock(float dt) {
  if (!running()) return;
  // At 44100 Hz, 0.0167 s wants 736.47 frames: 736 are added and 0.47 carries over, which keeps
  // rounding from building up.
  const double wanted = static_cast<double>(std::max(dt, 0.0f)) * rate_ + carry_;
  const double frames = std::floor(wanted);
  carry_ = wanted - frames;
  const auto cap = static_cast<std::size_t>(kMaxPendingSeconds * rate_) * kChannels;
  const auto block = static_cast<std::size_t>(frames) * kChannels;
  // The oldest samples go first; a block longer than the cap itself empties the buffer and is
  // still added whole.
  if (pending_.size() + block > cap) {
    const std::size_t drop = std::min(pending_.size(), pending_.size() + block - cap);
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(drop));
  }
  blockStart_ = pending_.size();
  pending_.resize(pending_.size() + block, 0.0f);
}

void AudioMixer::Mix(const MixVoice& voice) {
  if (!running() || voice.clip == nullptr || voice.gain <= 0.0f) return;
  const AudioClip& clip = *voice.clip;
  const auto samples = clip.samples();
  const auto channels = static_cast<std::size_t>(clip.channels());
  const double frames = clip.frames();
  if (frames <= 0.0) return;
  // A 22050 Hz clip at pitch 1 in a 44100 Hz mix steps by 0.5, so each clip frame is used twice.
  const double step = static_cast<double>(voice.pitch) * clip.frequency() / rate_;
  const std::size_t blockFrames = (pending_.size() - blockStart_) / kChannels;
  float* out = pending_.data() + blockStart_;
  // The delay is kept in float seconds; the nearest frame is where it ends.
  auto k = static_cast<std::size_t>(std::llround(std::max(voice.delay, 0.0) * rate_));
  double position = voice.position;
  for (; k < blockFrames; ++k, position += step) {
    if (position >= frames || position < 0.0) {
      if (!voice.loop) break;
      // fmod keeps the sign, so position -1 in a clip of 100 frames needs the addition to become
      // 99.
      position = std::fmod(position, frames);
      if (position < 0.0) position += frames;
    }
    const std::size_t at = static_cast<std::size_t>(position) * channels;
    const float left = samples[at];
    const float right = channels > 1 ? samples[at + 1] : left;
    out[k * kChannels] += left * voice.gain;
    out[k * kChannels + 1] += right * voice.gain;
  }
}

std::vector<float> AudioMixer::Take() {
  std::vector<float> taken;
  taken.swap(pending_);
  blockStart_ = 0;
  return taken;
}

}  // namespace engine
