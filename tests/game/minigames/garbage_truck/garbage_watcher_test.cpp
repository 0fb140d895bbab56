/*
 * Asks a watcher for an animation and checks two results separately: the skeleton plays it for
 * both characters, while a voice is heard for one of them only. Each row gets its own engine,
 * skeleton and set of half-second voices, so no sound carries over to the next.
 */
#include "game/minigames/road_rescue/garbage_truck/pimble_garbage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/presentation/audio_holder.h"
#include "tests/game/minigames/kit/kit_test_support.h"
#include "tests/game/presentation/voice_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::CHARACTER_ENUM;

using sound_test::Among;
using sound_test::Playing;

TEST(minigames, GarbageWatcherSpeaksAsOlkaOnly) {
  struct Row {
    CHARACTER_ENUM who;
    const char* animation;
    std::vector<std::string> heard;  // any of these; empty: silent
  };
  // The Wait row accepts either of its clips, so the result does not hang on which one is picked.
  // The Fun row accepts the first clip alone.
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
    // The object is called "Pimble_OLKA" in every row, so the silent rows show that this field
    // decides and not the name.
    watcher->p_character = row.who;
    game::AudioHolder* holder = sound_test::MakeVoices({"Fun-1", "Fun-2", "Wait-1", "Wait-2"}, 0.5f);
    holder->p_timeBetweenTwoSound = 0.1f;  // queued voices play only under gap rules
    watcher->p_audioHolder = holder;
    t.Frame(kit_test::kStep);
    watcher->ChangeAnimPimble(row.animation);
    t.Frames(10, kit_test::kStep);
    EXPECT_EQ(kit_test::Current(go->GetComponent<engine::SkeletonAnimation>()), row.animation);
    const std::string heard = Playing(*holder);
    EXPECT_TRUE(Among(heard, row.heard)) << "'" << heard << "'";
  }
}

}  // namespace
