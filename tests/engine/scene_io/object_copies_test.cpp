/*
 * Builds scenes from JSON text and copies their objects with engine::Instantiate, checking what a
 * copy takes from the data and what from the live original. One test copies a copy after both the
 * document and the first object are gone. The other changes active flags at run time and expects
 * copies to follow the changed flags. Recorder components write labelled entries to the shared
 * journal, so each test clears it just before the copy it measures.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene_io/scene_builder.h"
#include "tests/engine/core/journal_fixture.h"
#include "tests/engine/core/recorder.h"

// Copies are rebuilt from the data their original was built from; that data
// is shared with the file's document rather than copied per object.

namespace {

using core_test::Journal;
using Strings = std::vector<std::string>;

class scene_io : public core_test::JournalTest {  // NOLINT(readability-identifier-naming)
 protected:
  // Builds from a document that is gone once the call returns.
  static void BuildFromATemporaryDocument(const char* text) {
    // The parsed document is a temporary that dies when this statement ends, so later copies
    // cannot lean on it.
    ASSERT_TRUE(engine::SceneBuilder::BuildScene(nlohmann::json::parse(text), "copies.json"));
  }
};

TEST_F(scene_io, CopiesOutliveTheDocumentAndTheOriginalTheyCameFrom) {
  BuildFromATemporaryDocument(R"({"objects": [
    {"name": "Item", "components": [{"type": "Recorder", "fields": {"label": "item"}}],
     "children": [{"name": "Mark", "tag": "Item", "children": [{"name": "Deep"}]}]}]})");
  engine::GameObject* item = engine().world().Find("Item");
  ASSERT_NE(item, nullptr);
  engine::GameObject* copy = engine::Instantiate(*item);
  // Destroyed, and a frame run, before the second copy, which then has only the first copy to
  // start from.
  engine::Destroy(item);
  Frame();

  Journal().clear();
  engine::GameObject* copyOfCopy = engine::Instantiate(*copy);
  EXPECT_EQ(Journal(), (Strings{"item:awake", "item:enable"}));
  engine::Transform* mark = copyOfCopy->transform()->Find("Mark");
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->gameObject()->tag(), "Item");
  EXPECT_NE(mark->Find("Deep"), nullptr);
}

TEST_F(scene_io, ACopyTakesItsOriginalsActivityBeforeAnythingOfItIsCreated) {
  BuildFromATemporaryDocument(R"({"objects": [{"name": "Root", "children": [
    {"name": "Shown", "children": [{"name": "ShownChild", "components": [{"type": "Recorder", "fields": {"label": "a"}}]}]},
    {"name": "Hidden", "active": false,
     "children": [{"name": "HiddenChild", "components": [{"type": "Recorder", "fields": {"label": "b"}}]}]}]}]})");
  engine::Transform* root = engine().world().Find("Root")->transform();
  engine::GameObject* shown = root->Find("Shown")->gameObject();
  engine::GameObject* hidden = root->Find("Hidden")->gameObject();
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(hidden, nullptr);
  // Both flags now contradict the file. A copy that took them from the data would make Shown
  // active and journal "a:awake".
  shown->SetActive(false);
  hidden->SetActive(true);

  Journal().clear();
  engine::GameObject* shownCopy = engine::Instantiate(*shown);
  EXPECT_FALSE(shownCopy->activeSelf());
  EXPECT_FALSE(shownCopy->transform()->Find("ShownChild")->gameObject()->activeInHierarchy());
  EXPECT_TRUE(Journal().empty());  // nothing of an inactive copy is created

  engine::GameObject* hiddenCopy = engine::Instantiate(*hidden);
  EXPECT_TRUE(hiddenCopy->activeSelf());
  EXPECT_TRUE(hiddenCopy->transform()->Find("HiddenChild")->gameObject()->activeInHierarchy());
  // Exact equality also proves that no "a" entry slipped in and that awake precedes enable.
  EXPECT_EQ(Journal(), (Strings{"b:awake", "b:enable"}));
}

}  // namespace
