/*
 * Loads a scene whose EventTrigger lists its handlers as text, then taps the object and checks
 * what ran. The raycaster decides what lies under the tap, and the called method writes to the
 * shared journal, so the journal shows which entries reached their target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/reflect/type_registry.h"
#include "tests/engine/input/input_fixture.h"

namespace input_test {
namespace {

class ClickListener : public engine::Component {
 public:
  void Clicked() { Note(*this, "Clicked"); }
  static void Reflect(engine::TypeBuilder<ClickListener>& t) { t.Method("Clicked", &ClickListener::Clicked); }
};
PIMBLE_REGISTER_COMPONENT(ClickListener);

// The reference "l" points to an object that comes later in the list. ClickListener reflects only
// Clicked, so the PointerDown entry names a method that cannot be found.
constexpr const char* kScene = R"({"objects": [
  {"name": "wheel", "components": [{"type": "EventTrigger", "fields": {"triggers": [
    {"eventID": "PointerClick", "target": {"ref": "l", "component": "ClickListener"}, "method": "Clicked"},
    {"eventID": "PointerDown", "target": {"ref": "l", "component": "ClickListener"}, "method": "Missing"}]}}]},
  {"name": "listener", "id": "l", "components": [{"type": "ClickListener"}]}]})";

TEST_F(input, EventTriggerEntriesFromSceneDataCallMethodsByName) {
  WriteScene("A", kScene);
  engine::LogCapture log;
  engine().scenes().LoadScene("A");
  Frame();
  ASSERT_EQ(log.Count(engine::LogLevel::Error), 0u);
  engine::GameObject* wheel = engine().world().Find("wheel");
  ASSERT_NE(wheel, nullptr);
  AddRaycaster().Add(wheel, {0, 0, 100, 100});
  in().Tap({50, 50});
  Frame();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"listener:Clicked"}));
  EXPECT_TRUE(log.Contains("no method 'Missing'", engine::LogLevel::Warning));
}

}  // namespace
}  // namespace input_test
