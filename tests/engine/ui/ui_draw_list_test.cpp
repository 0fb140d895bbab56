/*
 * Checks what the UI puts into the render system's draw list, and in which order. Each test builds
 * canvases and graphics, runs a frame and compares the names of the drawn objects as one string.
 * Besides sorting, the tests cover graphics that have nothing to draw and entries that are reused
 * between frames.
 */
#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_line_renderer.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {
// Names are joined by single spaces in draw order, and an empty list gives an empty string.
std::string DrawnNames() {
  std::string out;
  for (const auto& e : engine::RenderSystem::Current()->drawList())
    out += (out.empty() ? "" : " ") + e.object->name();
  return out;
}
}  // namespace

TEST_F(ui, OverlaysDrawAfterTheWorldAndWorldCanvasesSortWithIt) {
  auto texture = std::make_shared<engine::Texture2D>(4, 4);
  engine::Canvas* high = MakeCanvas("high", 5);
  Add<engine::Image>(MakeRect("highImage", high->transform()));
  engine::Canvas* low = MakeCanvas("low", 1);
  Add<engine::RawImage>(MakeRect("lowRaw", low->transform()))->set_texture(texture);
  // A text without words gets no entry, so this name appears in neither expected list.
  Add<engine::Text>(MakeRect("emptyLabel", low->transform()));
  Add<engine::Text>(MakeRect("label", low->transform()))->set_text("Hi");
  engine::Canvas* world = MakeCanvas("world", 0);
  world->set_renderMode(engine::RenderMode::WorldSpace);
  world->set_sortingLayerName("UI");
  Add<engine::Image>(MakeRect("worldImage", world->transform()));
  auto* sprite = engine::GameObject::Create("sprite")->AddComponent<engine::SpriteRenderer>();
  sprite->set_sprite(engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}));
  // The sprite still draws before "worldImage", whose canvas has order 0: the sorting layer is
  // compared before the order within it.
  sprite->set_sortingOrder(100);
  Frame();
  EXPECT_EQ(DrawnNames(), "sprite worldImage lowRaw label highImage");

  // The sprite and "lowRaw" both draw this texture and drop out of the list with it. The images
  // have no texture set and stay.
  engine::Destroy(texture);
  Frame();
  EXPECT_EQ(DrawnNames(), "worldImage label highImage");
}

TEST_F(ui, UiLineHandsOutItsOwnPointList) {
  engine::Canvas* canvas = MakeCanvas("canvas");
  auto* line = Add<engine::UILineRenderer>(MakeRect("path", canvas->transform()));
  // Points are added through this reference with no setter call afterwards, so the line must pick
  // up the change by itself. One point makes no line; the second makes it appear.
  std::vector<engine::Vector2>& points = line->points();
  points.push_back({0, 0});
  Frame();
  EXPECT_EQ(DrawnNames(), "");
  points.push_back({10, 5});
  Frame();
  EXPECT_EQ(DrawnNames(), "path");
  EXPECT_EQ(&line->points(), &points);
  EXPECT_FALSE(line->raycastTarget());
}

// Entries are reused from frame to frame: a label's words stay with the
// label when the list's items change places or leave.
TEST_F(ui, ALabelsWordsStayWithTheLabel) {
  engine::Canvas* canvas = MakeCanvas("canvas");
  auto* label = Add<engine::Text>(MakeRect("label", canvas->transform()));
  label->set_text("Hi");
  Add<engine::Image>(MakeRect("image", canvas->transform()));
  Frame();
  // A second frame, so that the list has already been refilled once before the order changes.
  Frame();
  EXPECT_EQ(DrawnNames(), "label image");

  label->transform()->SetAsLastSibling();
  Frame();
  ASSERT_EQ(DrawnNames(), "image label");
  // This reference is read again after the next Frame(), so it depends on drawList() handing out
  // the same list object from frame to frame.
  const auto& list = engine::RenderSystem::Current()->drawList();
  // The image now sits in the place the label held, and neither "Hi" nor its text size may be left
  // behind there.
  EXPECT_EQ(list[0].text, "");
  EXPECT_EQ(list[0].textSize, 0.0f);
  EXPECT_EQ(list[1].text, "Hi");

  label->set_text("");
  Frame();
  ASSERT_EQ(DrawnNames(), "image");
  EXPECT_EQ(list[0].text, "");
  // Four corners of the image's quad, with no geometry of the label that sat in the list before.
  EXPECT_EQ(list[0].vertices.size(), 4u);
}
