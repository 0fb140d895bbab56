#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/texture_2d.h"
#include "engine/scene_io/scene_builder.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_draw_item.h"
#include "game/presentation/loading_texture.h"
#include "game/presentation/skeleton_create_runtime_car.h"
#include "tests/game/presentation/runtime_skeleton_test_support.h"

namespace {

using runtime_test::Asset;
using runtime_test::MakeBus;
using runtime_test::MakeOlka;
using runtime_test::MakePack;

std::vector<engine::SkeletonDrawItem> DrawItems(const engine::SkeletonComponent& skeleton) {
  std::vector<engine::SkeletonDrawItem> items;
  skeleton.CollectDrawItems(items);
  return items;
}

std::string CurrentAnimation(engine::SkeletonComponent& skeleton) {
  const auto entry = skeleton.state() ? skeleton.state()->GetCurrent(0) : nullptr;
  return entry ? entry->animationName() : std::string();
}

}  // namespace

TEST(presentation, BuilderWaitingOnThePackTakesItsIdsAscendingAndCreatesAtTheLargest) {
  struct Case {
    bool packCompleteFirst;
    std::vector<int> expected;  // pack id whose texture each material gets
  };
  for (const Case& c : {Case{false, {3, 5, 7}}, Case{true, {7, 3, 5}}}) {
    SCOPED_TRACE(c.packCompleteFirst);
    testing_support::TestEngine t;
    game::LoadingTexture* pack = MakePack(8);
    if (c.packCompleteFirst) t.Frames(9);
    int finished = 0;
    auto bus = MakeBus("Bus", [&finished](game::SkeletonCreateRuntimeCar& car) {
      car.getTexFromLoading = true;
      car.listIDTex = {7, 3, 5};
      car.listMaterial = {std::make_shared<engine::Material>(), std::make_shared<engine::Material>(),
                          std::make_shared<engine::Material>()};
      car.skinName = "default";
      car.timeScale = 0.5f;
      car.animationName = "Run";
      car.isLoop = true;
      car.OnFinish.Subscribe([&finished] { ++finished; });
    });
    t.Frame();  // the builder starts (and subscribes when it has to wait)
    int createdAtStep = 0;
    pack->OnLoadStepbyStep.Subscribe([&](int id) {
      if (createdAtStep == 0 && bus.car->IsCreated()) createdAtStep = id;
    });
    t.Frames(9);

    ASSERT_TRUE(bus.car->IsCreated());
    EXPECT_EQ(finished, 1);
    if (!c.packCompleteFirst) {
      EXPECT_EQ(createdAtStep, 7);
    }
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(bus.car->listMaterial[k]->mainTexture(), pack->GetTex(c.expected[k])) << k;
    }
    // Skin, time scale and animation whichever way creation happened.
    EXPECT_EQ(bus.skeleton->timeScale, 0.5f);
    ASSERT_NE(bus.skeleton->skeleton()->skin(), nullptr);
    EXPECT_EQ(bus.skeleton->skeleton()->skin()->name, "default");
    EXPECT_EQ(CurrentAnimation(*bus.skeleton), "Run");
  }
}

TEST(presentation, BuilderFromThePackCreatesAtOnceWhenItsIdsWereAnnouncedBeforeItStarted) {
  testing_support::TestEngine t;
  MakePack(5);
  t.Frames(3);  // ids 1 to 3 announced
  auto bus = MakeBus("Bus", [](game::SkeletonCreateRuntimeCar& car) {
    car.getTexFromLoading = true;
    car.listIDTex = {2};
  });
  t.Frame();
  EXPECT_TRUE(bus.car->IsCreated());
}

TEST(presentation, BuilderFromThePackWithoutIdsOrWithoutAPackCreatesNothingAndSaysSo) {
  struct Case {
    bool pack;
    std::vector<int> ids;
    std::string logged;
  };
  for (const Case& c :
       {Case{true, {}, "no texture-pack ids"}, Case{false, {1}, "no texture pack in the scene"}}) {
    SCOPED_TRACE(c.logged);
    testing_support::TestEngine t;
    engine::LogCapture log;
    if (c.pack) MakePack(2);
    auto bus = MakeBus("Bus", [&c](game::SkeletonCreateRuntimeCar& car) {
      car.getTexFromLoading = true;
      car.listIDTex = c.ids;
    });
    t.Frames(5);
    EXPECT_FALSE(bus.car->IsCreated());
    EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::Warning));
  }
}

TEST(presentation, BuilderWithAnIdBeyondThePackNeverCreates) {
  testing_support::TestEngine t;
  engine::LogCapture quiet;
  MakePack(2);
  auto bus = MakeBus("Bus", [](game::SkeletonCreateRuntimeCar& car) {
    car.getTexFromLoading = true;
    car.listIDTex = {1, 4};
  });
  t.Frames(6);
  EXPECT_FALSE(bus.car->IsCreated());
}

TEST(presentation, SiblingBuildersShareTexturesAndDataWhicheverStartsFirst) {
  for (bool firstNamesSecond : {true, false}) {
    SCOPED_TRACE(firstNamesSecond);
    testing_support::TestEngine t;
    auto material = std::make_shared<engine::Material>();
    const auto olka = [&material](game::SkeletonCreateRuntimeCar& car) { car.listMaterial = {material}; };
    auto first = MakeOlka("First", olka);  // starts first: created first
    auto second = MakeOlka("Second", olka);
    first.car->reusedSkeletonRuntime = second.car;
    second.car->reusedSkeletonRuntime = first.car;
    if (!firstNamesSecond) first.car->reusedSkeletonRuntime = nullptr;
    t.Frame();

    ASSERT_TRUE(first.car->IsCreated());
    ASSERT_TRUE(second.car->IsCreated());
    ASSERT_EQ(first.car->listTexture.size(), 1u);
    EXPECT_EQ(first.car->skeDataAsset(), second.car->skeDataAsset());
    EXPECT_EQ(material->mainTexture(), first.car->listTexture[0]);
    EXPECT_EQ(first.car->listTexture[0]->width(), 64);  // decoded from the bytes
    EXPECT_EQ(first.car->listTexture[0]->name(), "olka");
    if (firstNamesSecond) {
      // The second took the first's textures instead of decoding its own.
      ASSERT_EQ(second.car->listTexture.size(), 1u);
      EXPECT_EQ(second.car->listTexture[0], first.car->listTexture[0]);
    }
    EXPECT_EQ(first.skeleton->skeleton()->sharedData(), second.skeleton->skeleton()->sharedData());
    EXPECT_NE(first.skeleton->skeleton(), second.skeleton->skeleton());
  }
}

TEST(presentation, BuilderTexturesReachTheDrawItemsOfEverySkeletonSharingTheMaterialUntilUnloaded) {
  testing_support::TestEngine t;
  auto material = std::make_shared<engine::Material>();
  const auto olka = [&material](game::SkeletonCreateRuntimeCar& car) { car.listMaterial = {material}; };
  auto first = MakeOlka("First", olka);
  auto second = MakeOlka("Second", olka);
  second.car->reusedSkeletonRuntime = first.car;
  t.Frame();
  ASSERT_TRUE(second.car->IsCreated());
  ASSERT_EQ(first.car->listTexture.size(), 1u);
  for (const auto* built : {&first, &second}) {
    const auto items = DrawItems(*built->skeleton);
    ASSERT_FALSE(items.empty()) << built->go->name();
    for (const auto& item : items) {
      EXPECT_EQ(item.material, material) << built->go->name();
      EXPECT_EQ(item.texture, first.car->listTexture[0]) << built->go->name();
    }
  }

  // A texture written into the shared material later shows on both; unloading clears it for both.
  auto repainted = std::make_shared<engine::Texture2D>(64, 64);
  material->set_mainTexture(repainted);
  EXPECT_EQ(DrawItems(*second.skeleton).front().texture, repainted);
  first.car->UnloadTex();
  EXPECT_TRUE(DrawItems(*first.skeleton).empty());
  EXPECT_TRUE(DrawItems(*second.skeleton).empty());
}

TEST(presentation, BuilderFromBytesWithoutTextureAssetsNeverCreates) {
  testing_support::TestEngine t;
  auto bus = MakeBus("Bus");
  t.Frames(2);
  EXPECT_FALSE(bus.car->IsCreated());
}

TEST(presentation, ChangeAnimationBeforeCreationDoesNothingAndAfterPlaysOnTrackZero) {
  testing_support::TestEngine t;
  MakePack(2);
  auto bus = MakeBus("Bus", [](game::SkeletonCreateRuntimeCar& car) {
    car.getTexFromLoading = true;
    car.listIDTex = {2};
  });
  t.Frame();
  bus.car->ChangeAnimation("Run", true);
  bus.car->ChangeAnimation(2, true);
  EXPECT_TRUE(bus.car->animationName.empty());
  t.Frames(2);
  ASSERT_TRUE(bus.car->IsCreated());
  EXPECT_EQ(CurrentAnimation(*bus.skeleton), "");  // the early request was not kept

  bus.car->ChangeAnimation(2, true);
  EXPECT_EQ(CurrentAnimation(*bus.skeleton), "Run");
  EXPECT_EQ(bus.car->CurrentAnimationIndex(), 2);
  for (int index : {-1, 5}) {
    bus.car->ChangeAnimation(index, true);
    EXPECT_EQ(CurrentAnimation(*bus.skeleton), "Run") << index;
  }
  t.Frames(10);  // wheels turned
  bus.car->ChangeAnimation("Stop", false, true, true);
  EXPECT_EQ(bus.skeleton->skeleton()->FindBone("wheel_front")->rotation, 0.0f);  // setup pose
  EXPECT_EQ(CurrentAnimation(*bus.skeleton), "Stop");
  EXPECT_EQ(bus.car->animationName, "Stop");
  EXPECT_EQ(bus.car->CurrentSkeletonAnimationIndex(), 4);
}

TEST(presentation, BuilderFlipsMirrorTheSkeletonNotTheObject) {
  struct Case {
    bool flipX, flipY;
    float scaleX, scaleY;
  };
  for (const Case& c : {Case{true, false, -1, 1}, Case{false, true, 1, -1}, Case{false, false, 1, 1}}) {
    testing_support::TestEngine t;
    auto olka = MakeOlka("Olka", [&c](game::SkeletonCreateRuntimeCar& car) {
      car.doFlipX = c.flipX;
      car.doFlipY = c.flipY;
    });
    t.Frame();
    ASSERT_TRUE(olka.car->IsCreated());
    EXPECT_EQ(olka.skeleton->skeleton()->scaleX, c.scaleX);
    EXPECT_EQ(olka.skeleton->skeleton()->scaleY, c.scaleY);
    EXPECT_EQ(olka.go->transform()->localEulerAngles(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(olka.go->transform()->localScale(), (engine::Vector3{1, 1, 1}));
  }
}

TEST(presentation, BuilderSkinIsAppliedWhenKnownAndKeptWithALogLineWhenNot) {
  struct Case {
    std::string skin;
    bool fromPack;
    std::string expected;  // "" for no skin set
  };
  for (const Case& c :
       {Case{"Police", false, "Police"}, Case{"Police", true, "Police"}, Case{"Nope", false, ""}}) {
    SCOPED_TRACE(c.skin + (c.fromPack ? " from the pack" : " from bytes"));
    testing_support::TestEngine t;
    engine::LogCapture log;
    if (c.fromPack) MakePack(1);
    auto olka = MakeOlka("Olka", [&c](game::SkeletonCreateRuntimeCar& car) {
      car.skinName = c.skin;
      car.timeScale = 2.0f;
      if (c.fromPack) {
        car.listTextureAsset.clear();
        car.getTexFromLoading = true;
        car.listIDTex = {1};
      }
    });
    t.Frames(3);
    ASSERT_TRUE(olka.car->IsCreated());
    const engine::Skin* skin = olka.skeleton->skeleton()->skin();
    EXPECT_EQ(skin ? skin->name : std::string(), c.expected);
    EXPECT_EQ(olka.skeleton->timeScale, 2.0f);
    const engine::Slot* hat = olka.skeleton->skeleton()->FindSlot("hat");
    EXPECT_EQ(hat->attachment() != nullptr, c.expected == "Police");
    if (c.expected.empty()) {
      EXPECT_TRUE(log.Contains("no skin \"Nope\"", engine::LogLevel::Warning));
    }
  }
}

TEST(presentation, BuilderLogsAMaterialWithoutATextureAndGoesOn) {
  testing_support::TestEngine t;
  engine::LogCapture log;
  auto spare = std::make_shared<engine::Material>();
  auto olka = MakeOlka("Olka", [&spare](game::SkeletonCreateRuntimeCar& car) {
    car.listMaterial.push_back(spare);  // two materials, one texture
  });
  t.Frame();
  EXPECT_TRUE(olka.car->IsCreated());
  EXPECT_NE(olka.car->listMaterial[0]->mainTexture(), nullptr);
  EXPECT_EQ(olka.car->listMaterial[0]->shader()->name(),
            game::SkeletonCreateRuntimeCar::kStandardSkeletonShader);
  EXPECT_EQ(spare->mainTexture(), nullptr);
  EXPECT_TRUE(log.Contains("[SkeletonCreateRuntimeCar] Olka - Message: material 1 has no texture",
                           engine::LogLevel::Error));

  engine::Destroy(olka.go);
  t.Frame();
  EXPECT_EQ(spare->mainTexture(), nullptr);  // unloaded at its end
}

TEST(presentation, RuntimeSkeletonSceneBuildsEverySampleWithoutErrors) {
  testing_support::TempFolder data;
  engine::LogCapture log;
  engine::Engine engine({PIMBLE_CONTENT_DIR, data.path(), 1});
  ASSERT_TRUE(engine::SceneBuilder::LoadSceneFile(runtime_test::Data("runtime_skeleton_scene.json")));
  std::vector<std::string> created;
  for (const char* name : {"Olka", "OlkaTwin", "Bus", "Tree"}) {
    auto* car = engine.world().Find(name)->GetComponent<game::SkeletonCreateRuntimeCar>();
    car->OnFinish.Subscribe([&created, name] { created.emplace_back(name); });
  }
  engine.StepFrames(5);

  EXPECT_EQ(created, (std::vector<std::string>{"Olka", "OlkaTwin", "Bus", "Tree"}));
  auto* bus = engine.world().Find("Bus")->GetComponent<game::SkeletonCreateRuntimeCar>();
  EXPECT_EQ(bus->listMaterial[0]->mainTexture(), game::LoadingTexture::Instance()->GetTex(1));
  bus->ChangeAnimation("Run", true);
  auto* olka = engine.world().Find("Olka")->GetComponent<game::SkeletonCreateRuntimeCar>();
  auto* twin = engine.world().Find("OlkaTwin")->GetComponent<game::SkeletonCreateRuntimeCar>();
  EXPECT_EQ(olka->skeDataAsset(), twin->skeDataAsset());
  EXPECT_EQ(twin->SkeAnimation()->skeleton()->skin()->name, "Police");
  EXPECT_EQ(CurrentAnimation(*olka->SkeAnimation()), "Olka_Stand");
  engine.StepFrames(30);
  EXPECT_NE(bus->SkeAnimation()->skeleton()->FindBone("wheel_front")->rotation, 0.0f);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}
