#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/draw_entry_pool.h"
#include "engine/render/draw_geometry.h"
#include "tests/engine/render/render_fixture.h"

namespace {
void Fill(engine::DrawEntry& entry) {
  entry.sortingLayerIndex = 3;
  entry.sortingOrder = 9;
  entry.overlay = true;
  entry.throughCamera = false;
  entry.blend = engine::BlendMode::Additive;
  entry.text = "a label long enough to live outside the string itself";
  entry.textSize = 12;
  entry.stencil.test = true;
  engine::AppendQuad(entry, {}, {0, 0, 1, 1}, engine::Color::White());
}

void ExpectFresh(const engine::DrawEntry& entry) {
  const engine::DrawEntry fresh;
  EXPECT_EQ(entry.sortingLayerIndex, fresh.sortingLayerIndex);
  EXPECT_EQ(entry.sortingOrder, fresh.sortingOrder);
  EXPECT_EQ(entry.overlay, fresh.overlay);
  EXPECT_EQ(entry.throughCamera, fresh.throughCamera);
  EXPECT_EQ(entry.blend, fresh.blend);
  EXPECT_TRUE(entry.text.empty());
  EXPECT_EQ(entry.textSize, 0.0f);
  EXPECT_FALSE(entry.stencil.test);
  EXPECT_TRUE(entry.vertices.empty());
  EXPECT_TRUE(entry.indices.empty());
}
}  // namespace

// An entry handed out again, after a clear or after being dropped, carries
// nothing of what it held, only the room its buffers had.
TEST_F(render, PooledEntriesComeBackEmptyWithTheirRoom) {
  engine::DrawEntryPool pool;
  Fill(pool.Add());
  Fill(pool.Add());
  ASSERT_EQ(pool.size(), 2u);
  const std::size_t room = pool[0].vertices.capacity();

  pool.Clear();
  EXPECT_EQ(pool.size(), 0u);
  const engine::DrawEntry& again = pool.Add();
  ExpectFresh(again);
  EXPECT_EQ(again.vertices.capacity(), room);

  pool.DropLast();
  pool.DropLast();  // nothing left to drop: no change
  EXPECT_EQ(pool.size(), 0u);
  Fill(pool.Add());
  pool.DropLast();
  ExpectFresh(pool.Add());
}

// The render step reuses entries from frame to frame: buffers do not
// grow with the frames, and an item that stops drawing leaves no entry.
TEST_F(render, EntriesOfEarlierFramesLeaveNothingBehind) {
  engine::GameObject* eye = engine::GameObject::Create("camera");
  eye->set_tag("MainCamera");
  eye->AddComponent<engine::Camera>();
  engine::SpriteRenderer* back = AddSprite("back", "Default", 0);
  AddSprite("front", "UI", 0);
  for (int frame = 0; frame < 3; ++frame) Frame();
  for (const engine::DrawEntry& e : engine::RenderSystem::Current()->drawList()) {
    EXPECT_EQ(e.vertices.size(), 4u) << e.object->name();
    EXPECT_EQ(e.indices.size(), 6u) << e.object->name();
  }

  back->set_enabled(false);
  Frame();
  EXPECT_EQ(DrawnNames(), "front");
  const engine::DrawEntry& front = engine::RenderSystem::Current()->drawList()[0];
  EXPECT_EQ(front.sortingLayerIndex, 1);
  EXPECT_EQ(front.vertices.size(), 4u);
  EXPECT_EQ(front.sceneIndex, 0u);
}
