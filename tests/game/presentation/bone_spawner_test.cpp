/*
 * Checks the components that turn named bones into chains of follower objects below a skeleton:
 * BoneSpawner for a single bone, BoneSpawnerAdvance for a list, and SkeletonIntro for bones with
 * objects to hang on them. A chain mirrors the path from the root bone down to the target, with
 * one object per bone, so the tests walk up the parents and compare names and modes. Spawning
 * happens when the component starts in a frame or, with a run-time builder, inside the event that
 * reports the finished skeleton.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/skeleton/skeleton_utility.h"
#include "engine/storage/text_asset.h"
#include "game/presentation/bone_spawner.h"
#include "game/presentation/bone_spawner_advance.h"
#include "game/presentation/skeleton_create_runtime_car.h"
#include "game/presentation/skeleton_intro.h"
#include "tests/game/presentation/bone_test_skeleton.h"
#include "tests/support/engine_fixture.h"

namespace {

using bone_test::Follower;
using bone_test::FollowersNamed;
using Mode = engine::BoneFollowerMode;

// Gives an empty string for a null object as well as for one without a parent, so a failed lookup
// shows up as a wrong name instead of a crash.
std::string ParentName(engine::GameObject* go) {
  engine::Transform* parent = go != nullptr ? go->transform()->parent() : nullptr;
  return parent != nullptr ? parent->gameObject()->name() : std::string();
}

}  // namespace

TEST(presentation, BoneSpawnerSpawnsTheChainFoundDepthFirstPastADecoy) {
  struct Case {
    const char* bone;
    // A bone that does not exist still finishes, without a LastBone; an empty name never finishes
    // and raises no event.
    bool finishes;
    std::vector<std::string> chain;  // from the target up to the root follower; empty: no LastBone
    // Compared only when the chain is not empty.
    Mode lastMode;
  };
  const Case cases[] = {
      {"hand", true, {"hand", "arm", "body", "root"}, Mode::Override},
      {"body", true, {"body", "root"}, Mode::Follow},  // a child of the root follows whatever the mode
      {"thumb", true, {"thumb", "arm", "body", "root"}, Mode::Override},
      {"nowhere", true, {}, Mode::Follow},
      {"", false, {}, Mode::Follow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bone);
    testing_support::TestEngine t;
    auto* go = bone_test::MakeSkeleton("Truck");
    auto* spawner = go->AddComponent<game::BoneSpawner>();
    spawner->p_nameBone = c.bone;
    // Set in all cases, so a Follow found on a chain object shows that the spawner chose it over
    // the requested mode.
    spawner->p_lastBoneMode = Mode::Override;
    int finished = 0;
    spawner->OnFinish.Subscribe([&finished] { ++finished; });
    t.Frame();

    EXPECT_EQ(spawner->IsFinish(), c.finishes);
    EXPECT_EQ(finished, c.finishes ? 1 : 0);
    // The decoy branch is searched before the body branch, and giving up on it must leave no
    // followers behind.
    EXPECT_TRUE(FollowersNamed(*go, "decoy").empty());
    EXPECT_TRUE(FollowersNamed(*go, "decoy_tip").empty());
    engine::GameObject* last = spawner->LastBone();
    if (c.chain.empty()) {
      EXPECT_EQ(last, nullptr);
      continue;
    }
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(Follower(last)->mode, c.lastMode);
    engine::GameObject* at = last;
    // Climbs from the target, for example hand, arm, body, root. Above the target each follower
    // has to be in Follow mode, and the parent of the last one is the skeleton object itself.
    for (std::size_t i = 0; i < c.chain.size(); ++i) {
      ASSERT_NE(at, nullptr);
      EXPECT_EQ(at->name(), c.chain[i]);
      if (i > 0) {
        EXPECT_EQ(Follower(at)->mode, Mode::Follow) << c.chain[i];
      }
      at = at->transform()->parent()->gameObject();
    }
    EXPECT_EQ(at, go);
  }
}

TEST(presentation, BoneSpawnerWaitsForTheBuilderAndSpawnsInsideItsCreatedEvent) {
  testing_support::TestEngine t;
  auto built = bone_test::MakeBuilt("Crane");
  auto* spawner = built.go->AddComponent<game::BoneSpawner>();
  spawner->p_nameBone = "hand";
  auto* idle = built.go->AddComponent<game::BoneSpawner>();
  idle->p_nameBone = "body";
  // Must stay unfinished even after the skeleton is created, since nothing asks it to spawn.
  idle->p_runOnStart = false;
  t.Frames(2);
  EXPECT_FALSE(spawner->IsFinish());

  bool seenInEvent = false;
  // Subscribed after the frames in which the spawner started, so the spawner has had its turn when
  // this handler looks.
  built.car->OnFinish.Subscribe([&] { seenInEvent = spawner->IsFinish(); });
  built.car->ManualCreate({});
  // Within the created event, before any later frame.
  EXPECT_TRUE(seenInEvent);
  ASSERT_NE(spawner->LastBone(), nullptr);
  EXPECT_EQ(spawner->LastBone()->name(), "hand");
  EXPECT_FALSE(idle->IsFinish());

  // A spawner that starts after the skeleton was created spawns at once.
  auto* late = built.go->AddComponent<game::BoneSpawner>();
  late->p_nameBone = "wheel";
  t.Frame();
  ASSERT_TRUE(late->IsFinish());
  EXPECT_EQ(late->LastBone()->name(), "wheel");
  EXPECT_EQ(ParentName(late->LastBone()), "root");
}

TEST(presentation, BoneSpawnerAdvanceSharesAncestorsAndFindsEveryRequestedBone) {
  testing_support::TestEngine t;
  auto* go = bone_test::MakeSkeleton("Tank");
  auto* spawner = go->AddComponent<game::BoneSpawnerAdvance>();
  // Six names but four modes: the last two entries have no mode of their own. The order matters
  // too, because hand creates the root, body and arm that later entries reuse.
  spawner->p_nameBones = {"hand", "thumb", "wheel", "arm", "nowhere", ""};
  spawner->p_BoneModes = {Mode::Override, Mode::Override, Mode::Override, Mode::Override};
  int finished = 0;
  spawner->OnFinish.Subscribe([&finished] { ++finished; });
  t.Frame();

  EXPECT_TRUE(spawner->IsFinish());
  EXPECT_EQ(finished, 1);
  // Common ancestors exist once.
  EXPECT_EQ(FollowersNamed(*go, "body").size(), 1u);
  EXPECT_EQ(FollowersNamed(*go, "arm").size(), 1u);
  EXPECT_EQ(FollowersNamed(*go, "root").size(), 1u);
  engine::Transform* hand = spawner->FindBone("hand");
  engine::Transform* thumb = spawner->FindBone("thumb");
  ASSERT_NE(hand, nullptr);
  ASSERT_NE(thumb, nullptr);
  EXPECT_EQ(hand->parent(), thumb->parent());
  // The target takes its mode unless it is the first follower of its call.
  EXPECT_EQ(Follower(hand->gameObject())->mode, Mode::Override);
  // The call for hand made root, body and arm before it, so hand took Override. The call for thumb
  // found those three and made one follower, its first, which therefore follows; wheel below the
  // existing root works out the same way.
  EXPECT_EQ(Follower(thumb->gameObject())->mode, Mode::Follow);
  ASSERT_NE(spawner->FindBone("wheel"), nullptr);
  EXPECT_EQ(Follower(spawner->FindBone("wheel")->gameObject())->mode, Mode::Follow);
  // A bone whose follower an earlier entry made is found again.
  EXPECT_EQ(spawner->FindBone("arm"), hand->parent());
  EXPECT_EQ(spawner->FindBone("nowhere"), nullptr);

  EXPECT_EQ(spawner->FindBoneMode(0), Mode::Override);
  // Index 4 is one past the four modes and -1 lies before them; both fall back to Follow instead
  // of reading outside the list.
  EXPECT_EQ(spawner->FindBoneMode(4), Mode::Follow);
  EXPECT_EQ(spawner->FindBoneMode(-1), Mode::Follow);

  // Asking again spawns nothing new.
  spawner->SpawnBone("hand", 0);
  EXPECT_EQ(FollowersNamed(*go, "hand").size(), 1u);
  EXPECT_EQ(spawner->FindBone("hand"), hand);
}

TEST(presentation, BoneSpawnerAdvanceSpawnsAgainAFollowerThatWasDestroyed) {
  testing_support::TestEngine t;
  auto* go = bone_test::MakeSkeleton("Tank");
  auto* spawner = go->AddComponent<game::BoneSpawnerAdvance>();
  spawner->p_nameBones = {"hand"};
  t.Frame();
  engine::Transform* arm = spawner->FindBone("hand")->parent();
  // Takes the hand below it along, while body and root stay in place.
  engine::Destroy(arm->gameObject());
  // Destruction takes effect with the frame, so the lookup is empty only after this step.
  t.Frame();
  EXPECT_EQ(spawner->FindBone("hand"), nullptr);
  spawner->SpawnBone("hand", 0);
  ASSERT_NE(spawner->FindBone("hand"), nullptr);
  EXPECT_EQ(ParentName(spawner->FindBone("hand")->gameObject()), "arm");
  // The new chain joins the body that survived instead of building a second one from the root.
  EXPECT_EQ(FollowersNamed(*go, "body").size(), 1u);
}

TEST(presentation, SkeletonIntroHangsEachEntrysObjectsOnItsBoneAtTheEndOfTheFrame) {
  testing_support::TestEngine t;
  auto* go = bone_test::MakeSkeleton("Puzzle");
  auto* cap = engine::GameObject::Create("Cap");
  // The hand bone is at (8, 10), so finding the cap still at (4, 7) later shows that hanging it
  // kept its world position.
  cap->transform()->set_position({4.0f, 7.0f, 1.0f});
  auto* sleeve = engine::GameObject::Create("Sleeve");
  sleeve->transform()->set_position({-2.0f, 3.0f, 0.0f});
  auto* loose = engine::GameObject::Create("Loose");
  auto* intro = go->AddComponent<game::SkeletonIntro>();
  intro->p_followers = {
      {"hand", Mode::Override, {cap}}, {"arm", Mode::Follow, {sleeve}}, {"nowhere", Mode::Follow, {loose}}};
  int finished = 0;
  // Starts as true, so the false expected later proves that the handler looked and found the cap
  // still without a parent.
  bool hungAtFinish = true;
  // The finish event comes once the followers exist, but the objects are hung at the end of that
  // frame, so a listener cannot count on them being attached yet.
  intro->OnFinish.Subscribe([&] {
    ++finished;
    hungAtFinish = cap->transform()->parent() != nullptr;
  });
  t.Frame();

  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(hungAtFinish);
  ASSERT_NE(intro->FindBone("hand"), nullptr);
  EXPECT_EQ(Follower(intro->FindBone("hand")->gameObject())->mode, Mode::Override);
  EXPECT_EQ(cap->transform()->parent(), intro->FindBone("hand"));
  EXPECT_EQ(sleeve->transform()->parent(), intro->FindBone("arm"));
  // An entry whose bone is not found leaves its objects where they were and does not stop the
  // other entries.
  EXPECT_EQ(loose->transform()->parent(), nullptr);
  const engine::Vector3 p = cap->transform()->position();
  EXPECT_NEAR(p.x, 4.0f, 1e-4f);
  EXPECT_NEAR(p.y, 7.0f, 1e-4f);
}
