/*
 * Plays decoration animations on the shipped characters and checks which voice follows. Each case
 * gets a fresh engine, into which OpenCharacter copies the shipped assets and a scene holding just
 * one character. The test then starts an animation through the character's builder and polls
 * Playing frame by frame until a voice is heard or the frames run out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_manager.h"
#include "game/decoration/character_decor.h"
#include "game/presentation/skeleton_create_runtime_car.h"
#include "tests/game/decoration/decor_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// One shipped decorating character with its voices in scene "A".
void OpenCharacter(testing_support::TestEngine& t, const std::string& pimble) {
  const fs::path shipped(PIMBLE_CONTENT_DIR);
  // The character's skeleton, images and voices are loaded from the test's own content folder, so
  // all three must be in place before the scene loads.
  for (const char* folder : {"skeletons/decor", "images/decor", "audio/decor"}) {
    fs::create_directories(t.content() / folder);
    fs::copy(shipped / folder, t.content() / folder,
             fs::copy_options::overwrite_existing | fs::copy_options::recursive);
  }
  std::string lower = pimble;
  for (char& ch : lower) ch = static_cast<char>(ch - 'A' + 'a');
  // The character object as the decoration scene holds it.
  const json scene = json::parse(decor_test::ReadShippedScene())["objects"];
  for (const json& object : scene) {
    if (object.value("name", "") != "Pimble_" + pimble) continue;
    json character = object;
    // Switched on explicitly, so the test does not depend on the state in which the shipped scene
    // keeps the character.
    character["active"] = true;
    t.WriteScene("A", json{{"objects", json::array({character})}}.dump());
  }
  t.engine().scenes().LoadScene("A");
  // Gives the character a few frames to be created; the test asserts IsCreated straight
  // afterwards.
  t.Frames(3);
}

// Empty means silence: the source is idle or has no clip. The character and its audio source must
// exist, as neither is checked.
std::string Playing(testing_support::TestEngine& t, const std::string& pimble) {
  engine::GameObject* go = decor_test::Find(t, "Pimble_" + pimble);
  const auto* source = go->GetComponent<engine::AudioSource>();
  return source->isPlaying() && source->clip() ? source->clip()->name() : std::string();
}

TEST(decoration, CharacterSpeaksAfterItsDecorationAnimations) {
  const struct {
    const char* pimble;
    const char* animation;
    std::set<std::string> voices;  // empty: silent
  } cases[] = {
      {"OLKA", "Decor_Car_Wait", {"Olka-Wait-1", "Olka-Wait-2"}},
      {"OLKA", "Decor_Car_Fun", {"Olka-Fun-1"}},  // the first of the two queued
      {"MIREL", "Decor_Car_Fun", {"Happy-Mq", "Laugh-Evil-2-Mq"}},
      {"MIREL", "Decor_Car_Wait", {"Thinking-Um-Mq", "Sigh-Tired-Mq"}},
      {"TANSU", "Decor_Car_Fun", {"Tansu-Fun-1", "Tansu-Fun-2"}},
      {"TANSU", "Decor_Car_Wait", {}},
      {"DREK", "Decor_Car_Wait", {"Drek-Wait-1", "Drek-Wait-2"}},
      {"DREK", "Decor_Car_Fun", {}},
      {"NUVIK", "Decor_Mini_Wait", {"Nuvik-Wait-1", "Nuvik-Wait-2"}},
      {"NUVIK", "Decor_Mini_Fun", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pimble) + " " + c.animation);
    // A new engine per case keeps a voice or waiting time from one case out of the next.
    testing_support::TestEngine t;
    OpenCharacter(t, c.pimble);
    auto* builder = decor_test::Find(t, std::string("Pimble_") + c.pimble)
                        ->GetComponent<game::SkeletonCreateRuntimeCar>();
    ASSERT_TRUE(builder->IsCreated());
    builder->ChangeAnimation(c.animation, false);
    // Within the holder's gap (3 s from its start) a queued voice waits.
    std::string heard;
    // Stops at the first voice heard. A silent case runs through all 300 frames, so a late voice
    // would still be caught.
    for (int i = 0; i < 300 && heard.empty(); ++i) {
      t.Frame();
      heard = Playing(t, c.pimble);
    }
    if (c.voices.empty()) {
      EXPECT_EQ(heard, "");
    } else {
      // Several voices may be listed for one animation, and any one of them passes.
      EXPECT_TRUE(c.voices.count(heard) == 1) << heard;
    }
  }
}

}  // namespace
