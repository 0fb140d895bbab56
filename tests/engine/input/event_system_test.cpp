/*
 * Feeds pointer input through raycasters to the event system and checks which handlers are called,
 * in what order and with what data. Recorder components and event trigger listeners add a line to
 * a shared journal for each event; a test plays taps, presses and drags frame by frame and
 * compares the journal. The cases cover routing between parent and child, the choice of the
 * topmost hit, switching parts off, and handlers that are destroyed during a press.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/event_trigger.h"
#include "engine/input/input.h"
#include "engine/reflect/enum_info.h"
#include "tests/engine/input/input_fixture.h"

namespace input_test {
namespace {

using Lines = std::vector<std::string>;

// A menu wheel (an event trigger answering every event) with a child
// button, a draggable icon and a plain button, side by side on screen.
class Menu {
 public:
  explicit Menu(RectRaycaster& raycaster) {
    wheel = engine::GameObject::Create("wheel");
    trigger = wheel->AddComponent<engine::EventTrigger>();
    for (const auto& m : engine::EnumDeclared<engine::EventTriggerType>()) {
      // The name is copied into the lambda, which stays with the trigger long after the loop
      // variable is gone.
      trigger->AddListener(m.value, [name = std::string(m.name)](engine::PointerEventData&) {
        Journal().push_back("wheel:" + name);
      });
    }
    button = engine::GameObject::Create("button", wheel->transform());
    button->AddComponent<PressRecorder>();
    icon = engine::GameObject::Create("icon");
    icon->AddComponent<DragRecorder>();
    plain = engine::GameObject::Create("plain");
    plain->AddComponent<PressRecorder>();
    raycaster.Add(wheel, {0, 0, 200, 200});
    // Overlaps the wheel, so it takes sorting order 1 to be hit first. The wheel is its parent and
    // still sees what the button has no handler for, such as drags.
    raycaster.Add(button, {50, 50, 40, 40}, 0, 1);
    raycaster.Add(icon, {300, 0, 50, 50});
    raycaster.Add(plain, {400, 0, 50, 50});
  }
  engine::GameObject* wheel;
  engine::EventTrigger* trigger;
  engine::GameObject* button;
  engine::GameObject* icon;
  engine::GameObject* plain;
};

TEST_F(input, RoutesDownUpClickDragEnterAndExit) {
  struct Case {
    const char* name;
    Script script;
    Lines expected;
  };
  // The wheel gets enter and exit because the pointer is also inside the parent, but not down, up
  // or click, which the button answers itself. The exits follow the release although the pointer
  // has not moved away.
  const Lines tapButton = {"button:Enter", "wheel:PointerEnter", "button:Down",      "button:Up",
                           "button:Click", "button:Exit",        "wheel:PointerExit"};
  const Lines dragIcon = {"icon:Enter", "icon:Down",  "icon:BeginDrag", "icon:Drag",
                          "icon:Up",    "icon:Click", "icon:EndDrag",   "icon:Exit"};
  // Moving from x 60 to 65 stays below the drag threshold, while 310 to 320 reaches it exactly and
  // begins a drag. When the drag goes to another object than the press, as from the button to the
  // wheel, the pressed one gets its up early and no click. A press on the wheel released over the
  // button ends without a click as well, since the two ends belong to different objects.
  const std::vector<Case> cases = {
      {"down and up in one frame", {{{'P', 60, 60}, {'R', 60, 60}}}, tapButton},
      {"down, then up a frame later", {{{'P', 60, 60}}, {{'R', 60, 60}}}, tapButton},
      {"a move below the drag threshold keeps the click",
       {{{'P', 60, 60}}, {{'M', 65, 60}}, {{'R', 65, 60}}},
       tapButton},
      {"tap on the wheel itself",
       {{{'P', 10, 10}, {'R', 10, 10}}},
       {"wheel:PointerEnter", "wheel:PointerDown", "wheel:PointerUp", "wheel:PointerClick",
        "wheel:PointerExit"}},
      {"a drag on the wheel takes the button's press and cancels its click",
       {{{'P', 60, 60}}, {{'M', 60, 100}}, {{'M', 60, 140}}, {{'R', 60, 140}}},
       {"button:Enter", "wheel:PointerEnter", "button:Down", "button:Exit", "wheel:BeginDrag", "button:Up",
        "wheel:Drag", "wheel:Drag", "wheel:EndDrag", "wheel:PointerExit"}},
      {"moving onto a child enters it and keeps the parent entered",
       {{{'P', 10, 10}}, {{'M', 60, 60}}, {{'R', 60, 60}}},
       {"wheel:PointerEnter", "wheel:PointerDown", "button:Enter", "wheel:BeginDrag", "wheel:Drag",
        "wheel:PointerUp", "wheel:EndDrag", "button:Exit", "wheel:PointerExit"}},
      {"a drag by the pressed object itself keeps its click",
       {{{'P', 310, 10}}, {{'M', 330, 10}}, {{'R', 330, 10}}},
       dragIcon},
      {"a drag begins at exactly the threshold",
       {{{'P', 310, 10}}, {{'M', 320, 10}}, {{'R', 320, 10}}},
       dragIcon},
      {"release elsewhere: up to the pressed object, no click",
       {{{'P', 410, 10}}, {{'R', 500, 500}}},
       {"plain:Enter", "plain:Down", "plain:Exit", "plain:Up"}},
      {"pressed elsewhere, released over the button: no up, no click",
       {{{'P', 150, 300}}, {{'M', 60, 60}}, {{'R', 60, 60}}},
       {"button:Enter", "wheel:PointerEnter", "button:Exit", "wheel:PointerExit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine for each case, so that no hover, press or raycaster carries over; the menu has
    // to be built after it.
    Restart();
    Journal().clear();
    Menu menu(AddRaycaster());
    Play(c.script);
    EXPECT_EQ(Journal(), c.expected);
  }
}

TEST_F(input, PicksTheTopmostHitByTheDocumentedOrder) {
  struct Sorting {
    int priority, layer, order;
    float depth;
  };
  struct Case {
    const char* name;
    Sorting a, b;
    bool bRegisteredFirst;
    const char* winner;
  };
  // In the first four cases `a` is ahead on every later key, so `b` can win only if the key under
  // test is compared first. With {0, 1, 9, 9} against {0, 2, 0, 0}, layer 2 beats layer 1 in spite
  // of order and depth.
  const std::vector<Case> cases = {
      {"raycaster priority first", {0, 5, 5, 5}, {100, 0, 0, 0}, false, "b"},
      {"then the sorting layer", {0, 1, 9, 9}, {0, 2, 0, 0}, false, "b"},
      {"then the sorting order", {0, 0, 3, 9}, {0, 0, 4, 0}, false, "b"},
      {"then the depth", {0, 0, 0, 1}, {0, 0, 0, 2}, false, "b"},
      {"ties: the earlier registered raycaster", {0, 0, 0, 0}, {0, 0, 0, 0}, false, "a"},
      {"ties, registered the other way round", {0, 0, 0, 0}, {0, 0, 0, 0}, true, "b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Journal().clear();
    auto* a = engine::GameObject::Create("a");
    a->AddComponent<PressRecorder>();
    auto* b = engine::GameObject::Create("b");
    b->AddComponent<PressRecorder>();
    // Gives each object a raycaster of its own, because the priority belongs to the raycaster and
    // the order in which they are added settles ties.
    auto add = [&](engine::GameObject* o, const Sorting& s) {
      AddRaycaster(s.priority).Add(o, {0, 0, 100, 100}, s.layer, s.order, s.depth);
    };
    if (c.bRegisteredFirst) add(b, c.b);
    add(a, c.a);
    if (!c.bRegisteredFirst) add(b, c.b);
    in().Tap({50, 50});
    Frame();
    const std::string winner = c.winner;
    EXPECT_EQ(Journal(), (Lines{winner + ":Enter", winner + ":Down", winner + ":Up", winner + ":Click",
                                winner + ":Exit"}));
  }
}

TEST_F(input, SwitchedOffTheEventSystemDeliversNothingAndLeavesWhatWasHovered) {
  RectRaycaster& raycaster = AddRaycaster();
  Menu menu(raycaster);
  events().set_enabled(false);
  in().Tap({410, 10});
  Frame();
  EXPECT_TRUE(Journal().empty());
  // The tap produced no events, yet reading the button state directly still reports the press of
  // this frame.
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(0)) << "polling does not depend on the switch";

  events().set_enabled(true);
  in().Press({410, 10});
  Frame();
  EXPECT_TRUE(events().IsPointerOverGameObject());
  // Switched off in the middle of a press: the hovered object is told of the exit, but the release
  // that follows brings neither an up nor a click.
  events().set_enabled(false);
  Frame();
  in().Release({410, 10});
  Frame();
  EXPECT_EQ(Journal(), (Lines{"plain:Enter", "plain:Down", "plain:Exit"}));
  EXPECT_FALSE(events().IsPointerOverGameObject());

  Journal().clear();
  events().set_enabled(true);
  raycaster.set_enabled(false);
  in().Tap({410, 10});
  Frame();
  EXPECT_TRUE(Journal().empty()) << "a raycaster switched off hits nothing";
  raycaster.set_enabled(true);
  // The same tap as before with the raycaster back on. A full sequence shows that nothing of the
  // interrupted press is left over.
  in().Tap({410, 10});
  Frame();
  EXPECT_EQ(Journal(), (Lines{"plain:Enter", "plain:Down", "plain:Up", "plain:Click", "plain:Exit"}));
}

TEST_F(input, DestroyedHandlersAreNeverCalled) {
  struct Case {
    const char* name;
    bool wholeObject;
    bool flushBeforeRelease;
  };
  const std::vector<Case> cases = {
      {"component destroyed, release in the same frame", false, false},
      {"component destroyed a frame before the release", false, true},
      {"object destroyed a frame before the release", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Journal().clear();
    Menu menu(AddRaycaster());
    in().Press({410, 10});
    Frame();
    if (c.wholeObject) {
      engine::Destroy(menu.plain);
    } else {
      engine::Destroy(menu.plain->GetComponent<PressRecorder>());
    }
    // Where this frame is skipped, the release arrives with the destruction requested but no frame
    // stepped since, and even then the recorder must get no up, click or exit.
    if (c.flushBeforeRelease) Frame();
    in().Release({410, 10});
    Frame();
    EXPECT_EQ(Journal(), (Lines{"plain:Enter", "plain:Down"}));
  }
}

TEST_F(input, EventTriggerEntriesRunInOrderWithTheEventDataAndSkipDeadOwners) {
  auto* wheel = engine::GameObject::Create("wheel");
  auto* trigger = wheel->AddComponent<engine::EventTrigger>();
  AddRaycaster().Add(wheel, {0, 0, 200, 200});
  auto* owner = engine::GameObject::Create("owner");
  Lines seen;
  // Builds a listener that writes position, delta and press position, x only, behind its tag. The
  // list is captured by reference and has to outlive the trigger's use of it; the tag is a
  // literal, so keeping its pointer is fine.
  auto record = [&seen](const char* tag) {
    return [&seen, tag](engine::PointerEventData& e) {
      seen.push_back(std::string(tag) + " " + std::to_string(static_cast<int>(e.position.x)) + "," +
                     std::to_string(static_cast<int>(e.delta.x)) + " from " +
                     std::to_string(static_cast<int>(e.pressPosition.x)));
    };
  };
  trigger->AddListener(engine::EventTriggerType::Drag, record("first"));
  // The entry has an owner but keeps its place between the other two, so it runs second for as
  // long as the owner lives.
  trigger->AddListener(engine::EventTriggerType::Drag, owner, record("owned"));
  trigger->AddListener(engine::EventTriggerType::Drag, record("second"));
  // Two steps from x 10 to 50 move 20 each, giving positions 30 and 50 with a delta of 20, while
  // the press position stays at 10. The first step already exceeds the drag threshold, so both are
  // reported.
  in().Drag({10, 10}, {50, 10}, 2);
  Frames(3);
  EXPECT_EQ(seen, (Lines{"first 30,20 from 10", "owned 30,20 from 10", "second 30,20 from 10",
                         "first 50,20 from 10", "owned 50,20 from 10", "second 50,20 from 10"}));
  engine::Destroy(owner);
  // Lets the destruction take effect before the next drag; the two entries without an owner then
  // run in their old order.
  Frame();
  seen.clear();
  in().Drag({10, 10}, {30, 10}, 1);
  Frames(2);
  EXPECT_EQ(seen, (Lines{"first 30,20 from 10", "second 30,20 from 10"}));
}

}  // namespace
}  // namespace input_test
