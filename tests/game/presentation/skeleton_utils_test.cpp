/*
 * Runs a freezer component and a hiding or logging helper beside a car skeleton that a builder
 * component creates at run time. Each case sets the components up through callbacks or on an
 * inactive object, steps a fresh engine by frames, and then reads the skeleton's time scale, the
 * object's active flag or the log. The first test varies which component starts first, since the
 * freeze must hold whichever way round they run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/presentation/skeleton_create_runtime_car.h"
#include "game/presentation/skeleton_create_runtime_car_utils.h"
#include "game/presentation/skeleton_utils.h"
#include "tests/game/presentation/runtime_skeleton_test_support.h"

namespace {

using runtime_test::Inactive;
using runtime_test::MakeOlka;
using runtime_test::MakePack;

// Fields are filled while the object is inactive and SetActive comes last, so the component starts
// with its delay and targets in place. The two pointers are copied from target at the call; a
// Built filled in later has to be assigned again by the caller.
game::SkeletonUtils* MakeFreezer(const runtime_test::Built& target) {
  auto* go = Inactive("Freezer");
  auto* utils = go->AddComponent<game::SkeletonUtils>();
  utils->p_skeAnim = target.skeleton;
  utils->p_skeletonRuntime = target.car;
  utils->p_delayTime = 0.5f;
  go->SetActive(true);
  return utils;
}

}  // namespace

TEST(presentation, SkeletonUtilsHoldsTheSkeletonStillUntilItsDelayInEveryStartOrder) {
  enum class Order { BuilderCreatedFirst, UtilsStartsFirst, BuilderWaitsForThePack };
  for (Order order : {Order::BuilderCreatedFirst, Order::UtilsStartsFirst, Order::BuilderWaitsForThePack}) {
    SCOPED_TRACE(static_cast<int>(order));
    testing_support::TestEngine t;
    runtime_test::Built olka;
    const auto make = [&olka](bool fromPack) {
      // The callback adjusts the car during MakeOlka. For the pack case it empties the direct
      // texture list and names id 3 instead, the id handed to MakePack below.
      olka = MakeOlka("Olka", [fromPack](game::SkeletonCreateRuntimeCar& car) {
        if (!fromPack) return;
        car.listTextureAsset.clear();
        car.getTexFromLoading = true;
        car.listIDTex = {3};
      });
    };
    game::SkeletonUtils* utils = nullptr;
    switch (order) {
      case Order::BuilderCreatedFirst:
        make(false);
        t.Frame();
        ASSERT_TRUE(olka.car->IsCreated());
        utils = MakeFreezer(olka);
        break;
      case Order::UtilsStartsFirst:
        // The freezer's start runs first; the builder creates within its own start.
        utils = MakeFreezer(olka);
        make(false);
        // MakeFreezer copied its pointers from a still unfilled olka, so they are set again here,
        // before any frame runs.
        utils->p_skeAnim = olka.skeleton;
        utils->p_skeletonRuntime = olka.car;
        break;
      case Order::BuilderWaitsForThePack:
        MakePack(3);
        make(true);
        utils = MakeFreezer(olka);
        break;
    }
    // At 60 frames a second the checks fall at about 0.08 s, 0.42 s and 0.75 s, two before the 0.5
    // s delay ends and one after it.
    t.Frames(5);
    ASSERT_TRUE(olka.car->IsCreated());
    EXPECT_EQ(olka.skeleton->timeScale, 0.0f);
    t.Frames(20);
    EXPECT_EQ(olka.skeleton->timeScale, 0.0f);
    t.Frames(20);  // past 0.5 s after the freezer's start
    EXPECT_EQ(olka.skeleton->timeScale, 1.0f);
    EXPECT_NE(utils, nullptr);
  }
}

TEST(presentation, BuilderUtilsHideTheObjectAtCreationOrWhenAnAnimationCompletes) {
  struct Case {
    bool hideCreateFinish;
    bool hideOnAnimFinish;
    bool activeAfterCreation;
    bool activeAfterOnePass;
  };
  // The first two cases switch on one flag each; the third switches on neither and shows that the
  // object otherwise stays active through creation and a finished animation.
  for (const Case& c :
       {Case{true, false, false, false}, Case{false, true, true, false}, Case{false, false, true, true}}) {
    SCOPED_TRACE(std::to_string(c.hideCreateFinish) + std::to_string(c.hideOnAnimFinish));
    testing_support::TestEngine t;
    auto olka = MakeOlka(
        "Olka", [](game::SkeletonCreateRuntimeCar& car) { car.animationName = "Olka_Happy"; },  // 0.8 s, once
        [&c](engine::GameObject& go) {
          auto* utils = go.AddComponent<game::SkeletonCreateRuntimeCarUtils>();
          utils->hideCreateFinish = c.hideCreateFinish;
          utils->hideOnAnimFinish = c.hideOnAnimFinish;
        });
    t.Frame();
    ASSERT_TRUE(olka.car->IsCreated());
    EXPECT_EQ(olka.go->activeSelf(), c.activeAfterCreation);
    // 60 frames outlast the single 0.8 s pass, so the completion has been raised by the time the
    // flag is read.
    t.Frames(60);
    EXPECT_EQ(olka.go->activeSelf(), c.activeAfterOnePass);
  }
}

TEST(presentation, BuilderUtilsLogTheRunningAnimationAndItsTime) {
  testing_support::TestEngine t;
  engine::LogCapture log;
  auto olka = MakeOlka(
      "Olka", [](game::SkeletonCreateRuntimeCar& car) { car.animationName = "Olka_Walk"; },
      [](engine::GameObject& go) {
        go.AddComponent<game::SkeletonCreateRuntimeCarUtils>()->showTimeRunning = true;
      });
  t.Frames(3);
  // Contains needs only part of a line, so any logged time that begins with 0.0 matches, as in the
  // first frames of the walk.
  EXPECT_TRUE(log.Contains("Olka_Walk : 0.0", engine::LogLevel::Info));
  EXPECT_EQ(olka.car->SkeAnimation(), olka.skeleton);
}
