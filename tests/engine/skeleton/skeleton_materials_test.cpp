/*
 * Follows a texture from an atlas page's material to the quads a skeleton draws. An asset lists
 * one material per atlas page, and CollectDrawItems reads the texture from the material each time
 * it is called, so the tests change materials after the skeletons are built and collect again.
 * Further tests cover the numbering of materials over several atlases, the materials made when a
 * skeleton is loaded from files, and the pixel scale SkeletonGraphic takes from its canvas.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/texture_2d.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton_draw_item.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/storage/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/skeleton/skeleton_fixture.h"

namespace {

using skeleton_test::kSkeletonJson;

// Page "first" cuts the body, page "second" the splash: two pages of one
// atlas, so the skeleton's two quads draw through two materials.
constexpr const char* kTwoPages = R"({"pages": [
  {"name": "first", "texture": "images/first.png", "regions": [{"name": "images/body.png", "width": 20, "height": 10}]},
  {"name": "second", "texture": "images/second.png", "regions": [{"name": "images/splash.png", "width": 2, "height": 2}]}]})";

std::shared_ptr<const engine::Atlas> ParseAtlas(const char* text) {
  std::string error;
  auto atlas = engine::Atlas::Parse(text, "test.atlas", error);
  // EXPECT is used because gtest's ASSERT macros return without a value and so cannot stand in a
  // function that returns one. A failed parse is reported here and null goes on to the caller.
  EXPECT_TRUE(atlas) << error;
  return atlas;
}

// Keeps handles to both page materials beside the asset, so a test can write a texture after the
// skeleton has been built from it.
struct PagedAsset {
  std::shared_ptr<engine::SkeletonDataAsset> asset;
  std::shared_ptr<engine::Material> first = std::make_shared<engine::Material>();
  std::shared_ptr<engine::Material> second = std::make_shared<engine::Material>();
};

/// The tester skeleton over the two-page atlas, with untextured page materials.
PagedAsset MakePagedAsset() {
  PagedAsset p;
  p.asset = engine::SkeletonDataAsset::FromText(kSkeletonJson, "tester.json", 1.0f, {ParseAtlas(kTwoPages)});
  // The order must follow the pages: index 0 serves "first" (the body) and index 1 serves "second"
  // (the splash). Swapping them would swap the pictures.
  p.asset->materials = {p.first, p.second};
  return p;
}

// Collects into a fresh vector, so a count in a test covers this one call and nothing from an
// earlier one.
std::vector<engine::SkeletonDrawItem> Items(const engine::SkeletonComponent& c) {
  std::vector<engine::SkeletonDrawItem> items;
  c.CollectDrawItems(items);
  return items;
}

}  // namespace

// Walks one skeleton through every state of its page materials without rebuilding it. A page whose
// material has no texture gives no item, so the number of items tells which pages are showing.
TEST_F(skeleton, PagesDrawWithWhateverTextureTheirMaterialHoldsWhenCollected) {
  PagedAsset p = MakePagedAsset();
  engine::SkeletonAnimation* sa = skeleton_test::MakeSkeleton("paged", p.asset);
  EXPECT_TRUE(Items(*sa).empty());  // built before any texture was written: nothing to show yet

  auto bodyTexture = std::make_shared<engine::Texture2D>(4, 4);
  p.first->set_mainTexture(bodyTexture);
  auto items = Items(*sa);
  // Only the body's page has a texture so far; the splash is still left out. The ASSERT guards the
  // indexing below.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].texture, bodyTexture);
  EXPECT_EQ(items[0].material, p.first);
  EXPECT_EQ(items[0].texturePath, "images/first.png");

  auto splashTexture = std::make_shared<engine::Texture2D>(2, 2);
  p.second->set_mainTexture(splashTexture);
  items = Items(*sa);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].texture, splashTexture);

  // A replaced texture is seen at once; a cleared or destroyed one hides its page.
  auto otherBody = std::make_shared<engine::Texture2D>(4, 4);
  p.first->set_mainTexture(otherBody);
  EXPECT_EQ(Items(*sa)[0].texture, otherBody);
  p.first->set_mainTexture(nullptr);
  items = Items(*sa);
  ASSERT_EQ(items.size(), 1u);
  // With the body hidden, the splash moves up to index 0, so an item's index is its place among
  // the shown quads, not its page number.
  EXPECT_EQ(items[0].material, p.second);
  // The material and this test still hold the texture's shared_ptr, so the page must vanish
  // because the texture was destroyed and not because the pointer became null. The frame after it
  // gives the destruction time to take effect.
  engine::Destroy(splashTexture);
  Frame(skeleton_test::kStep);
  EXPECT_TRUE(Items(*sa).empty());
}

// Two world skeletons and one UI graphic share a single asset. All three run a frame while the
// materials are still empty, so a component that had remembered the missing texture from that
// frame would fail below.
TEST_F(skeleton, SkeletonsSharingDataAndMaterialsAllSeeATextureWrittenLater) {
  PagedAsset p = MakePagedAsset();
  engine::SkeletonAnimation* one = skeleton_test::MakeSkeleton("one", p.asset);
  engine::SkeletonAnimation* two = skeleton_test::MakeSkeleton("two", p.asset);
  auto* ui = engine::GameObject::Create("ui")->AddComponent<engine::SkeletonGraphic>();
  ui->SetSkeletonDataAsset(p.asset);
  ui->Initialize();
  Frame(skeleton_test::kStep);

  auto texture = std::make_shared<engine::Texture2D>(4, 4);
  p.first->set_mainTexture(texture);
  p.second->set_mainTexture(texture);
  // The casts give the list one element type, since a braced list of two different pointer types
  // cannot be deduced in a range-for.
  for (const engine::SkeletonComponent* c :
       {static_cast<engine::SkeletonComponent*>(one), static_cast<engine::SkeletonComponent*>(two),
        static_cast<engine::SkeletonComponent*>(ui)}) {
    const auto items = Items(*c);
    ASSERT_EQ(items.size(), 2u) << c->gameObject()->name();
    EXPECT_EQ(items[0].texture, texture) << c->gameObject()->name();
    EXPECT_EQ(items[1].texture, texture) << c->gameObject()->name();
  }
}

// Materials are numbered across the atlases as one run of pages: the body atlas has one page,
// material 0, so the splash atlas's page is material 1. An item without a material still carries
// an image path to draw by.
TEST_F(skeleton, MaterialsAreListedOverTheAtlasesInOrderAndImagesOfTheirOwnGoByPath) {
  // The splash's region is on the only page of the second atlas: material 1.
  auto bodyAtlas = ParseAtlas(R"({"pages": [{"name": "b", "texture": "images/b.png",
      "regions": [{"name": "images/body.png"}]}]})");
  auto splashAtlas = ParseAtlas(R"({"pages": [{"name": "s", "texture": "images/s.png",
      "regions": [{"name": "images/splash.png"}]}]})");
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<const engine::Atlas>> atlases;
    bool splashMaterialListed;  // the splash's page has a material (which has a texture)
    const char* splashPath;
  };
  // The last two rows both leave the splash without a material but differ in its path: a region
  // found in an atlas gives the page's image, while one found in no atlas gives the attachment's
  // own.
  const Case cases[] = {
      {"two atlases", {bodyAtlas, splashAtlas}, true, "images/s.png"},
      {"second material not listed", {bodyAtlas, splashAtlas}, false, "images/s.png"},
      {"splash is an image of its own", {bodyAtlas}, false, "images/splash.png"},
  };
  for (const Case& c : cases) {
    auto asset = engine::SkeletonDataAsset::FromText(kSkeletonJson, "tester.json", 1.0f, c.atlases);
    auto bodyMaterial = std::make_shared<engine::Material>();
    bodyMaterial->set_mainTexture(std::make_shared<engine::Texture2D>(4, 4));
    auto splashMaterial = std::make_shared<engine::Material>();
    splashMaterial->set_mainTexture(std::make_shared<engine::Texture2D>(2, 2));
    asset->materials = {bodyMaterial};
    if (c.splashMaterialListed) asset->materials.push_back(splashMaterial);
    const auto items = Items(*skeleton_test::MakeSkeleton(c.name, asset));
    // Two items come out even when the splash has no material. That differs from a listed material
    // with an empty texture, which hides its page.
    ASSERT_EQ(items.size(), 2u) << c.name;
    EXPECT_EQ(items[0].material, bodyMaterial) << c.name;
    EXPECT_EQ(items[1].material, c.splashMaterialListed ? splashMaterial : nullptr) << c.name;
    EXPECT_EQ(items[1].texture, c.splashMaterialListed ? splashMaterial->mainTexture() : nullptr) << c.name;
    EXPECT_EQ(items[1].texturePath, c.splashPath) << c.name;
  }
}

// Loads skeleton, atlas and images from disk. The atlas name is found beside the skeleton file in
// "skeletons", while the page's image path starts at the content folder.
TEST_F(skeleton, SkeletonFilesGiveEachAtlasPageAMaterialHoldingItsImage) {
  std::filesystem::create_directories(content() / "skeletons");
  std::filesystem::create_directories(content() / "images");
  // A real picture is copied under the page's name, so the loader has something it can decode.
  std::filesystem::copy_file(std::filesystem::path(PIMBLE_CONTENT_DIR) / "images" / "runtime" / "tree.png",
                             content() / "images" / "first.png");
  std::ofstream(content() / "skeletons" / "paged.atlas.json") << kTwoPages;  // "images/second.png" is absent
  std::string text = kSkeletonJson;
  // The replaced text, from the opening quote of "name" to the closing brace, is 17 characters;
  // the new text puts the brace back after the atlas list. If the spacing in kSkeletonJson
  // changes, the search no longer finds it.
  text.replace(text.find(R"("name": "tester"})"), 17,
               R"("name": "tester", "atlases": ["paged.atlas.json"]})");
  std::ofstream(content() / "skeletons" / "paged.json") << text;

  engine::LogCapture capture;
  auto asset = engine().resources().Load<engine::SkeletonDataAsset>("skeletons/paged.json");
  ASSERT_TRUE(asset);
  // One missing image is a warning and not an error: the asset still loads, and its second
  // material stays in the list with no texture, which keeps the page numbering intact.
  EXPECT_TRUE(capture.Contains("images/second.png", engine::LogLevel::Warning));
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
  ASSERT_EQ(asset->materials.size(), 2u);
  EXPECT_EQ(asset->materials[0]->name(), "first");
  // Loading the same path again must give the same texture object, so the material shares it with
  // other users of that image.
  EXPECT_EQ(asset->materials[0]->mainTexture(),
            engine().resources().Load<engine::Texture2D>("images/first.png"));
  EXPECT_EQ(asset->materials[1]->mainTexture(), nullptr);

  const auto items = Items(*skeleton_test::MakeSkeleton("paged", asset));
  ASSERT_EQ(items.size(), 1u);  // the page without its image draws nothing
  EXPECT_EQ(items[0].texture, asset->materials[0]->mainTexture());
}

// The rows show the order of choice: an enabled canvas above the graphic decides, and without one,
// or with a disabled one, the graphic's own 50 is used.
TEST_F(skeleton, GraphicTakesItsPixelsPerUnitFromItsCanvasElseItsOwn) {
  struct Case {
    const char* name;
    bool underCanvas;
    bool canvasEnabled;
    float canvasValue;  // 0: the canvas's default
    float expected;
  };
  const Case cases[] = {
      {"no canvas: its own value", false, false, 0.0f, 50.0f},
      {"canvas default", true, true, 0.0f, 100.0f},
      {"canvas value", true, true, 200.0f, 200.0f},
      {"disabled canvas: its own value", true, false, 200.0f, 50.0f},
  };
  for (const Case& c : cases) {
    engine::Transform* parent = nullptr;
    if (c.underCanvas) {
      auto* canvas =
          engine::GameObject::Create(std::string("canvas ") + c.name)->AddComponent<engine::Canvas>();
      // A value of 0 in the row leaves the canvas untouched, so its default of 100 is what gets
      // tested.
      if (c.canvasValue > 0.0f) canvas->set_referencePixelsPerUnit(c.canvasValue);
      canvas->set_enabled(c.canvasEnabled);
      parent = canvas->transform();
    }
    auto* go = engine::GameObject::Create(c.name, parent);
    go->UseTransform<engine::RectTransform>();
    auto* g = go->AddComponent<engine::SkeletonGraphic>();
    // Differs from every canvas value in the table, so a result of 50 can only come from the
    // graphic itself.
    g->referencePixelsPerUnit = 50.0f;
    g->SetSkeletonDataAsset(skeleton_test::MakeAsset());
    g->Initialize();
    EXPECT_FLOAT_EQ(g->pixelsPerUnit(), c.expected) << c.name;
    const auto items = Items(*g);
    ASSERT_FALSE(items.empty()) << c.name;
    // Checks that the scale reaches the quad and not just the getter. The body is 20 units wide,
    // so the canvas at 200 gives 20 x 200 = 4000 pixels; the tolerance is wider than elsewhere
    // because floats are coarser at that size.
    EXPECT_NEAR(items[0].corners[1].x - items[0].corners[0].x, 20.0f * c.expected, 1e-2f)
        << c.name;  // 20 units wide
  }
}
