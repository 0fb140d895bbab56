/*
 * Exercises the trimming of audio clips at two levels. The earlier tests call the static trim
 * function directly on clips built from sample values; the later ones let it work inside the
 * engine, as a component beside an audio source and through a controller read from a scene. Each
 * test creates its TestEngine before any clip or object, and the component tests run one frame
 * before they read the result.
 */
#include "game/presentation/c_trim_audio_clip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/storage/resources.h"
#include "game/presentation/trim_audio_clip_ctr.h"
#include "tests/game/presentation/sound_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::CTrimAudioClip;
using sound_test::ClipOf;
using sound_test::Values;

TEST(presentation, TrimKeepsFromTheFirstLoudFrameUpToTheLastOne) {
  // Samples are interleaved, so the size of values or kept is frames times channels.
  struct Case {
    const char* what;
    int channels;
    std::vector<float> values;
    std::vector<float> kept;
  };
  // In the mono row 0.2 at index 1 is the first value above the threshold of 0.05 and 0.3 at index
  // 3 the last. Indices 1 and 2 stay: the last loud frame is itself cut off, while the quiet 0.01
  // in between survives.
  const Case cases[] = {
      {"mono", 1, {0, 0.2f, 0.01f, 0.3f, 0}, {0.2f, 0.01f}},
      {"negative values never count", 1, {-0.5f, 0.1f, 0.2f, -0.9f}, {0.1f}},
      {"stereo", 2, {0, 0, 0.2f, 0, 0.01f, 0.01f, 0, 0.3f, 0, 0}, {0.2f, 0, 0.01f, 0.01f}},
      // The first loud value sits in the right channel: the cut still
      // starts at its frame, so left and right stay in step.
      {"stereo, loud on the right", 2, {0, 0.2f, 0.1f, 0.1f, 0.3f, 0}, {0, 0.2f, 0.1f, 0.1f}},
  };
  testing_support::TestEngine t;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto source = ClipOf(c.values, c.channels);
    auto trimmed = CTrimAudioClip::TrimAudioClip(source, 0.05f);
    ASSERT_TRUE(trimmed);
    // Cutting must give a new clip; the source is compared with its input values at the end of the
    // loop to show that it was left alone.
    ASSERT_NE(trimmed, source);
    EXPECT_EQ(trimmed->name(), source->name());
    EXPECT_EQ(trimmed->channels(), c.channels);
    EXPECT_EQ(trimmed->frequency(), source->frequency());
    EXPECT_EQ(trimmed->frames(), static_cast<int>(c.kept.size()) / c.channels);
    EXPECT_EQ(Values(*trimmed), c.kept);
    EXPECT_EQ(Values(*source), c.values);
  }
}

TEST(presentation, TrimReturnsTheClipItselfWhenNothingIsLoud) {
  testing_support::TestEngine t;
  // The threshold is exclusive, so 0.05 is not loud, and -0.8 is not either because the sign
  // counts.
  auto quiet = ClipOf({0, 0.05f, -0.8f, 0.01f}, 2);
  EXPECT_EQ(CTrimAudioClip::TrimAudioClip(quiet, 0.05f), quiet);
  EXPECT_EQ(CTrimAudioClip::TrimAudioClip(nullptr, 0.05f), nullptr);
}

TEST(presentation, TrimComponentLoopsTheTrimmedCopy) {
  testing_support::TestEngine t;
  auto* go = engine::GameObject::Create("Engine");
  // The source starts without a clip, so the one found after the frame was put there by the trim
  // component.
  auto* source = sound_test::AddSource(go, nullptr);
  auto* trim = go->AddComponent<CTrimAudioClip>();
  trim->m_AudioToTrim = ClipOf({0, 0.2f, 0.01f, 0.3f, 0}, 1);
  t.Frame();
  ASSERT_TRUE(source->clip());
  EXPECT_EQ(source->clip()->frames(), 2);
  EXPECT_TRUE(source->loop());
  EXPECT_TRUE(source->isPlaying());
}

TEST(presentation, TrimControllerTrimsOnlyTheListedClipsOfTheScene) {
  testing_support::TestEngine t;
  const auto clips = t.content() / "audio";
  std::filesystem::create_directories(clips);
  // The scene's asset paths are resolved in the test engine's own content folder, so the files
  // have to be there before the scene loads.
  for (const char* name : {"Voice-Hello.wav", "Pop.wav"}) {
    std::filesystem::copy_file(std::filesystem::path(PIMBLE_CONTENT_DIR) / "audio" / name, clips / name);
  }
  // Listed names carry neither folder nor extension. "Missing" matches no clip in the scene and
  // must not disturb the others.
  t.WriteScene("A", R"({"objects": [{"name": "Voices", "components": [
      {"type": "AudioSource", "fields": {"clip": {"asset": "audio/Voice-Hello.wav"}, "playOnAwake": false}},
      {"type": "AudioSource", "fields": {"clip": {"asset": "audio/Pop.wav"}, "playOnAwake": false}},
      {"type": "TrimAudioClipCtr", "fields": {"m_ListNameAudioClipTrim": ["Voice-Hello", "Missing"]}}]}]})");
  engine::LoadScene("A");
  t.Frame();
  auto* voices = t.engine().world().Find("Voices");
  ASSERT_NE(voices, nullptr);
  auto sources = voices->GetComponents<engine::AudioSource>();
  ASSERT_EQ(sources.size(), 2u);
  // Loading the path again gives the clip to compare with: the listed source must hold a different
  // object, the unlisted one still the loaded clip itself.
  auto original = t.engine().resources().Load<engine::AudioClip>("audio/Voice-Hello.wav");
  ASSERT_TRUE(original && sources[0]->clip());
  EXPECT_NE(sources[0]->clip(), original);
  EXPECT_EQ(sources[0]->clip()->name(), "Voice-Hello");
  EXPECT_EQ(sources[0]->clip()->channels(), 2);
  // The quiet 0.2 s at each end are gone, the 0.3 s voice is left.
  EXPECT_LT(sources[0]->clip()->length(), 0.31f);
  // The lower bound catches a trim that cuts into the voice.
  EXPECT_GT(sources[0]->clip()->length(), 0.25f);
  EXPECT_EQ(sources[1]->clip(), t.engine().resources().Load<engine::AudioClip>("audio/Pop.wav"));
}

}  // namespace
