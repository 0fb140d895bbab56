#include "engine/audio/audio_clip_file.h"

#include <sndfile.h>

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

[[maybe_unused]] const bool kLoaderRegistered = [] {
  RegisterAssetLoader(typeid(AudioClip), [](const std::filesystem::path& file) -> std::shared_ptr<void> {
    return LoadAudioClipFile(file);
  });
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
  // damaged file may overstate.
  constexpr sf_count_t kBlockFrames = 4096;
  const auto channels = static_cast<std::size_t>(info.channels);
  std::vector<float> samples;
  std::vector<float> block(static_cast<std::size_t>(kBlockFrames) * channels);
  for (;;) {
    const sf_count_t got = sf_readf_float(handle.get(), block.data(), kBlockFrames);
    if (got <= 0) break;
    samples.insert(samples.end(), block.begin(),
                   block.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(got) * channels));
  }
  const std::size_t frames = samples.size() / channels;
  if (frames > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    LogError("Audio clip '{}' is too long ({} frames)", file.string(), frames);
    return nullptr;
  }
  auto clip =
      AudioClip::Create(file.stem().string(), static_cast<int>(frames), info.channels, info.samplerate);
  if (clip) clip->SetData(samples, 0);
  return clip;
}

}  // namespace engine
