#include "engine/audio/audio_clip_file.h"

#include <sndfile.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

struct SndfileCloser {
  void operator()(SNDFILE* f) const { sf_close(f); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, SndfileCloser>;

std::shared_ptr<void> LoadClip(const std::filesystem::path& file) { return LoadAudioClipFile(file); }

// Decoding touches no engine state, so scene reads may run it on their worker.
[[maybe_unused]] const bool kLoaderRegistered = [] {
  RegisterAssetLoader(typeid(AudioClip), LoadClip, LoadClip);
  return true;
}();

}  // namespace

std::shared_ptr<AudioClip> LoadAudioClipFile(const std::filesystem::path& file) {
  SF_INFO info{};
  SndfileHandle handle(sf_open(file.c_str(), SFM_READ, &info));
  if (!handle) {
    LogError("Audio clip '{}' cannot be read: {}", file.string(), sf_strerror(nullptr));
    return nullptr;
  }
  if (info.channels <= 0 || info.samplerate <= 0) {
    LogError("Audio clip '{}' has {} channels at {} Hz", file.string(), info.channels, info.samplerate);
    return nullptr;
  }
  // Read in blocks rather than trusting the header's frame count, which a
  // damaged file may overstate; the count only sizes the first reservation.
  constexpr sf_count_t kBlockFrames = 4096;
  constexpr sf_count_t kMaxReservedFrames = sf_count_t{1} << 24;
  constexpr std::size_t kMaxReservedValues = std::size_t{1} << 24;
  const auto channels = static_cast<std::size_t>(info.channels);
  std::vector<float> samples;
  // One block more than the header says, so the read that finds the end
  // does not move the buffer.
  const sf_count_t expected = std::clamp<sf_count_t>(info.frames, 0, kMaxReservedFrames) + kBlockFrames;
  samples.reserve(std::min(static_cast<std::size_t>(expected) * channels, kMaxReservedValues));
  for (;;) {
    const std::size_t filled = samples.size();
    samples.resize(filled + static_cast<std::size_t>(kBlockFrames) * channels);
    const sf_count_t got = sf_readf_float(handle.get(), samples.data() + filled, kBlockFrames);
    samples.resize(filled + static_cast<std::size_t>(std::max<sf_count_t>(got, 0)) * channels);
    if (got <= 0) break;
  }
  const std::size_t frames = samples.size() / channels;
  if (frames > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    LogError("Audio clip '{}' is too long ({} frames)", file.string(), frames);
    return nullptr;
  }
  return AudioClip::FromSamples(file.stem().string(), std::move(samples), info.channels, info.samplerate);
}

}  // namespace engine
