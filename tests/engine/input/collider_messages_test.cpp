/*
 * Plays scripted pointer input over two world colliders and a UI panel, and compares the journal
 * of received messages with the expected lines. The press picks the collider that gets every later
 * message, and the click-like one comes last if the release is over it too. These messages do not
 * depend on the event system being on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "tests/engine/input/input_fixture.h"

namespace input_test {
namespace {

using Lines = std::vector<std::string>;

TEST_F(input, ColliderMessagesGoToThePressedColliderWhereverTheRelease) {
  struct Case {
    const char* name;
    Script script;
    bool eventSystemOn;
    Lines expected;
  };
  // Each inner list of a script is one frame, with 'P' for press, 'M' for move and 'R' for
  // release. In the drag case the empty frame and the move frame give one drag message each, so no
  // movement is needed, and the release frame gives none.
  const std::vector<Case> cases = {
      {"tap in one frame",
       {{{'P', 75, 75}, {'R', 75, 75}}},
       true,
       {"bot:MouseDown", "bot:MouseUp", "bot:MouseUpAsButton"}},
      {"drag on every held frame after the press",
       {{{'P', 75, 75}}, {}, {{'M', 80, 80}}, {{'R', 80, 80}}},
       true,
       {"bot:MouseDown", "bot:MouseDrag", "bot:MouseDrag", "bot:MouseUp", "bot:MouseUpAsButton"}},
      {"released over another collider: up to the pressed one only",
       {{{'P', 75, 75}}, {{'R', 250, 50}}},
       true,
       {"bot:MouseDown", "bot:MouseUp"}},
      {"pressed on nothing, released over a collider", {{{'P', 150, 150}}, {{'R', 75, 75}}}, true, {}},
      {"under a UI panel: the panel's events, then the collider's",
       {{{'P', 25, 25}, {'R', 25, 25}}},
       true,
       {"panel:Enter", "panel:Down", "bot:MouseDown", "panel:Up", "panel:Click", "panel:Exit", "bot:MouseUp",
        "bot:MouseUpAsButton"}},
      {"with the event system off",
       {{{'P', 25, 25}, {'R', 25, 25}}},
       false,
       {"bot:MouseDown", "bot:MouseUp", "bot:MouseUpAsButton"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new engine, so the raycasters and objects are built again below and the
    // journal is emptied of the previous case's lines.
    Restart();
    Journal().clear();
    RectRaycaster& world = AddRaycaster();
    // Sits above the world raycaster, so at (25, 25), where both have a rectangle, the panel
    // receives the UI events. The bot under it still gets its own messages.
    RectRaycaster& ui = AddRaycaster(engine::kOverlayRaycasterPriority);
    for (const char* name : {"bot", "other"}) {
      auto* o = engine::GameObject::Create(name);
      o->AddComponent<MouseRecorder>();
      // Compares text, since `name` is a character pointer and `==` between two pointers would
      // compare addresses.
      world.Add(o,
                name == std::string("bot") ? engine::Rect{0, 0, 100, 100} : engine::Rect{200, 0, 100, 100});
    }
    auto* panel = engine::GameObject::Create("panel");
    panel->AddComponent<PressRecorder>();
    ui.Add(panel, {0, 0, 50, 50});
    events().set_enabled(c.eventSystemOn);
    Play(c.script);
    EXPECT_EQ(Journal(), c.expected);
  }
}

}  // namespace
}  // namespace input_test
