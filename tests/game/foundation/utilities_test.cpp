/*
 * Tries the general helper functions inside a test engine: delayed callbacks, object search,
 * random draws, text, files, digests and settings. Each test builds its own engine before calling
 * a helper, so objects and scheduled work do not carry over. Callback tests count calls while
 * stepping frames by hand, which shows both when a callback runs and whether it runs at all. Most
 * other tests compare a result directly with a known value.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio_listener.h"
#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/core/game_object.h"
#include "engine/routines/scheduler.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/game_utils.h"
#include "game/foundation/tag_layer_data.h"
#include "game/foundation/utilities.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::GameUtils;
using game::Utilities;

// An empty component, there to give callbacks an owner that can be destroyed.
class Host : public engine::Component {};

TEST(foundation, DelayCallBackRunsInALaterFrameAndDiesWithItsOwner) {
  testing_support::TestEngine t;
  auto* host = engine::GameObject::Create("h")->AddComponent<Host>();
  int zero = 0;
  GameUtils::DelayCallBack(*host, 0.0f, [&] { ++zero; });
  // Even a delay of zero does not run inside the call itself; the callback waits for a frame.
  EXPECT_EQ(zero, 0);
  t.Frame();
  EXPECT_EQ(zero, 1);

  auto* doomed = engine::GameObject::Create("d")->AddComponent<Host>();
  int late = 0;
  GameUtils::DelayCallBack(*doomed, 0.5f, [&] { ++late; });
  GameUtils::DelayCallBack(*doomed, 0.1f, nullptr);  // an unset callback is skipped
  // The owner goes before its half-second delay is over, which must cancel the callback.
  engine::Destroy(doomed->gameObject());
  // At 60 frames a second this is a full second, well past the delay, so a surviving callback
  // would have been counted.
  t.Frames(60);
  EXPECT_EQ(late, 0);
}

TEST(foundation, SchedulerDelaysKilledByTheCanBeKilledTag) {
  testing_support::TestEngine t;
  int tagged = 0;
  int untagged = 0;
  GameUtils::DelayCallBackSched(0.5f, [&] { ++tagged; });
  GameUtils::EndFrameCallBackSched([&] { ++untagged; });
  // Runs before the first frame, while both callbacks are still waiting. The delay carries this
  // tag and is removed; the end-of-frame callback does not and still runs once.
  t.engine().scheduler().KillAll(game::CTagLayerData::SCHED_CAN_BE_KILLED_TAG);
  t.Frames(60);
  EXPECT_EQ(tagged, 0);
  EXPECT_EQ(untagged, 1);
}

TEST(foundation, EndOfFrameCallbackRunsInTheSameFrame) {
  testing_support::TestEngine t;
  auto* host = engine::GameObject::Create("h")->AddComponent<Host>();
  int calls = 0;
  GameUtils::DelayOneFrameCallback(*host, [&] { ++calls; });
  t.Frame();
  // One frame is enough: the callback runs at the end of the current frame, not in the one after
  // it.
  EXPECT_EQ(calls, 1);
}

TEST(foundation, GetListRandomDrawsDistinctValuesAndClampsTheCount) {
  testing_support::TestEngine t;
  struct Case {
    int count, wanted;
    std::size_t size;
  };
  // A wish for more values than exist is cut to the count, so 9 out of 3 gives 3. A negative wish
  // gives an empty list, as does a count of zero.
  for (const Case c : {Case{10, 3, 3}, Case{4, 4, 4}, Case{3, 9, 3}, Case{0, 2, 0}, Case{5, -1, 0}}) {
    const std::vector<int> draw = GameUtils::GetListRandom(c.count, c.wanted);
    EXPECT_EQ(draw.size(), c.size) << c.count << "," << c.wanted;
    const std::set<int> distinct(draw.begin(), draw.end());
    // A set drops duplicates, so equal sizes prove that no value was drawn twice.
    EXPECT_EQ(distinct.size(), draw.size());
    for (int v : draw) {
      EXPECT_GE(v, 0);
      EXPECT_LT(v, c.count);
    }
  }
}

TEST(foundation, FindObjectIsPreorderAndFindObjectChildIsExact) {
  testing_support::TestEngine t;
  auto* root = engine::GameObject::Create("root");
  auto* first = engine::GameObject::Create("first", root->transform());
  auto* grandchild = engine::GameObject::Create("Layers", first->transform());
  engine::GameObject::Create("Layers", root->transform());
  auto* lower = engine::GameObject::Create("layers", root->transform());
  // The search goes down into the first child before it moves to the next one, so the grandchild
  // is found ahead of the direct child with the same name.
  EXPECT_EQ(Utilities::FindObject(root, "Layers"), grandchild);
  // This search looks at direct children only, so the deeper object of the same name is passed
  // over.
  EXPECT_EQ(Utilities::FindObjectChild(root, "Layers")->transform()->parent(), root->transform());
  EXPECT_EQ(Utilities::FindObjectChild(root, "layers"), lower);
  EXPECT_EQ(Utilities::FindObjectChild(first, "Nope"), nullptr);
  EXPECT_EQ(Utilities::FindObject(nullptr, "x"), nullptr);
  EXPECT_EQ(Utilities::FindObject(root, "root"), nullptr);  // the root itself is never compared
  // With case ignored, the start of a name is enough: "LAY" finds "Layers", which comes before
  // "layers" among the children.
  EXPECT_EQ(Utilities::FindObjectChild(root, "LAY", game::StringComparison::OrdinalIgnoreCase)->name(), "Layers");
}

TEST(foundation, ListHelpers) {
  testing_support::TestEngine t;
  // An empty list must be accepted by both calls. The list below holds plain pointers instead of
  // Ref, so both element types are covered.
  std::vector<engine::Ref<engine::GameObject>> none;
  GameUtils::ActiveAll(none);
  GameUtils::DeactiveAll(none);
  auto* a = engine::GameObject::Create("a");
  auto* b = engine::GameObject::Create("b");
  std::vector<engine::GameObject*> both{a, b};
  GameUtils::DeactiveAll(both);
  EXPECT_FALSE(a->activeSelf());
  // Activates just the first inactive object and leaves the rest for later calls.
  GameUtils::ShowNext(both);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  std::vector<int> source{1, 2};
  auto copy = GameUtils::CloneList(source);
  copy.push_back(3);
  EXPECT_EQ(source.size(), 2u);
  EXPECT_TRUE(GameUtils::CloneList(std::vector<int>{}).empty());
}

TEST(foundation, SetOutofCameraWithoutCameraKeepsThePosition) {
  testing_support::TestEngine t;
  auto* host = engine::GameObject::Create("h")->AddComponent<Host>();
  host->transform()->set_position({3, 4, 0});
  engine::Vector3 old;
  // This world has no camera to move away from, so the host stays put, but its position is still
  // handed out through the second argument.
  GameUtils::SetOutofCamera(host, old);
  EXPECT_EQ(old, engine::Vector3(3, 4, 0));
  EXPECT_EQ(host->transform()->position(), engine::Vector3(3, 4, 0));
}

TEST(foundation, PivotToVecterTable) {
  testing_support::TestEngine t;
  using game::PIVOT;
  struct Case {
    PIVOT pivot;
    engine::Vector2 anchor;
  };
  // The vertical axis points up, so the top row has y = 1. The casts of 0 and 10 give -1 on both
  // axes, a value outside the 0 to 1 range of the named pivots.
  const Case cases[] = {{PIVOT::TOP_LEFT, {0, 1}},     {PIVOT::MID_CENTER, {0.5f, 0.5f}},
                        {PIVOT::BOT_RIGHT, {1, 0}},    {PIVOT::TOP_RIGHT, {1, 1}},
                        {static_cast<PIVOT>(0), {-1, -1}}, {static_cast<PIVOT>(10), {-1, -1}}};
  for (const Case& c : cases) EXPECT_EQ(GameUtils::PivotToVecter(c.pivot), c.anchor) << static_cast<int>(c.pivot);
}

TEST(foundation, ArithmeticAndTextHelpers) {
  testing_support::TestEngine t;
  struct ModCase {
    int a, b, result;
  };
  // The result takes the sign of the divisor: -1 mod 3 is 2, where the % operator would give -1. A
  // divisor of zero gives 0 instead of a division error.
  for (const ModCase c : {ModCase{7, 3, 1}, ModCase{-1, 3, 2}, ModCase{-3, 3, 0}, ModCase{5, 0, 0}}) {
    EXPECT_EQ(Utilities::Module(c.a, c.b), c.result) << c.a << " mod " << c.b;
  }
  EXPECT_EQ(Utilities::GetUpperCaseFirtCharInString(""), "");
  EXPECT_EQ(Utilities::GetUpperCaseFirtCharInString("hELLO"), "Hello");
  EXPECT_EQ(Utilities::GetOriginNameFromPath("a/b/c.png", '/'), "c.png");
  // Nothing follows the last separator here, so the whole path comes back instead of an empty
  // name.
  EXPECT_EQ(Utilities::GetOriginNameFromPath("a/b/", '/'), "a/b/");
  EXPECT_EQ(Utilities::GetOriginNameFromPath("plain", '/'), "plain");
  EXPECT_TRUE(Utilities::IsEmailValid("grown.up@example.org"));
  EXPECT_FALSE(Utilities::IsEmailValid("not an address"));
  EXPECT_TRUE(Utilities::IsEqualFloat(1.0f, 1.05f, 0.1f));
  EXPECT_TRUE(Utilities::IsGreaterFloat(2.0f, 1.0f, 0.5f));
  // When every value is ruled out the answer is an empty optional. With a single value left, as in
  // the next line, the random pick is certain.
  EXPECT_FALSE(Utilities::RandomWithRestriction(std::vector<int>{1, 2}, std::vector<int>{1, 2}).has_value());
  EXPECT_EQ(Utilities::RandomWithRestriction(std::vector<int>{1, 2}, std::vector<int>{1}).value_or(0), 2);
  // The first occurrence of each value stays in place, so the original order is kept.
  EXPECT_EQ(Utilities::RemoveCollectionDuplicate(std::vector<int>{3, 1, 3, 2, 1}), (std::vector<int>{3, 1, 2}));
  // No colour remains to choose from, and transparent black stands for that.
  EXPECT_EQ(Utilities::RandomColorWithRestriction({engine::Color::White()}, {engine::Color::White()}),
            (engine::Color{0, 0, 0, 0}));
}

TEST(foundation, DataFilesAcceptOnlyPlainNames) {
  testing_support::TestEngine t;
  EXPECT_TRUE(Utilities::WriteDataToFile("note.txt", "hello"));
  EXPECT_EQ(Utilities::ReadDataFromFile("note.txt"), "hello");
  // These names hold a folder part, point to the parent or are empty. All three functions must
  // refuse them, not just the one that builds the path.
  for (const char* bad : {"../escape.txt", "sub/dir.txt", "..", ""}) {
    EXPECT_EQ(Utilities::GetFilePath(bad), "") << bad;
    EXPECT_FALSE(Utilities::WriteDataToFile(bad, "x")) << bad;
    EXPECT_EQ(Utilities::ReadDataFromFile(bad), "") << bad;
  }
  // Looks at the disk itself, so a file written beside the data folder would be noticed even if
  // the call had reported failure.
  EXPECT_FALSE(std::filesystem::exists(t.data().parent_path() / "escape.txt"));
}

TEST(foundation, DigestsAndEncryption) {
  testing_support::TestEngine t;
  EXPECT_EQ(Utilities::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Utilities::SHA256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  const std::string cipher = Utilities::Encrypt("a secret", "pass phrase");
  EXPECT_NE(cipher, Utilities::Encrypt("a secret", "pass phrase"));  // fresh salt each time
  EXPECT_EQ(Utilities::Decrypt(cipher, "pass phrase").value_or(""), "a secret");
  // A wrong pass phrase may give an empty optional or meaningless text. Both are accepted, as long
  // as the secret does not come out.
  EXPECT_NE(Utilities::Decrypt(cipher, "wrong").value_or(""), "a secret");
  EXPECT_FALSE(Utilities::Decrypt("not base64!", "pass phrase").has_value());
}

TEST(foundation, GameSettingsAtCreation) {
  testing_support::TestEngine t;
  // No frame is stepped afterwards, so adding the component must be enough to apply the settings.
  engine::GameObject::Create("settings")->AddComponent<game::GameSettings>();
  EXPECT_EQ(t.engine().application().vSyncCount, 0);
  EXPECT_EQ(t.engine().application().targetFrameRate, 60);
  EXPECT_EQ(t.engine().application().sleepTimeout, engine::ApplicationSettings::kNeverSleep);
  auto* settings = t.engine().world().Find("settings")->GetComponent<game::GameSettings>();
  settings->SetSoundMode(false);
  // Switching sound off shows as a paused listener, and switching it on again lifts the pause.
  EXPECT_TRUE(engine::AudioListener::pause());
  settings->SetSoundMode(true);
  EXPECT_FALSE(engine::AudioListener::pause());
}

}  // namespace
