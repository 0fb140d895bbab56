/*
 * Steps a test engine frame by frame to check when sounds played through the AudioManager
 * singleton start, end, leave its list and call back. Clips are registered by name; PlayNewSoundV1
 * then hands back a worker whose audio source sits on the manager's own object. The engine has to
 * be built before Instance() is asked for. Frame counts carry the meaning: a clip runs out in a
 * frame's audio step, the next update finishes its worker, and the update after that drops it from
 * the list.
 */
#include "game/presentation/audio_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/scene_manager.h"
#include "game/presentation/audio_clip_getter.h"
#include "tests/game/presentation/sound_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::AudioManager;
using sound_test::Clip;
using sound_test::kStep;

// Counts the audio sources on the manager's object, so a test can see that an ended sound gave up
// its source and did not just lose its worker.
std::size_t SourcesOn(const AudioManager* manager) {
  return manager->gameObject()->GetComponents<engine::AudioSource>().size();
}

TEST(presentation, SameNameRequestsOverlapOnTwoSources) {
  testing_support::TestEngine t;
  AudioManager* manager = AudioManager::Instance();
  EXPECT_EQ(manager->gameObject()->name(), "AudioManager");
  EXPECT_EQ(AudioManager::Instance(), manager);
  manager->AddAudioClip(Clip("Pop", 0.5f));

  auto first = manager->PlayNewSoundV1("Pop", 1.0f, false, false, nullptr);
  auto second = manager->PlayNewSoundV1("Pop", 1.0f, false, false, nullptr);
  ASSERT_TRUE(first && second);
  // Two requests for one name need separate sources; on a shared one the second would cut into the
  // first instead of overlapping it.
  ASSERT_NE(first->Source(), second->Source());
  EXPECT_TRUE(first->IsPlaying() && second->IsPlaying());
  EXPECT_EQ(manager->CountWorker("Pop"), 2);
  EXPECT_EQ(SourcesOn(manager), 2u);

  t.Frames(4, kStep);  // both clips run out in the fourth frame's audio step
  // The sound is over here but both workers are still listed, because no update has yet seen that
  // their sources stopped.
  EXPECT_EQ(manager->CountWorker("Pop"), 2);
  t.Frames(2, kStep);  // finished in the next update, dropped in the one after
  EXPECT_EQ(manager->CountWorker("Pop"), 0);
  EXPECT_EQ(SourcesOn(manager), 0u);
}

TEST(presentation, WorkerCallbackRunsOnceAfterItsSourceEnds) {
  testing_support::TestEngine t;
  AudioManager* manager = AudioManager::Instance();
  manager->AddAudioClip(Clip("Success-Cute", 0.5f));

  int calls = 0;
  bool sourceGoneAtCallback = false;
  // Declared ahead of the call because the lambda captures it by reference and reads it frames
  // later. It is still null while PlayNewSoundV1 itself runs.
  std::shared_ptr<game::AudioWorker> worker;
  worker = manager->PlayNewSoundV1("Success-Cute", 1.0f, false, false, [&] {
    ++calls;
    sourceGoneAtCallback = worker->Source() == nullptr && !worker->IsPlaying();
    // Killing a worker that has just finished must not run its callback again.
    AudioManager::Instance()->KillWorker("Success-Cute", true);
  });
  ASSERT_TRUE(worker);
  t.Frames(4, kStep);
  // After the fourth frame the worker already reports that it finished, but its callback belongs
  // to the next update.
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(worker->DidFinish());
  t.Frame(kStep);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(sourceGoneAtCallback);

  worker->Kill(true);  // still referenced by the caller after it left the list
  // Together with the kill above and four more frames this tries the remaining ways to a second
  // call; the count has to stay at 1.
  manager->CleanWorkers(true);
  t.Frames(4, kStep);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(manager->CountWorker("Success-Cute"), 0);
}

TEST(presentation, KillingWorkersRunsCallbacksOnlyWhenAllowed) {
  struct Case {
    const char* what;
    bool loop;
    bool allowCallback;
    // Kills issued back to back with no frame between them, so a second kill meets a worker whose
    // callback has already run.
    int killTimes;
    int expectedCalls;
  };
  const Case cases[] = {
      {"loop killed without callback", true, false, 1, 0},
      {"loop killed with callback", true, true, 1, 1},
      {"loop killed twice", true, true, 2, 1},
      {"unlooped killed while playing", false, true, 1, 1},
      {"unlooped killed without callback never calls back later", false, false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TestEngine t;
    AudioManager* manager = AudioManager::Instance();
    manager->AddAudioClip(Clip("Cheering", 0.5f));
    int calls = 0;
    auto worker = manager->PlayNewSoundV1("Cheering", 1.0f, c.loop, false, [&] { ++calls; });
    // Two frames are fewer than the four a 0.5 s clip needs, so the kill hits a sound that is
    // still playing.
    t.Frames(2, kStep);
    for (int i = 0; i < c.killTimes; ++i) manager->KillWorker("Cheering", c.allowCallback);
    EXPECT_FALSE(worker->IsPlaying());
    // Eight more frames go well past the clip's length, so a callback that the kill had merely
    // postponed would show up in the count.
    t.Frames(8, kStep);
    EXPECT_EQ(calls, c.expectedCalls);
    EXPECT_EQ(manager->CountWorker("Cheering"), 0);
    EXPECT_EQ(SourcesOn(manager), 0u);
  }
}

TEST(presentation, StoppedWorkersFinishUnlessLooping) {
  testing_support::TestEngine t;
  AudioManager* manager = AudioManager::Instance();
  // At 2 s the clip outlasts the five frames of this test, so the unlooped worker ends because it
  // was stopped and not because its clip ran out.
  manager->AddAudioClip(Clip("Take-2", 2.0f));
  int onceCalls = 0;
  int loopCalls = 0;
  auto once = manager->PlayNewSoundV1("Take-2", 1.0f, false, false, [&] { ++onceCalls; });
  auto loop = manager->PlayNewSoundV1("Take-2", 1.0f, true, false, [&] { ++loopCalls; });
  t.Frame(kStep);

  manager->StopAudioWorker("Take-2");
  // Stopping does not call back on the spot; the next update finds the source silent and finishes
  // the worker.
  EXPECT_EQ(onceCalls, 0);
  t.Frame(kStep);
  EXPECT_EQ(onceCalls, 1);
  t.Frames(3, kStep);
  EXPECT_EQ(manager->CountWorker("Take-2"), 1);  // the silent loop stays listed
  EXPECT_EQ(manager->FindWorker("Take-2"), loop);
  EXPECT_FALSE(loop->IsPlaying());
  EXPECT_EQ(loopCalls, 0);
}

TEST(presentation, PausedWorkerKeepsItsSoundUntilResumed) {
  testing_support::TestEngine t;
  AudioManager* manager = AudioManager::Instance();
  manager->AddAudioClip(Clip("Camera", 0.5f));
  int calls = 0;
  auto worker = manager->PlayNewSoundV1("Camera", 1.0f, false, false, [&] { ++calls; });
  t.Frame(kStep);
  worker->Pause();
  // Eight frames would be enough to end the clip if the pause did not hold. A paused source is
  // silent too, so the worker must not take that silence for the end.
  t.Frames(8, kStep);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(manager->CountWorker("Camera"), 1);
  EXPECT_GT(worker->Progress(), 0.0f);
  worker->UnPause();
  // One of the clip's four frames was played before the pause, so three are left; the callback
  // follows in the update after them, and the fifth frame is slack.
  t.Frames(5, kStep);
  EXPECT_EQ(calls, 1);
}

TEST(presentation, ClipRegistryKeepsTheFirstClipOfAName) {
  testing_support::TestEngine t;
  AudioManager* manager = AudioManager::Instance();
  // An unregistered name gives a null worker and must not leave an unused source on the manager's
  // object.
  EXPECT_EQ(manager->PlayNewSoundV1("NameCarChoose", 1.0f, false, false, nullptr), nullptr);
  EXPECT_EQ(SourcesOn(manager), 0u);

  auto police = Clip("NameCarChoose", 0.5f);
  auto tank = Clip("Tank", 0.5f);
  manager->AddAudioClip(nullptr);
  manager->AddAudioClip(police);
  // Renamed before it is added, so that two different clips compete for one name.
  tank->set_name("NameCarChoose");
  manager->AddAudioClip(tank);  // a second clip of a name changes nothing
  EXPECT_EQ(manager->GetAudioClip("NameCarChoose"), police);

  // The menu's swap: rename, remove, add.
  manager->RemoveAudioClip(tank);
  // This add takes effect only if the removal above went by name: the registered clip was police,
  // not tank, and a name still taken would turn tank away.
  manager->AddAudioClip(tank);
  // PlayNewSoundV2 returns the clip it plays, where V1 returns a worker, so the result shows
  // directly which clip holds the name.
  EXPECT_EQ(manager->PlayNewSoundV2("NameCarChoose", 1.0f, false, false, nullptr), tank);
  EXPECT_FALSE(manager->DoExist("namecarchoose"));

  auto* own = sound_test::AddSource(engine::GameObject::Create("menu"), nullptr);
  // PlayNewSound plays on a source the caller owns. With an unknown name it returns null and
  // leaves that source's clip as it was.
  EXPECT_EQ(manager->PlayNewSound(own, "Missing"), nullptr);
  EXPECT_EQ(own->clip(), nullptr);
  EXPECT_EQ(manager->PlayNewSound(own, "NameCarChoose"), tank);
  EXPECT_TRUE(own->isPlaying());
}

TEST(presentation, SceneChangeLeavesANewEmptyRegistry) {
  testing_support::TestEngine t;
  const auto clips = t.content() / "audio";
  std::filesystem::create_directories(clips);
  std::filesystem::copy_file(std::filesystem::path(PIMBLE_CONTENT_DIR) / "audio" / "Pop.wav",
                             clips / "Pop.wav");
  t.WriteScene("A", R"({"objects": [{"name": "Sounds", "components": [
      {"type": "AudioClipGetter", "fields": {"p_AudioClipList": [{"asset": "audio/Pop.wav"}]}}]}]})");
  t.WriteScene("B", R"({"objects": [{"name": "Placed", "components": [{"type": "AudioManager"}]}]})");

  engine::LoadScene("A");
  t.Frame();
  ASSERT_TRUE(AudioManager::HasInstance());
  AudioManager* first = AudioManager::Instance();
  ASSERT_TRUE(first->DoExist("Pop"));
  int calls = 0;
  // The sound loops, so it cannot end by itself; a callback counted later could come only from the
  // scene change tearing the worker down.
  ASSERT_TRUE(first->PlayNewSoundV1("Pop", 1.0f, true, false, [&] { ++calls; }));

  engine::LoadScene("B");
  t.Frame();
  ASSERT_TRUE(AudioManager::HasInstance());
  AudioManager* second = AudioManager::Instance();
  // The name tells the manager placed in scene B from one made on demand, which would be called
  // AudioManager.
  EXPECT_EQ(second->gameObject()->name(), "Placed");
  EXPECT_FALSE(second->DoExist("Pop"));
  EXPECT_EQ(second->CountWorker("Pop"), 0);
  t.Frames(3);
  EXPECT_EQ(calls, 0);

  // A copy placed while a manager lives removes itself.
  auto* copy = engine::GameObject::Create("Copy")->AddComponent<AudioManager>();
  // The copy marks its object for destruction rather than deleting it at once, which is why it can
  // still be read here.
  EXPECT_TRUE(copy->gameObject()->pendingDestroy());
  EXPECT_EQ(AudioManager::Instance(), second);
}

TEST(presentation, PlayDelayRunsItsActionWhenRunOnAComponent) {
  testing_support::TestEngine t;
  AudioManager* manager = AudioManager::Instance();
  int calls = 0;
  // PlayDelay only returns a routine; its time runs once a component starts it. The 0.25 s are not
  // over after one step but are by the third.
  manager->StartRoutine(manager->PlayDelay(0.25f, [&] { ++calls; }));
  t.Frame(kStep);
  EXPECT_EQ(calls, 0);
  t.Frames(2, kStep);
  EXPECT_EQ(calls, 1);
}

}  // namespace
