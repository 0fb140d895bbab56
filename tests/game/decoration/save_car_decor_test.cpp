/*
 * Chooses car parts in the decoration scene, presses the photo button and checks whether the press
 * is accepted, what the snapshot file then holds and when the album scene opens. The part buttons
 * are called directly and time moves only as the tests step frames, 60 to a second. The save goes
 * through the engine's background writer, so several tests flush it to fix the moment at which the
 * text is on disk.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/storage/background_writer.h"
#include "engine/storage/file_io.h"
#include "engine/storage/preferences.h"
#include "game/decoration/decor_manager.h"
#include "game/decoration/save_car_decor.h"
#include "game/decoration/snap_shot_file.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "tests/game/decoration/decor_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using game::CAR_TYPE;
using game::CHARACTER_ENUM;
using game::DecorManager;
using game::SaveCarDecor;

using Tap = void (DecorManager::*)();
// Member pointers let the tests name the part buttons by number. Buttons 1 and 2 choose wheels; 5
// and 6 choose bodies, with 5 bringing body 2 and 6 bringing body 1.
constexpr Tap kButtons[] = {&DecorManager::OnClickButton1, &DecorManager::OnClickButton2,
                            &DecorManager::OnClickButton3, &DecorManager::OnClickButton4,
                            &DecorManager::OnClickButton5, &DecorManager::OnClickButton6};

// The result of Find is used unchecked, so the scene must have been opened first.
SaveCarDecor* Photo(testing_support::TestEngine& t) {
  return decor_test::Find(t, "BtnSaveCar")->GetComponent<SaveCarDecor>();
}

// Button numbers start at 1 and must stay within 1 to 6, as they index kButtons after subtracting
// 1. Passing false for settle leaves the effect of the tap running, which is how a test presses
// the photo button in the middle of one.
void TapAll(testing_support::TestEngine& t, const std::vector<int>& buttons, bool settle = true) {
  for (int b : buttons) {
    (DecorManager::ST_Instance()->*kButtons[b - 1])();
    if (settle) decor_test::Settle(t);
  }
}

// Flushing first makes sure a save still waiting in the writer is seen. A file that cannot be read
// gives the same empty text as an empty one, so callers can only tell whether something was
// written.
std::string FileText(testing_support::TestEngine& t) {
  t.engine().writer().Flush();
  return engine::ReadWholeFile(game::SnapShotFile::GetPath(t.data())).value_or("");
}

TEST(decoration, PhotoWaitsForEveryCategoryAndForTheEffectsToEnd) {
  const struct {
    const char* label;
    std::vector<int> buttons;
    bool settleLast;
    bool making1;
    bool accepted;
  } cases[] = {
      {"wheels wheels body", {1, 2, 5}, true, false, false},
      {"every category", {1, 3, 5}, true, false, true},
      {"every category, pop running", {1, 3, 5}, false, false, false},
      {"every category, flying", {2, 3, 6}, true, true, true},
      {"nothing chosen", {}, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    testing_support::TestEngine t;
    decor_test::SceneOptions o;
    o.making1 = c.making1;
    decor_test::Open(t, o, CAR_TYPE::CRANE, CHARACTER_ENUM::OLKA);
    for (std::size_t i = 0; i < c.buttons.size(); ++i) {
      // Only the last tap may stay unsettled: with three buttons and settleLast false, taps 0 and
      // 1 settle and tap 2 does not.
      TapAll(t, {c.buttons[i]}, c.settleLast || i + 1 < c.buttons.size());
    }
    if (!c.settleLast) t.Frame();
    Photo(t)->SaveCar();
    EXPECT_EQ(SaveCarDecor::ST_IsSnapshot(), c.accepted);
    // A refused press must leave the file without text, not merely leave the flag unset.
    EXPECT_EQ(FileText(t).empty(), !c.accepted);
  }
}

TEST(decoration, PhotoWaitsWhileAPartFliesBack) {
  testing_support::TestEngine t;
  decor_test::SceneOptions o;
  o.making1 = true;
  // The sixth button stands at x -9000 instead of -600, so the body returning to it is still on
  // its way when the new one has arrived.
  o.buttons = {{-600, 300}, {-600, 150}, {-600, 0}, {-600, -150}, {-600, -300}, {-9000, -450}};
  decor_test::Open(t, o, CAR_TYPE::CRANE, CHARACTER_ENUM::OLKA);
  TapAll(t, {1, 3});
  // Body 2 flies in from button 5 while body 1 takes far longer to reach button 6.
  DecorManager* d = DecorManager::ST_Instance();
  d->OnClickButton5();
  // Steps until the incoming body has finished both of its phases. The limit of 300 frames turns
  // an effect that does not end into a failed assertion instead of a hang.
  for (int i = 0; i < 300 && (d->IsEnlargementPartCar() || d->IsMovePartCarEnlargement()); ++i) t.Frame();
  ASSERT_TRUE(d->IsMovePartCarAbatement());
  ASSERT_FALSE(d->p_IsSave);
  Photo(t)->SaveCar();
  EXPECT_FALSE(SaveCarDecor::ST_IsSnapshot());
  decor_test::Settle(t, 900);
  Photo(t)->SaveCar();
  EXPECT_TRUE(SaveCarDecor::ST_IsSnapshot());
}

TEST(decoration, PhotoTimelineFromThePress) {
  testing_support::TestEngine t;
  decor_test::Open(t, {}, CAR_TYPE::CRANE, CHARACTER_ENUM::OLKA);
  // Cleared here so that the checks at the end show the flag being set along with the scene
  // request.
  game::GameManager::Instance()->p_EffectAlbum = false;
  TapAll(t, {1, 3, 5});
  const std::string key = game::GameManager::AlbumKey(CAR_TYPE::CRANE);
  engine::Transform* car = decor_test::Find(t, "CarDecor")->transform();
  Photo(t)->SaveCar();
  t.engine().writer().Flush();  // a disk that keeps up: the album waits for nothing
  EXPECT_TRUE(decor_test::Shown(t, "Light"));
  t.Frames(4);  // 0.07 s
  EXPECT_EQ(t.engine().preferences().GetString(key), "");
  t.Frames(5);  // 0.15 s
  EXPECT_EQ(t.engine().preferences().GetString(key), "OLKA");
  EXPECT_FALSE(decor_test::Shown(t, "Light"));
  EXPECT_FLOAT_EQ(car->localPosition().y, SaveCarDecor::kRestY);
  // The frames add up from the press: 4 + 5 + 96 = 105, and 105 / 60 = 1.75 s. Changing one step
  // shifts each later moment.
  t.Frames(96);  // 1.75 s: grown to 1.3
  EXPECT_NEAR(car->localScale().x, 1.3f, 0.01f);
  t.Frames(120);  // 3.75 s: back at rest size, turned 740 degrees
  EXPECT_NEAR(car->localScale().x, 1.0f, 1e-4f);
  // Full turns are taken out before comparing: 740 - 2 * 360 = 20.
  EXPECT_NEAR(std::fmod(car->localEulerAngles().z, 360.0f), 20.0f, 1e-3f);
  t.Frames(15);  // 4.0 s
  EXPECT_NE(t.engine().scenes().lastRequest(), game::GlobalDefine::PIMBLECAR_SCENE_SNAPSHOT);
  EXPECT_FALSE(game::GameManager::Instance()->p_EffectAlbum);
  t.Frames(12);  // 4.2 s
  EXPECT_EQ(t.engine().scenes().lastRequest(), game::GlobalDefine::PIMBLECAR_SCENE_SNAPSHOT);
  EXPECT_TRUE(game::GameManager::Instance()->p_EffectAlbum);
}

TEST(decoration, PhotoRecordsTheShownPartsInTheSnapshotFile) {
  testing_support::TestEngine t;
  decor_test::SceneOptions o;
  o.partNames = {"Wheel_1", "Wheel_2", "", "", "", "", "Body_1", "Body_2"};
  decor_test::Open(t, o, CAR_TYPE::CRANE, CHARACTER_ENUM::OLKA);
  TapAll(t, {2, 3, 6});
  Photo(t)->SaveCar();
  const game::SnapShotRead read = game::SnapShotFile(game::SnapShotFile::GetPath(t.data())).Load();
  ASSERT_EQ(read.state, game::SnapShotFileState::Valid);
  ASSERT_EQ(read.snapShots.p_ListCarDecor.size(), 1u);
  const game::CarDecor& record = read.snapShots.p_ListCarDecor.front();
  EXPECT_EQ(record.NameCar, "CRANE");
  EXPECT_EQ(record.NameCharactor, "OLKA");
  EXPECT_EQ(record.ID, 1);
  // The three wheels of set 2, the upper and lower part of set 1 and body 1.
  const struct {
    float x, y;
    const char* path;
  } parts[] = {{-100, -150, "OLKA_CRANE/Wheel_2"},
               {100, -150, "OLKA_CRANE/Wheel_2"},
               {0, -150, "OLKA_CRANE/Wheel_2"},
               {0, 60, ""},
               {0, -60, ""},
               {0, 0, "OLKA_CRANE/Body_1"}};
  // Stops the test on a wrong count, since the loop below indexes the record by the length of the
  // expected table.
  ASSERT_EQ(record.p_ListCarPartDecor.size(), std::size(parts));
  for (std::size_t i = 0; i < std::size(parts); ++i) {
    SCOPED_TRACE(i);
    const game::CarPartDecor& p = record.p_ListCarPartDecor[i];
    EXPECT_FLOAT_EQ(p.Position.X, parts[i].x);
    EXPECT_FLOAT_EQ(p.Position.Y, parts[i].y);
    EXPECT_FLOAT_EQ(p.Scale.X, 0.8f);  // the crane's part scale
    EXPECT_EQ(p.SortingLayerName, "UI");
    EXPECT_EQ(p.SortingLayer, 4);
    EXPECT_EQ(p.PathMainBinary, parts[i].path);
  }
}

TEST(decoration, SecondPressDuringTheEffectWritesNothing) {
  testing_support::TestEngine t;
  decor_test::Open(t, {}, CAR_TYPE::CRANE, CHARACTER_ENUM::OLKA);
  TapAll(t, {1, 3, 5});
  Photo(t)->SaveCar();
  // The first photo's save has to be finished before the file is replaced, or it could land on top
  // of the marker text.
  t.engine().writer().Flush();
  const fs::path file = game::SnapShotFile::GetPath(t.data());
  // An empty list serves as a marker: a save by a later press would replace it with a record.
  decor_test::WriteFile(file, "[]");
  // Half a second, well inside the effect of about 4.1 s.
  t.Frames(30);
  Photo(t)->SaveCar();
  // A tap on a part during the effect blocks the photo but changes nothing.
  DecorManager::ST_Instance()->OnClickButton2();
  EXPECT_FALSE(decor_test::Shown(t, "Wheel2"));
  Photo(t)->SaveCar();
  EXPECT_EQ(engine::ReadWholeFile(file).value_or(""), "[]");
}

// The photo is written off the frame thread; the album, which shows it,
// opens only once the write has run.
TEST(decoration, PhotoOpensTheAlbumOnlyOnceItsSaveIsOnDisk) {
  testing_support::TestEngine t;
  decor_test::Open(t, {}, CAR_TYPE::CRANE, CHARACTER_ENUM::OLKA);
  TapAll(t, {1, 3, 5});
  std::atomic<bool> diskBusy{true};
  // Occupies the writer so that the photo's save has to wait behind this job. The flag is captured
  // by reference, so the job must end before the test returns.
  t.engine().writer().Post({}, [&diskBusy] {
    while (diskBusy.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
  });
  Photo(t)->SaveCar();
  t.Frames(300);  // 5 s, well past the 4.1 s of the effect
  EXPECT_NE(t.engine().scenes().lastRequest(), game::GlobalDefine::PIMBLECAR_SCENE_SNAPSHOT);
  EXPECT_TRUE(engine::ReadWholeFile(game::SnapShotFile::GetPath(t.data())).value_or("").empty());
  // Must come before the flush, which would otherwise wait for a job that cannot end.
  diskBusy = false;
  t.engine().writer().Flush();
  EXPECT_FALSE(FileText(t).empty());
  t.Frames(2);
  EXPECT_EQ(t.engine().scenes().lastRequest(), game::GlobalDefine::PIMBLECAR_SCENE_SNAPSHOT);
}

TEST(decoration, FileErrorAtThePhotoIsLoggedAndTheAlbumStillFollows) {
  testing_support::TestEngine t;
  // A folder where the file should be: it can be neither read nor replaced.
  fs::create_directories(t.data() / "Decor2" / "SaveSnapShot2.json" / "blocked");
  decor_test::Open(t, {}, CAR_TYPE::CRANE, CHARACTER_ENUM::OLKA);
  TapAll(t, {1, 3, 5});
  // Capturing starts after the scene is open and the parts are chosen, so messages from that setup
  // do not count.
  engine::LogCapture log;
  Photo(t)->SaveCar();
  EXPECT_TRUE(SaveCarDecor::ST_IsSnapshot());
  bool logged = false;
  for (const auto& r : log.records()) logged = logged || r.level >= engine::LogLevel::Warning;
  EXPECT_TRUE(logged);
  // 260 frames are about 4.3 s, just past the end of the effect.
  t.Frames(260);
  EXPECT_EQ(t.engine().scenes().lastRequest(), game::GlobalDefine::PIMBLECAR_SCENE_SNAPSHOT);
}

}  // namespace
