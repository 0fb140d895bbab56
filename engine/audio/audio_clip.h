#pragma once

// AudioClip: a sound held in memory as interleaved float samples. Clips
// are shared assets: every holder sees the same object, so a rename (the
// menu renames the picked vehicle's voice) is seen by all of them.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class AudioClip : public Object {
 public:
  /// A silent clip; null (and a log line) unless frames >= 0 and channels
  /// and frequency are above 0.
  static std::shared_ptr<AudioClip> Create(std::string name, int frames, int channels, int frequency);
  /// A clip over interleaved samples already decoded, taken without a
  /// copy; null (and a log line) under the same rules as Create, or when
  /// the samples are not a whole number of frames.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples, int channels,
                                                int frequency);

  /// Sample frames: samples per channel.
  int frames() const { return frames_; }
  int channels() const { return channels_; }
  /// Sample frames per second.
  int frequency() const { return frequency_; }
  /// Seconds.
  float length() const { return static_cast<float>(frames_) / static_cast<float>(frequency_); }

  /// Copies out.size() interleaved values starting at sample frame
  /// `offsetFrames`. False (and nothing copied) when they do not all lie
  /// within the clip.
  bool GetData(std::span<float> out, int offsetFrames) const;
  /// Writes interleaved values starting at sample frame `offsetFrames`;
  /// false (and nothing written) when they do not all fit.
  bool SetData(std::span<const float> data, int offsetFrames);
  /// Every interleaved value, frame after frame.
  std::span<const float> samples() const { return samples_; }

 private:
  AudioClip(std::vector<float> samples, int channels, int frequency);
  /// Whether `count` values from `offsetFrames` lie within the clip.
  bool Spans(std::size_t count, int offsetFrames) const;

  int frames_;
  int channels_;
  int frequency_;
  std::vector<float> samples_;
};

}  // namespace engine
