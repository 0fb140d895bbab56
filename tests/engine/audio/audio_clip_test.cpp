/*
 * Checks audio clips from both sides: clips made in memory through Create, SetData and
 * FromSamples, and clips loaded from files that the tests write into the content folder first.
 * Sample data comes from Ramp, so a shifted or swapped value shows up in the comparison. Offsets
 * and lengths are counted in frames, one value per channel, while the buffers hold single values;
 * much of the arithmetic here converts between the two. The closing tests cover sharing one clip
 * between sources and naming clips in scene data.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/storage/resources.h"
#include "tests/engine/audio/audio_fixture.h"

namespace {

// Rises from -0.5 in equal steps, so each value differs from its neighbours: Ramp(4, 0.1f) gives
// about -0.5, -0.4, -0.3 and -0.2. The counts and steps used here keep the values between -1 and
// 1, the range that 16-bit formats can store.
std::vector<float> Ramp(std::size_t count, float step) {
  std::vector<float> v(count);
  for (std::size_t i = 0; i < count; ++i) v[i] = step * static_cast<float>(i) - 0.5f;
  return v;
}

TEST_F(audio, SamplesRoundTripInterleavedFromAFrameOffset) {
  // Mono cannot tell a frame offset from a value offset, as both are the same there; stereo can.
  for (const int channels : {1, 2}) {
    SCOPED_TRACE(channels);
    auto clip = engine::AudioClip::Create("made", 4, channels, 8000);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frames(), 4);
    EXPECT_EQ(clip->channels(), channels);
    // Four frames at 8000 per second last 4 / 8000 = 0.0005 s; the channel count plays no part.
    EXPECT_FLOAT_EQ(clip->length(), 0.0005f);
    const std::vector<float> values = Ramp(static_cast<std::size_t>(4 * channels), 0.1f);
    ASSERT_TRUE(clip->SetData(values, 0));

    std::vector<float> all(values.size());
    ASSERT_TRUE(clip->GetData(all, 0));
    EXPECT_EQ(all, values);

    // From frame 1 on: the values after the first frame's channels.
    std::vector<float> tail(values.size() - static_cast<std::size_t>(channels));
    // Offset 1 skips one whole frame, so in stereo the read starts at the third value and returns
    // six of the eight.
    ASSERT_TRUE(clip->GetData(tail, 1));
    EXPECT_EQ(tail, std::vector<float>(values.begin() + channels, values.end()));

    // A write into the last frame leaves the others alone.
    const std::vector<float> last(static_cast<std::size_t>(channels), 0.9f);
    // Frame 3 is the last of the four, so this write ends exactly at the clip's end, the furthest
    // that is accepted.
    ASSERT_TRUE(clip->SetData(last, 3));
    ASSERT_TRUE(clip->GetData(all, 0));
    EXPECT_EQ(std::vector<float>(all.begin(), all.end() - channels),
              std::vector<float>(values.begin(), values.end() - channels));
    EXPECT_EQ(all.back(), 0.9f);
  }
}

// A refused call must have no partial effect: the clip keeps its samples and the caller's buffer
// keeps its contents.
TEST_F(audio, SamplesOutsideTheClipAreRefusedWhole) {
  auto clip = engine::AudioClip::Create("made", 4, 2, 8000);
  const std::vector<float> values = Ramp(8, 0.1f);
  ASSERT_TRUE(clip->SetData(values, 0));
  std::vector<float> three(3, 7.0f);
  engine::LogCapture capture;
  EXPECT_FALSE(clip->SetData(three, 3));  // needs 1.5 frames from the last one
  EXPECT_FALSE(clip->SetData(three, -1));
  // Frame 5 lies past the clip's four frames; the 7.0 values show that the buffer was not written.
  EXPECT_FALSE(clip->GetData(three, 5));
  EXPECT_EQ(three, std::vector<float>(3, 7.0f));
  std::vector<float> after(8);
  ASSERT_TRUE(clip->GetData(after, 0));
  EXPECT_EQ(after, values);
  // At least one warning for each refused call; further log lines are allowed.
  EXPECT_GE(capture.Count(engine::LogLevel::Warning), 3u);
}

// One impossible argument at a time: no channels, a negative frame count, then a frequency of
// zero. Each must log exactly one error.
TEST_F(audio, ImpossibleClipIsNullWithALogLine) {
  engine::LogCapture capture;
  EXPECT_EQ(engine::AudioClip::Create("none", 10, 0, 8000), nullptr);
  EXPECT_EQ(engine::AudioClip::Create("none", -1, 1, 8000), nullptr);
  EXPECT_EQ(engine::AudioClip::Create("none", 10, 1, 0), nullptr);
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 3u);
}

TEST_F(audio, DecodedSamplesBecomeAClipOnlyInWholeFrames) {
  struct Case {
    std::size_t values;
    int channels;
    int frequency;
    int frames;  // below 0: refused with a log line
  };
  // Six values in two channels make 3 frames. Five would make 2.5 and are refused, as are zero
  // channels and a zero frequency. No values at all is still valid and gives an empty clip, not
  // null.
  const Case cases[] = {{6, 2, 8000, 3}, {0, 1, 8000, 0}, {5, 2, 8000, -1}, {4, 0, 8000, -1}, {4, 1, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.values << " values, " << c.channels << " channels");
    // Created inside the loop, so each case counts only its own errors.
    engine::LogCapture capture;
    const std::vector<float> samples = Ramp(c.values, 0.1f);
    auto clip = engine::AudioClip::FromSamples("decoded", samples, c.channels, c.frequency);
    if (c.frames < 0) {
      EXPECT_EQ(clip, nullptr);
      EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
      continue;
    }
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frames(), c.frames);
    EXPECT_EQ(clip->name(), "decoded");
    EXPECT_EQ(std::vector<float>(clip->samples().begin(), clip->samples().end()), samples);
  }
}

TEST_F(audio, SoundFilesLoadByContentPath) {
  struct Case {
    const char* path;
    int format;
    int channels;
    float tolerance;  // per sample; below 0: a lossy format, samples not compared
  };
  // 16-bit samples are rounded to steps of 1/32768, so about two steps of error are allowed. The
  // float file stores the values as they are and must match exactly.
  const Case cases[] = {
      {"Audio/Pop.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 1.0f / 16000.0f},
      {"Audio/Wide.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 0.0f},
      {"Audio/Pack.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 2, 1.0f / 16000.0f},
      {"Audio/Voice.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::vector<float> samples = Ramp(static_cast<std::size_t>(4000 * c.channels), 0.0001f);
    WriteSoundFile(c.path, c.format, c.channels, 8000, samples);
    auto clip = engine().resources().Load<engine::AudioClip>(c.path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), std::filesystem::path(c.path).stem().string());
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->frames(), 4000);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    // Name, channels, frequency and length are still checked for the lossy file; only the sample
    // comparison is skipped.
    if (c.tolerance < 0) continue;
    std::vector<float> read(samples.size());
    ASSERT_TRUE(clip->GetData(read, 0));
    // Spot checks keep the loop short: 5 of 4000 values in mono, 9 of 8000 in stereo. The stride
    // is odd, so in stereo the checks alternate between the two channels.
    for (std::size_t i = 0; i < read.size(); i += 997) EXPECT_NEAR(read[i], samples[i], c.tolerance) << i;
  }
}

TEST_F(audio, AFileLongerThanOneReadBlockDecodesWhole) {
  // 10001 frames is an odd number, so reading in blocks of an even size leaves a partly filled
  // last block, which must not be lost or padded. Float samples allow an exact comparison.
  const std::vector<float> samples = Ramp(2 * 10001, 0.00004f);
  WriteSoundFile("Audio/Long.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 8000, samples);
  auto clip = engine().resources().Load<engine::AudioClip>("Audio/Long.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->frames(), 10001);
  EXPECT_EQ(std::vector<float>(clip->samples().begin(), clip->samples().end()), samples);
}

TEST_F(audio, CorruptOrMissingFileGivesNullAndALogLine) {
  // An output stream does not create folders, so without this the broken file would not be written
  // and the test would only meet a missing one.
  std::filesystem::create_directories(content() / "Audio");
  std::ofstream(content() / "Audio" / "Broken.wav") << "RIFF\x10\x00\x00\x00WAVEfmt garbage";
  engine::LogCapture capture;
  EXPECT_EQ(engine().resources().Load<engine::AudioClip>("Audio/Broken.wav"), nullptr);
  // The log line has to name the file, so that a bad asset can be found from the log.
  EXPECT_TRUE(capture.Contains("Broken.wav' cannot be read", engine::LogLevel::Error));
  EXPECT_EQ(engine().resources().Load<engine::AudioClip>("Audio/Missing.wav"), nullptr);
}

// Loading the same path again gives the same clip object, so a rename through one source is seen
// by the other and by a later load. The path still finds the clip, since its name is not the
// lookup key.
TEST_F(audio, RenamedClipIsSeenUnderItsNewNameByEveryHolder) {
  WriteSoundFile("Audio/Voice.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, std::vector<float>(800));
  auto* menu = Source(0.1f);
  auto* other = Source(0.1f);
  menu->set_clip(engine().resources().Load<engine::AudioClip>("Audio/Voice.wav"));
  other->set_clip(engine().resources().Load<engine::AudioClip>("Audio/Voice.wav"));
  ASSERT_NE(menu->clip(), nullptr);
  menu->clip()->set_name("NameCarChoose");
  EXPECT_EQ(other->clip()->name(), "NameCarChoose");
  EXPECT_EQ(engine().resources().Load<engine::AudioClip>("Audio/Voice.wav")->name(), "NameCarChoose");
}

TEST_F(audio, SceneDataNamesTheClipAndPlaysOnAwake) {
  WriteSoundFile("Audio/Horn.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, std::vector<float>(8000));
  // Horn leaves playOnAwake out and is expected to play, so true is the default; Quiet has to turn
  // it off.
  WriteScene("A", R"({"objects": [
    {"name": "Horn", "components": [{"type": "AudioSource",
      "fields": {"clip": {"asset": "Audio/Horn.wav"}, "loop": true, "volume": 0.5}}]},
    {"name": "Quiet", "components": [{"type": "AudioSource",
      "fields": {"clip": {"asset": "Audio/Horn.wav"}, "playOnAwake": false}}]}]})");
  engine().scenes().LoadScene("A");
  Frame();
  auto* horn = engine().world().Find("Horn")->GetComponent<engine::AudioSource>();
  auto* quiet = engine().world().Find("Quiet")->GetComponent<engine::AudioSource>();
  ASSERT_NE(horn->clip(), nullptr);
  EXPECT_EQ(horn->clip()->name(), "Horn");
  EXPECT_TRUE(horn->loop());
  EXPECT_FLOAT_EQ(horn->volume(), 0.5f);
  EXPECT_TRUE(horn->isPlaying());
  // Compares pointers: both sources name the same asset and must share one clip.
  EXPECT_EQ(quiet->clip(), horn->clip());
  EXPECT_FALSE(quiet->isPlaying());
}

}  // namespace
