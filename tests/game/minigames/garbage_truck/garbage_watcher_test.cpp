#include "game/minigames/road_rescue/garbage_truck/pimble_garbage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/presentation/audio_holder.h"
#include "tests/game/minigames/kit/kit_test_support.h"
#include "tests/game/presentation/sound_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::CHARACTER_ENUM;

std::string Playing(const game::AudioHolder& holder) {
  const engine::AudioSource* source = holder.p_audioSource.get();
  return source != nullptr && source->isPlaying() && source->clip() ? source->clip()->name() : std::string();
}

TEST(minigames, GarbageWatcherSpeaksAsOlkaOnly) {
  struct Row {
    CHARACTER_ENUM who;
    const char* animation;
    std::vector<std::string> heard;  // any of these; empty: silent
  };
  const Row rows[] = {
      {CHARACTER_ENUM::OLKA, "Decor_Car_Fun", {"Fun-1"}},  // the first of its queue
      {CHARACTER_ENUM::OLKA, "Decor_Car_Wait", {"Wait-1", "Wait-2"}},
      {CHARACTER_ENUM::NUVIK, "Decor_Car_Fun", {}},
      {CHARACTER_ENUM::NUVIK, "Decor_Car_Wait", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.animation);
    testing_support::TestEngine t;
    engine::GameObject* go = engine::GameObject::Create("Pimble_OLKA");
    kit_test::AddSkeleton(go, {"Decor_Car_Idle", "Decor_Car_Fun", "Decor_Car_Wait"});
    auto* watcher = go->AddComponent<game::Pimble_GarBage>();
    watcher->p_character = row.who;
    engine::GameObject* voices = engine::GameObject::Create("Voices");
    auto* holder = voices->AddComponent<game::AudioHolder>();
    holder->p_audioSource = sound_test::AddSource(voices, nullptr);
    for (const char* name : {"Fun-1", "Fun-2", "Wait-1", "Wait-2"})
      holder->p_sounds.push_back(sound_test::Clip(name, 0.5f));
    holder->p_timeBetweenTwoSound = 0.1f;  // queued voices play only under gap rules
    watcher->p_audioHolder = holder;
    t.Frame(kit_test::kStep);
    watcher->ChangeAnimPimble(row.animation);
    t.Frames(10, kit_test::kStep);
    EXPECT_EQ(kit_test::Current(go->GetComponent<engine::SkeletonAnimation>()), row.animation);
    const std::string heard = Playing(*holder);
    if (row.heard.empty()) {
      EXPECT_EQ(heard, "");
    } else {
      EXPECT_NE(std::find(row.heard.begin(), row.heard.end(), heard), row.heard.end()) << "'" << heard << "'";
    }
  }
}

}  // namespace
