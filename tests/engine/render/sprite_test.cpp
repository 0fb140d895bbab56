/*
 * Checks the arithmetic that turns a sprite's pixel rectangle, pivot and pixels per unit into
 * bounds, first in the sprite's own space and then through a renderer's transform, and checks
 * which inputs Sprite::Create turns down.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "tests/engine/render/render_fixture.h"

using engine::Sprite;
using engine::Texture2D;
using engine::Vector3;

TEST_F(render, SpriteRectAndPivotPlaceItsBounds) {
  auto texture = std::make_shared<Texture2D>(64, 32);
  auto sprite = Sprite::Create(texture, {16, 0, 32, 32}, {0.25f, 0.0f}, 16.0f);
  ASSERT_TRUE(sprite);
  // A quarter of the 32 pixel width is 8. At 16 pixels a unit the sprite is 2 x 2 units, and its
  // centre lies (0.5 - 0.25) * 2 = 0.5 right of the pivot and 1 above it.
  EXPECT_EQ(sprite->pivotPixels(), engine::Vector2(8, 0));
  EXPECT_EQ(sprite->bounds().size, Vector3(2, 2, 0));
  EXPECT_EQ(sprite->bounds().center, Vector3(0.5f, 1.0f, 0));

  auto* r = engine::GameObject::Create("r")->AddComponent<engine::SpriteRenderer>();
  r->set_sprite(sprite);
  r->transform()->set_position({10, 0, 0});
  r->transform()->set_localScale({2, 2, 1});
  // Scaled by 2 and moved by 10: 10 + 2 * 0.5 = 11. Flipped, the offset changes sign and gives 9.
  EXPECT_EQ(r->bounds().center, Vector3(11, 2, 0));
  EXPECT_EQ(r->bounds().size, Vector3(4, 4, 0));
  r->set_flipX(true);  // mirrored about the pivot
  EXPECT_EQ(r->bounds().center, Vector3(9, 2, 0));
}

TEST_F(render, SpriteCreateRefusesWhatCannotBeCut) {
  engine::LogCapture log;
  auto texture = std::make_shared<Texture2D>(8, 8);
  auto dead = std::make_shared<Texture2D>(8, 8);
  dead->Destroy();
  EXPECT_FALSE(Sprite::Create(nullptr, {0, 0, 8, 8}, {}));
  EXPECT_FALSE(Sprite::Create(dead, {0, 0, 8, 8}, {}));
  // Starts inside the texture but ends at 12, past its 8 pixels.
  EXPECT_FALSE(Sprite::Create(texture, {4, 4, 8, 8}, {}));
  EXPECT_FALSE(Sprite::Create(texture, {0, 0, 0, 8}, {}));
  EXPECT_FALSE(Sprite::Create(texture, {0, 0, 8, 8}, {}, 0.0f));
  // One warning for each of the five refusals.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 5u);
}
