#pragma once

// The audio tests' fixture: a running engine, clips made in code, and
// sound files written into the content folder through libsndfile.

#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

class audio : public testing_support::EngineTest {  // NOLINT(readability-identifier-naming)
 protected:
  static constexpr int kRate = 44100;

  /// A silent mono clip of `seconds`.
  static std::shared_ptr<engine::AudioClip> Clip(float seconds, std::string name = "tone") {
    return engine::AudioClip::Create(std::move(name), static_cast<int>(seconds * kRate), 1, kRate);
  }

  /// A source on its own object holding a clip of `seconds`, not yet
  /// playing.
  static engine::AudioSource* Source(float seconds) {
    auto* source = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
    source->set_playOnAwake(false);
    source->set_clip(Clip(seconds));
    return source;
  }

  /// Writes interleaved samples to content/<relative> in a libsndfile
  /// format (SF_FORMAT_WAV | SF_FORMAT_PCM_16 and the like).
  void WriteSoundFile(const std::string& relative, int format, int channels, int rate,
                      const std::vector<float>& samples) {
    const std::filesystem::path file = content() / relative;
    std::filesystem::create_directories(file.parent_path());
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = format;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    ASSERT_NE(out, nullptr) << sf_strerror(nullptr);
    const auto frames = static_cast<sf_count_t>(samples.size()) / channels;
    EXPECT_EQ(sf_writef_float(out, samples.data(), frames), frames);
    sf_close(out);
  }
};
