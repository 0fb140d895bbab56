#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/texture_2d.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_draw_item.h"
#include "game/presentation/loading_texture.h"
#include "game/presentation/skeleton_create_runtime.h"
#include "tests/game/presentation/runtime_skeleton_test_support.h"

namespace {

using runtime_test::Asset;
using runtime_test::AtlasOf;
using runtime_test::Inactive;

struct Old {
  engine::SkeletonAnimation* skeleton = nullptr;
  game::SkeletonCreateRuntime* builder = nullptr;
};

Old MakeOldOlka(const std::function<void(game::SkeletonCreateRuntime&)>& configure) {
  auto* go = Inactive("Olka");
  Old o;
  o.skeleton = go->AddComponent<engine::SkeletonAnimation>();
  o.builder = go->AddComponent<game::SkeletonCreateRuntime>();
  o.builder->m_JsonFile = Asset("skeletons/runtime/Olka.json");
  o.builder->m_Atlas = {AtlasOf("skeletons/runtime/Olka_atlas.json")};
  o.builder->m_listTextureAsset = {Asset("images/runtime/olka.png")};
  o.builder->m_ListAnimationName = {"Olka_Stand", "Olka_Walk", "Olka_Happy"};
  configure(*o.builder);
  go->SetActive(true);
  return o;
}

std::string Current(engine::SkeletonAnimation& skeleton) {
  const auto entry = skeleton.state()->GetCurrent(0);
  return entry ? entry->animationName() : std::string();
}

}  // namespace

TEST(presentation, OlderBuilderWorksOnCopiesOfItsMaterials) {
  testing_support::TestEngine t;
  auto shared = std::make_shared<engine::Material>();
  shared->set_name("Olka");
  auto old = MakeOldOlka([&shared](game::SkeletonCreateRuntime& b) {
    b.m_listMaterial = {shared};
    b.m_OrderInLayer = 5;
    b.m_AnimationName = "Olka_Walk";
    b.m_isLoop = true;
    b.m_fScale = 0.0f;
  });
  t.Frame();
  ASSERT_TRUE(old.builder->IsCreated());
  EXPECT_EQ(shared->mainTexture(), nullptr);
  ASSERT_EQ(old.builder->MaterialCopies().size(), 1u);
  const auto& copy = old.builder->MaterialCopies()[0];
  EXPECT_EQ(copy->name(), "Olka");
  ASSERT_NE(copy->mainTexture(), nullptr);
  EXPECT_EQ(copy->mainTexture()->name(), "olka");
  EXPECT_EQ(old.builder->m_fScale, 1.0f);
  EXPECT_EQ(old.skeleton->renderer().sortingOrder, 5);
  EXPECT_EQ(Current(*old.skeleton), "Olka_Walk");
  EXPECT_TRUE(old.skeleton->state()->GetCurrent(0)->loop);
}

TEST(presentation, OlderBuilderDrawsThroughItsCopiesUntilItUnloadsThem) {
  testing_support::TestEngine t;
  auto shared = std::make_shared<engine::Material>();
  auto old = MakeOldOlka([&shared](game::SkeletonCreateRuntime& b) { b.m_listMaterial = {shared}; });
  t.Frame();
  ASSERT_EQ(old.builder->MaterialCopies().size(), 1u);
  const auto copy = old.builder->MaterialCopies()[0];
  std::vector<engine::SkeletonDrawItem> items;
  old.skeleton->CollectDrawItems(items);
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items[0].material, copy);
  EXPECT_EQ(items[0].texture, copy->mainTexture());

  old.builder->UnloadTex();
  items.clear();
  old.skeleton->CollectDrawItems(items);
  EXPECT_TRUE(items.empty());
}

TEST(presentation, OlderBuilderChangesAnimationsByNumberAndByName) {
  testing_support::TestEngine t;
  auto old = MakeOldOlka(
      [](game::SkeletonCreateRuntime& b) { b.m_listMaterial = {std::make_shared<engine::Material>()}; });
  t.Frame();
  engine::LogCapture log;
  for (int number : {-1, 3}) {
    old.builder->ChangeAnimation(number, true, true, false, false);
    EXPECT_TRUE(log.Contains("Wrong value", engine::LogLevel::Warning)) << number;
  }
  EXPECT_EQ(Current(*old.skeleton), "");
  old.builder->ChangeAnimation(2, true, false, false, false);
  EXPECT_EQ(Current(*old.skeleton), "Olka_Happy");
  EXPECT_EQ(old.builder->Chose_Animation(), 2);
  EXPECT_EQ(old.builder->CurrentAnimation(), 2);
  EXPECT_TRUE(old.builder->CompareAnimationName("Olka_Happy", 2));
  t.Frames(20);
  const auto before = old.skeleton->state()->GetCurrent(0);
  old.builder->ChangeAnimation("Olka_Happy", false);  // the same name starts again
  EXPECT_NE(old.skeleton->state()->GetCurrent(0), before);
  EXPECT_EQ(old.skeleton->state()->GetCurrent(0)->trackTime(), 0.0f);
}

TEST(presentation, OlderBuilderWaitsForThePackOrForManualCreation) {
  testing_support::TestEngine t;
  game::LoadingTexture* pack = runtime_test::MakePack(3);
  auto fromPack = MakeOldOlka([](game::SkeletonCreateRuntime& b) {
    b.m_listTextureAsset.clear();
    b.m_listMaterial = {std::make_shared<engine::Material>(), std::make_shared<engine::Material>()};
    b.m_GetTexFromLoading = true;
    b.m_ListIDTex = {3, 1};
  });
  auto manual = MakeOldOlka([](game::SkeletonCreateRuntime& b) {
    b.m_listMaterial = {std::make_shared<engine::Material>()};
    b.m_isManualCreate = true;
  });
  t.Frames(2);
  EXPECT_FALSE(fromPack.builder->IsCreated());
  t.Frame();  // step 3
  ASSERT_TRUE(fromPack.builder->IsCreated());
  EXPECT_EQ(fromPack.builder->MaterialCopies()[0]->mainTexture(), pack->GetTex(1));
  EXPECT_EQ(fromPack.builder->MaterialCopies()[1]->mainTexture(), pack->GetTex(3));

  t.Frames(3);
  EXPECT_FALSE(manual.builder->IsCreated());
  manual.builder->ManualCreate({});
  EXPECT_TRUE(manual.builder->IsCreated());
  EXPECT_NE(manual.builder->MaterialCopies()[0]->mainTexture(), nullptr);
}
