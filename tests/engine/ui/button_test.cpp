/*
 * Checks a UI button from two sides: handlers bound by name in scene data, and the refusal of
 * input while the button is not interactable. The first test loads a scene whose button points at
 * a recorder component, which writes each call down as text, so order and arguments are compared
 * in one go. The second test calls the pointer handlers directly, with no raycast or input system
 * in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

/// Records the handler calls a button makes.
class UiTestClickRecorder : public engine::Component {
 public:
  std::vector<std::string> calls;
  void Tap() { calls.push_back("Tap"); }
  void Pick(int i) { calls.push_back("Pick " + std::to_string(i)); }
  void Weigh(float f) { calls.push_back("Weigh " + std::to_string(f)); }
  void Say(std::string s) { calls.push_back("Say " + s); }
  // The strings given here are what the "method" entries in the scene are matched against.
  // "Missing" is not among them, so that binding cannot be resolved.
  static void Reflect(engine::TypeBuilder<UiTestClickRecorder>& t) {
    t.Method("Tap", &UiTestClickRecorder::Tap)
        .Method("Pick", &UiTestClickRecorder::Pick)
        .Method("Weigh", &UiTestClickRecorder::Weigh)
        .Method("Say", &UiTestClickRecorder::Say);
  }
};
PIMBLE_REGISTER_COMPONENT(UiTestClickRecorder);

// Neither lookup is checked for null, so the loaded scene must hold an object named "Ok" that
// carries a Button.
engine::Button* FindButton(engine::Engine& e) { return e.world().Find("Ok")->GetComponent<engine::Button>(); }

}  // namespace

TEST_F(ui, ButtonRunsHandlersBoundByNameWithTheirArguments) {
  WriteScene("A", R"({"objects": [
    {"name": "Dialog", "id": "dialog", "components": [{"type": "UiTestClickRecorder"}]},
    {"name": "Ok", "components": [{"type": "Button", "fields": {"onClick": [
      {"target": {"ref": "dialog", "component": "UiTestClickRecorder"}, "method": "Tap"},
      {"target": {"ref": "dialog", "component": "UiTestClickRecorder"}, "method": "Pick", "argument": 2},
      {"target": {"ref": "dialog", "component": "UiTestClickRecorder"}, "method": "Weigh", "argument": 0.5},
      {"target": {"ref": "dialog", "component": "UiTestClickRecorder"}, "method": "Say", "argument": "yes"},
      {"target": {"ref": "dialog", "component": "UiTestClickRecorder"}, "method": "Missing"}]}}]}]})");
  // Capturing starts before the load, so errors raised while the scene is being built count too.
  engine::LogCapture log;
  engine().scenes().LoadScene("A");
  Frame();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  engine::Button* ok = FindButton(engine());
  auto* recorder = engine().world().Find("Dialog")->GetComponent<UiTestClickRecorder>();
  ok->onClick.AddListener([&] { recorder->calls.push_back("listener"); });

  engine::PointerEventData e;
  ok->OnPointerClick(e);
  // The bound handlers run in scene order, and the listener added in code comes after them.
  // std::to_string prints a float with six decimals, so 0.5 arrives as "0.500000".
  EXPECT_EQ(recorder->calls,
            (std::vector<std::string>{"Tap", "Pick 2", "Weigh 0.500000", "Say yes", "listener"}));
  // An unknown method costs a warning, not an error, and the handlers around it still run.
  EXPECT_TRUE(log.Contains("Missing", engine::LogLevel::Warning));
}

TEST_F(ui, ButtonTakesNoInputWhenNotInteractable) {
  engine::Canvas* canvas = MakeCanvas("canvas");
  engine::RectTransform* panel = MakeRect("panel", canvas->transform());
  auto* button = Add<engine::Button>(MakeRect("button", panel));
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  engine::PointerEventData e;

  button->OnPointerDown(e);
  EXPECT_TRUE(button->isPressed());
  button->OnPointerUp(e);
  EXPECT_FALSE(button->isPressed());
  button->OnPointerClick(e);
  EXPECT_EQ(clicks, 1);

  // The group sits on the button's parent, so the block has to reach the button from above.
  auto* group = Add<engine::CanvasGroup>(panel);
  group->set_interactable(false);
  button->OnPointerDown(e);
  button->OnPointerClick(e);
  EXPECT_FALSE(button->isPressed());
  // The group is opened again first, which leaves the button's own flag as the one thing that can
  // stop the next click.
  group->set_interactable(true);
  button->set_interactable(false);
  button->OnPointerClick(e);
  EXPECT_EQ(clicks, 1);
}
