/*
 * Checks how an image component turns PNG bytes, or just a listed size, into a texture and a
 * sprite and shows them on the renderer beside it. MakeImage pairs the component with a renderer;
 * a test then fills in the remaining fields and runs a frame, in which the component does its
 * first work, or calls SetTextAsset to decode on demand. Results are read both from the component
 * and from its renderer, since the two have to agree. The final test covers a second component
 * that feeds the first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/storage/asset_bundle.h"
#include "engine/storage/text_asset.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "game/presentation/image_asset_car.h"
#include "game/presentation/set_sprite_obj.h"
#include "tests/support/engine_fixture.h"

namespace {

using Type = game::ImageAssetCar::Type;

/// The 6 x 3 PNG of the single-asset test bundle.
std::shared_ptr<engine::TextAsset> Png6x3() {
  auto bundle =
      engine::AssetBundle::LoadFromFile(std::filesystem::path(PIMBLE_CONTENT_DIR) / ".." / "tests" / "game" /
                                        "presentation" / "data" / "bundles" / "case" / "one");
  // A fatal ASSERT cannot be used in a function that returns a value, so the failure is recorded
  // here and the null check below keeps a failed load from crashing.
  EXPECT_NE(bundle, nullptr);
  return bundle ? bundle->LoadAsset<engine::TextAsset>("Part.png") : nullptr;
}

/// A valid PNG header claiming 9000 x 2 pixels, over the decoder's limit.
std::shared_ptr<engine::TextAsset> OversizedPng() {
  static const unsigned char bytes[] = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
      0x00, 0x23, 0x28, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x35, 0xb7, 0x77, 0xeb, 0x00,
      0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0x80, 0x01, 0x00, 0x00, 0x0a, 0x00,
      0x01, 0x7f, 0x80, 0x74, 0x5e, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  // The data contains zero bytes, so the length is passed along; a string made from the pointer
  // alone would end at the first of them.
  return std::make_shared<engine::TextAsset>("big.png",
                                             std::string(reinterpret_cast<const char*>(bytes), sizeof bytes));
}

// The renderer is added first, so it is already on the object when the image component arrives.
// Type and other fields are set after AddComponent, which works because the component does not act
// on them until the next frame.
template <typename Shown>
game::ImageAssetCar* MakeImage(const std::string& name, Type type) {
  auto* go = engine::GameObject::Create(name);
  go->AddComponent<Shown>();
  auto* image = go->AddComponent<game::ImageAssetCar>();
  image->m_TypeObject = type;
  return image;
}

}  // namespace

TEST(presentation, ImageAssetCarSpriteTakesTheDecodedSizeAndIsHandedToTheReusedInstance) {
  testing_support::TestEngine t;
  // With type NONE this instance makes nothing itself, so a sprite found on it later must have
  // been handed over.
  auto* shared = MakeImage<engine::SpriteRenderer>("Shared", Type::NONE);
  auto* image = MakeImage<engine::SpriteRenderer>("Part", Type::SPRITE);
  image->m_mainBinary = Png6x3();
  // Differs from the 6 x 3 image on purpose, so that the overwritten size can be seen below.
  image->m_SizeTexture = {2.0f, 2.0f};
  image->m_Pivot = {0.0f, 1.0f};
  image->m_PixelPerUnit = 3.0f;
  image->ReusedAssetLoad = shared;
  t.Frame();
  // An instance that reuses another's sprite decodes only when asked.
  EXPECT_EQ(image->m_texture, nullptr);
  image->SetTextAsset();

  ASSERT_NE(image->m_texture, nullptr);
  EXPECT_EQ(image->m_texture->width(), 6);
  EXPECT_EQ(image->m_texture->height(), 3);
  // For SPRITE the decoded size replaces the listed one; IMAGE, tested further down, keeps the
  // listed size.
  EXPECT_EQ(image->m_SizeTexture, (engine::Vector2{6.0f, 3.0f}));
  ASSERT_NE(image->m_sprite, nullptr);
  EXPECT_EQ(image->m_sprite->rect(), (engine::Rect{0.0f, 0.0f, 6.0f, 3.0f}));
  EXPECT_EQ(image->m_sprite->pivot(), (engine::Vector2{0.0f, 1.0f}));
  EXPECT_EQ(image->m_sprite->pixelsPerUnit(), 3.0f);
  EXPECT_EQ(image->m_sprite->meshType(), engine::SpriteMeshType::FullRect);
  EXPECT_EQ(image->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite(), image->m_sprite);
  // The hand-over runs from the instance that decodes to the one named in ReusedAssetLoad, the
  // reverse of the reuse at start.
  EXPECT_EQ(shared->m_sprite, image->m_sprite);
}

TEST(presentation, ImageAssetCarReusesASpriteOnlyWhenTheOtherHasMadeOne) {
  testing_support::TestEngine t;
  auto* maker = MakeImage<engine::SpriteRenderer>("Maker", Type::SPRITE);
  maker->m_mainBinary = Png6x3();
  // The maker needs its frame first: a reuser takes the sprite that exists when it starts.
  t.Frame();
  auto* reuser = MakeImage<engine::SpriteRenderer>("Reuser", Type::SPRITE);
  reuser->ReusedAssetLoad = maker;
  auto* early = MakeImage<engine::SpriteRenderer>("Early", Type::SPRITE);
  auto* none = MakeImage<engine::SpriteRenderer>("None", Type::NONE);
  // This source never makes a sprite, since its type is NONE.
  early->ReusedAssetLoad = none;
  t.Frame();

  EXPECT_EQ(reuser->m_sprite, maker->m_sprite);
  EXPECT_EQ(reuser->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite(), maker->m_sprite);
  EXPECT_EQ(reuser->m_texture, nullptr);  // nothing decoded of its own
  // There is no fallback: without ReusedAssetLoad a SPRITE image lacking bytes would make a blank
  // sprite from its listed size, but here it stays empty.
  EXPECT_EQ(early->m_sprite, nullptr);
  EXPECT_EQ(early->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite(), nullptr);
}

TEST(presentation, ImageAssetCarShowsOnImageRawImageAndSharedMaterial) {
  testing_support::TestEngine t;
  auto* ui = MakeImage<engine::Image>("Image", Type::IMAGE);
  ui->m_mainBinary = Png6x3();
  ui->m_SizeTexture = {4.0f, 2.0f};
  auto* raw = MakeImage<engine::RawImage>("Raw", Type::RAW_IMAGE);
  raw->m_mainBinary = Png6x3();
  auto material = std::make_shared<engine::Material>();
  auto* quad = MakeImage<engine::MeshRenderer>("Quad", Type::TEXTURE);
  // The material has to be in place before the frame, because the component puts its texture on
  // the one it finds there.
  quad->gameObject()->GetComponent<engine::MeshRenderer>()->set_sharedMaterial(material);
  quad->m_mainBinary = Png6x3();
  t.Frame();

  // The listed size cuts the UI sprite, even from a larger image.
  ASSERT_NE(ui->m_sprite, nullptr);
  EXPECT_EQ(ui->m_sprite->rect(), (engine::Rect{0.0f, 0.0f, 4.0f, 2.0f}));
  EXPECT_EQ(ui->m_SizeTexture, (engine::Vector2{4.0f, 2.0f}));
  EXPECT_EQ(ui->gameObject()->GetComponent<engine::Image>()->sprite(), ui->m_sprite);
  // A RawImage shows the texture directly, without a sprite in between.
  EXPECT_EQ(raw->gameObject()->GetComponent<engine::RawImage>()->texture(), raw->m_texture);
  EXPECT_EQ(raw->m_texture->width(), 6);
  // The texture lands on the shared material itself and not on a private copy, so other renderers
  // using that material would show it too.
  EXPECT_EQ(material->mainTexture(), quad->m_texture);
}

TEST(presentation, ImageAssetCarTexturesAreAtLeastOnePixelAndOversizedImagesAreRefused) {
  struct Case {
    const char* label;
    engine::Vector2 size;
    bool oversized;
    int width, height;
  };
  // NaN compares false with every number, so it can slip through a clamp made of plain comparisons
  // and needs its own row.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Without bytes the texture takes the listed size, each side being limited to 1 to 8192 on its
  // own: {NaN, 3} gives 1 x 3 and {1e30, 2} gives 8192 x 2. The limit has to come before the
  // conversion to int, which is undefined for a float as large as 1e30.
  const Case cases[] = {
      {"zero", {0.0f, 0.0f}, false, 1, 1},           {"negative", {-5.0f, -1e30f}, false, 1, 1},
      {"not a number", {nan, 3.0f}, false, 1, 3},    {"huge", {1e30f, 2.0f}, false, 8192, 2},
      {"oversized image", {5.0f, 4.0f}, true, 5, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A new engine for each row keeps objects of earlier rows out of the frame.
    testing_support::TestEngine t;
    auto* image = MakeImage<engine::SpriteRenderer>("Part", Type::SPRITE);
    image->m_SizeTexture = c.size;
    // The bytes are refused and the listed 5 x 4 is used, as if there had been no image.
    if (c.oversized) image->m_mainBinary = OversizedPng();
    t.Frame();
    ASSERT_NE(image->m_texture, nullptr);
    EXPECT_EQ(image->m_texture->width(), c.width);
    EXPECT_EQ(image->m_texture->height(), c.height);
    // The sprite covers what the texture really is.
    ASSERT_NE(image->m_sprite, nullptr);
    EXPECT_EQ(image->m_sprite->rect(),
              (engine::Rect{0.0f, 0.0f, static_cast<float>(c.width), static_cast<float>(c.height)}));
  }
}

TEST(presentation, ImageAssetCarReleasesWhatItReplacesButNotTexturesItWasGiven) {
  testing_support::TestEngine t;
  auto given = std::make_shared<engine::Texture2D>(2, 2);
  auto* image = MakeImage<engine::SpriteRenderer>("Part", Type::SPRITE);
  // Assigned from outside, so the component did not create this texture and must not destroy it.
  image->m_texture = given;
  image->m_mainBinary = Png6x3();
  t.Frame();
  EXPECT_FALSE(given->destroyed());

  // The texture is held so that destroyed() can still be asked and its address cannot be given to
  // the new one. The sprite is only watched: it expires once neither the component nor the
  // renderer holds it.
  std::shared_ptr<engine::Texture2D> first = image->m_texture;
  std::weak_ptr<engine::Sprite> firstSprite = image->m_sprite;
  image->SetTextAsset();
  EXPECT_NE(image->m_texture, first);
  EXPECT_TRUE(first->destroyed());
  EXPECT_TRUE(firstSprite.expired());
  EXPECT_FALSE(image->m_texture->destroyed());
  // The renderer must have moved to the new sprite, as the old one is gone.
  EXPECT_EQ(image->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite(), image->m_sprite);
}

TEST(presentation, ImageAssetCarUnknownTypeLogsAndStillMakesTheTexture) {
  testing_support::TestEngine t;
  // The cast produces a type value that the component has no case for.
  auto* image = MakeImage<engine::SpriteRenderer>("Part", static_cast<Type>(7));
  image->m_mainBinary = Png6x3();
  // Capture begins before the frame, because that is when the error is logged.
  engine::LogCapture log;
  t.Frame();
  EXPECT_TRUE(log.Contains("Error because something !!!", engine::LogLevel::Error));
  ASSERT_NE(image->m_texture, nullptr);
  EXPECT_EQ(image->m_texture->width(), 6);
  // Decoding does not depend on the type being known; only the step that makes and shows a sprite
  // is missing.
  EXPECT_EQ(image->m_sprite, nullptr);

  // NONE does nothing at all.
  auto* idle = MakeImage<engine::SpriteRenderer>("Idle", Type::NONE);
  idle->m_mainBinary = Png6x3();
  t.Frame();
  EXPECT_EQ(idle->m_texture, nullptr);
}

TEST(presentation, SetSpriteObjDecodesItsAssetIntoTheImageAtStart) {
  testing_support::TestEngine t;
  auto* go = engine::GameObject::Create("Album");
  go->AddComponent<engine::SpriteRenderer>();
  auto* image = go->AddComponent<game::ImageAssetCar>();
  // NONE keeps the image component idle in the frame, so the texture and sprite below are the work
  // of SetSpriteObj.
  image->m_TypeObject = Type::NONE;
  // The decoded 6 x 3 wins over this size, as the sprite's rectangle shows.
  image->m_SizeTexture = {2.0f, 2.0f};
  auto* set = go->AddComponent<game::SetSpriteObj>();
  set->p_Asset = Png6x3();
  t.Frame();
  ASSERT_NE(image->m_texture, nullptr);
  EXPECT_EQ(image->m_texture->width(), 6);
  ASSERT_NE(image->m_sprite, nullptr);
  EXPECT_EQ(image->m_sprite->rect(), (engine::Rect{0.0f, 0.0f, 6.0f, 3.0f}));
  EXPECT_EQ(go->GetComponent<engine::SpriteRenderer>()->sprite(), image->m_sprite);

  // Without an asset: a texture to decode into, and no sprite.
  auto* empty = go->AddComponent<game::ImageAssetCar>();
  // The target is passed in, so this direct call fills the second image component on the object
  // and needs no frame.
  set->SetTextAsset(nullptr, *empty);
  ASSERT_NE(empty->m_texture, nullptr);
  EXPECT_EQ(empty->m_sprite, nullptr);
}
