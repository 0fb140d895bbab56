#include <gtest/gtest.h>

#include <string>

#include "engine/render/sorting_layer_name.h"
#include "tests/engine/render/render_fixture.h"

namespace {
// Made before any engine runs, when there is no layer list to look in.
const engine::SortingLayerName kNamedBeforeAnyEngine("UI");
}  // namespace

// The test project's layers are "Default" and "UI", in that order.
TEST_F(render, LayerNamesKnowTheirPlaceInTheProjectsList) {
  struct Case {
    const char* name;
    int id;
    int drawIndex;
  };
  const Case cases[] = {{"Default", 0, 0}, {"UI", 1, 1}, {"NoSuchLayer", -1, 0}, {"", -1, 0}, {"ui", -1, 0}};
  engine::SortingLayerName layer;
  EXPECT_EQ(layer, "Default");
  EXPECT_EQ(layer.id(), 0);
  for (const Case& c : cases) {
    layer = c.name;
    EXPECT_EQ(layer.str(), c.name);  // unknown names are kept as given
    EXPECT_EQ(layer.id(), c.id) << c.name;
    EXPECT_EQ(layer.drawIndex(), c.drawIndex) << c.name;
  }
}

TEST_F(render, LayerNamesAreLookedUpAgainInAProjectReadLater) {
  EXPECT_EQ(kNamedBeforeAnyEngine.id(), 1);

  const engine::SortingLayerName ui("UI");
  const engine::SortingLayerName back("Back");
  ASSERT_EQ(back.id(), -1);
  testing_support::WriteProject(content(),
                                R"({"scenes": ["A"], "sortingLayers": ["Default", "Back", "UI"]})");
  Restart();
  EXPECT_EQ(ui.id(), 2);
  EXPECT_EQ(back.drawIndex(), 1);
}

// A layer changed between frames moves the drawing in the next list, set
// by name or by id.
TEST_F(render, ALayerChangedBetweenFramesMovesTheDrawing) {
  engine::SpriteRenderer* first = AddSprite("first", "UI", 0);
  AddSprite("second", "Default", 0);
  Frame();
  EXPECT_EQ(DrawnNames(), "second first");

  first->set_sortingLayerName("Default");
  Frame();
  EXPECT_EQ(DrawnNames(), "first second");
  EXPECT_EQ(first->sortingLayerID(), 0);

  first->set_sortingLayerID(1);
  Frame();
  EXPECT_EQ(DrawnNames(), "second first");
  EXPECT_EQ(first->sortingLayerName(), "UI");

  engine::LogCapture log;
  first->set_sortingLayerID(7);  // no such layer: ignored
  EXPECT_TRUE(log.Contains("7", engine::LogLevel::Warning));
  EXPECT_EQ(first->sortingLayerName(), "UI");
}
