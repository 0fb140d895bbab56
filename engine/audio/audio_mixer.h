#pragma once

// AudioMixer: turns the playing sources into interleaved stereo float
// samples, in step with the game's frames. Each frame the audio system
// opens a block as long as the frame and adds every playing source into
// it as the source stands before its time advances; a sound device (or a
// test) takes the samples. Nothing is mixed until the mixer is started, so
// headless runs spend nothing on it, and samples nobody takes are capped.

#include <cstddef>
#include <vector>

namespace engine {

class AudioClip;

/// One source's part in a block.
struct MixVoice {
  const AudioClip* clip = nullptr;
  double position = 0.0;  ///< sample frames into the clip
  double delay = 0.0;     ///< seconds before the clip starts
  float pitch = 1.0f;     ///< speed factor
  float gain = 1.0f;      ///< the source's volume times the listener's
  bool loop = false;      ///< starts again at the clip's end
};

class AudioMixer {
 public:
  static constexpr int kChannels = 2;
  /// Samples kept for a taker at most: two seconds.
  static constexpr double kMaxPendingSeconds = 2.0;

  /// Starts mixing at `sampleRate` frames per second (above 0).
  void Start(int sampleRate);
  bool running() const { return rate_ > 0; }
  int sampleRate() const { return rate_; }

  /// Opens a silent block for the next `dt` seconds (fractions of a frame
  /// carry over to later blocks).
  void BeginBlock(float dt);
  /// Adds a voice into the open block.
  void Mix(const MixVoice& voice);
  /// The samples mixed since the last take, oldest first.
  std::vector<float> Take();

 private:
  int rate_ = 0;
  double carry_ = 0.0;
  std::size_t blockStart_ = 0;  // first value of the open block in pending_
  std::vector<float> pending_;
};

}  // namespace engine
