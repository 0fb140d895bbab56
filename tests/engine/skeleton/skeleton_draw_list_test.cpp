#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/render/texture_2d.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/skeleton/skeleton_fixture.h"

namespace {

const std::vector<engine::DrawEntry>& DrawList() { return engine::RenderSystem::Current()->drawList(); }

std::vector<int> OrdersOf(const engine::GameObject* object) {
  std::vector<int> orders;
  for (const engine::DrawEntry& e : DrawList()) {
    if (e.object.get() == object) orders.push_back(e.sortingOrder);
  }
  return orders;
}

}  // namespace

// Every quad of a skeleton is an entry of the frame's draw list, sorted by
// the skeleton's renderer settings and kept in slot order within it.
TEST_F(skeleton, QuadsEnterTheFrameDrawListByTheirRendererOrder) {
  engine::SkeletonAnimation* front = skeleton_test::MakeSkeleton("front");
  engine::SkeletonAnimation* back = skeleton_test::MakeSkeleton("back");
  front->renderer().sortingOrder = 7;
  back->renderer().sortingOrder = 3;
  Frame();

  ASSERT_EQ(DrawList().size(), 4u);  // two slots each
  EXPECT_EQ(DrawList()[0].object.get(), back->gameObject());
  EXPECT_EQ(DrawList()[1].object.get(), back->gameObject());
  EXPECT_EQ(DrawList()[2].object.get(), front->gameObject());
  EXPECT_FLOAT_EQ(DrawList()[1].color.a, 0.5f);  // the half-transparent splash slot comes second
  EXPECT_EQ(OrdersOf(front->gameObject()), (std::vector<int>{7, 7}));

  // A skeleton switched off, or one whose renderer is off, draws nothing.
  back->set_enabled(false);
  front->renderer().enabled = false;
  Frame();
  EXPECT_TRUE(DrawList().empty());
}

// A texture written into the page material after load is what the draw
// list shows.
TEST_F(skeleton, PageTexturesReachTheDrawList) {
  std::string error;
  auto atlas = engine::Atlas::Parse(
      R"({"pages": [{"name": "page", "texture": "images/page.png", "regions": [
            {"name": "images/body.png", "width": 20, "height": 10},
            {"name": "images/splash.png", "width": 2, "height": 2}]}]})",
      "test.atlas", error);
  ASSERT_TRUE(atlas) << error;
  auto asset =
      engine::SkeletonDataAsset::FromText(skeleton_test::kSkeletonJson, "tester.json", 1.0f, {atlas});
  auto material = std::make_shared<engine::Material>();
  asset->materials = {material};
  skeleton_test::MakeSkeleton("paged", asset);
  Frame();
  EXPECT_TRUE(DrawList().empty());  // no texture yet

  auto texture = std::make_shared<engine::Texture2D>(4, 4);
  material->set_mainTexture(texture);
  Frame();
  ASSERT_EQ(DrawList().size(), 2u);
  EXPECT_EQ(DrawList()[0].texture.get(), texture.get());
  EXPECT_EQ(DrawList()[1].texture.get(), texture.get());
}

// A UI skeleton sorts with its canvas, over the world when the canvas is
// an overlay.
TEST_F(skeleton, GraphicQuadsSortWithTheirCanvas) {
  auto* canvas = engine::GameObject::Create("canvas")->AddComponent<engine::Canvas>();
  canvas->set_sortingOrder(12);
  auto* go = engine::GameObject::Create("graphic", canvas->transform());
  go->UseTransform<engine::RectTransform>();
  auto* g = go->AddComponent<engine::SkeletonGraphic>();
  g->renderer().sortingOrder = -4;  // the canvas decides, not the renderer
  g->SetSkeletonDataAsset(skeleton_test::MakeAsset());
  g->Initialize();
  engine::SkeletonAnimation* world = skeleton_test::MakeSkeleton("world");
  world->renderer().sortingOrder = 50;
  Frame();

  EXPECT_EQ(OrdersOf(go), (std::vector<int>{12, 12}));
  ASSERT_EQ(DrawList().size(), 4u);
  EXPECT_EQ(DrawList().back().object.get(), go);  // overlay: after the world skeleton
  EXPECT_TRUE(DrawList().back().overlay);
}

// The renderer's layer, set by name as game code sets it, sorts the quads
// from the next frame on; an unknown name draws in the first layer.
TEST_F(skeleton, RendererLayerSetByNameSortsTheQuads) {
  engine::SkeletonAnimation* first = skeleton_test::MakeSkeleton("first");
  engine::SkeletonAnimation* second = skeleton_test::MakeSkeleton("second");
  first->renderer().sortingLayerName = "UI";
  Frame();
  ASSERT_EQ(DrawList().size(), 4u);
  EXPECT_EQ(DrawList()[0].object.get(), second->gameObject());
  EXPECT_EQ(DrawList()[3].object.get(), first->gameObject());
  EXPECT_EQ(DrawList()[3].sortingLayerIndex, 1);

  first->renderer().sortingLayerName = "NoSuchLayer";
  Frame();
  EXPECT_EQ(first->renderer().sortingLayerName, "NoSuchLayer");
  EXPECT_EQ(DrawList()[0].object.get(), first->gameObject());
  EXPECT_EQ(DrawList()[0].sortingLayerIndex, 0);
}
