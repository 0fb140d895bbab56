/*
 * Queues pointer and key actions, steps frames and compares what game code can poll with the
 * expected state. Actions take effect only when a frame is stepped, so the tests queue, step, then
 * read. Reading after each frame shows the one-frame down and up flags beside the lasting held
 * state and position. The last test goes through a component and uses the journal to compare
 * callback order with polling.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "tests/engine/input/input_fixture.h"

namespace input_test {
namespace {

using engine::Input;
using engine::Vector2;

struct Polled {
  bool down, held, up;
  int touches;
  Vector2 position;
  bool operator==(const Polled&) const = default;
};

Polled Poll() {
  return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
          Input::touchCount(), Input::mousePosition().xy()};
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Polled;
// without it a failed comparison prints raw bytes.
void PrintTo(const Polled& p, std::ostream* os) {
  *os << "down " << p.down << " held " << p.held << " up " << p.up << " touches " << p.touches << " at ("
      << p.position.x << ", " << p.position.y << ")";
}

TEST_F(input, PolledPointerFrameByFrame) {
  struct Case {
    const char* name;
    Script script;
    std::vector<Polled> expected;  // after each frame
  };
  // Down and up are not exclusive, and a press counts for its whole frame: with 'P' and 'R'
  // together, down, held and up are all true and touches is 1, then all clear on the next frame.
  // With 'R' then 'P' the same flags appear, but held stays true afterwards.
  const std::vector<Case> cases = {
      {"press, move, release",
       {{{'P', 10, 20}}, {{'M', 30, 40}}, {{'R', 30, 40}}, {}},
       {{true, true, false, 1, {10, 20}},
        {false, true, false, 1, {30, 40}},
        {false, false, true, 0, {30, 40}},
        {false, false, false, 0, {30, 40}}}},
      {"down and up in one frame",
       {{{'P', 5, 6}, {'R', 5, 6}}, {}},
       {{true, true, true, 1, {5, 6}}, {false, false, false, 0, {5, 6}}}},
      {"up and a new down in one frame",
       {{{'P', 1, 1}}, {{'R', 1, 1}, {'P', 7, 8}}, {}},
       {{true, true, false, 1, {1, 1}}, {true, true, true, 1, {7, 8}}, {false, true, false, 1, {7, 8}}}},
      {"release elsewhere moves there first",
       {{{'P', 1, 1}}, {{'R', 9, 9}}},
       {{true, true, false, 1, {1, 1}}, {false, false, true, 0, {9, 9}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The third case ends with the button still held, so without a fresh engine the next case's
    // press would be a stray one.
    Restart();
    for (std::size_t f = 0; f < c.script.size(); ++f) {
      // One frame per call, because Play steps all the frames it is given and the flags must be
      // read in between.
      Play({c.script[f]});
      EXPECT_EQ(Poll(), c.expected[f]) << "frame " << f + 1;
    }
  }
}

TEST_F(input, ActionsWaitForTheNextInputStepAndStrayOnesAreIgnored) {
  in().Press({3, 4});
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));

  engine::LogCapture log;
  in().Press({8, 8});
  Frame();
  EXPECT_EQ(Poll(), (Polled{false, true, false, 1, {3, 4}})) << "a second press changes nothing";
  in().Release({3, 4});
  in().Release({3, 4});
  Frame();
  EXPECT_EQ(Poll(), (Polled{false, false, true, 0, {3, 4}}));
  // One for the second press, one for the second release.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(input, GesturesSpreadOverFrames) {
  // Three steps of (10, 20) take four frames: the press shows at the start point, and the last
  // step shares its frame with the release.
  in().Drag({0, 0}, {30, 60}, 3);
  std::vector<Polled> seen;
  for (int i = 0; i < 5; ++i) {
    Frame();
    seen.push_back(Poll());
  }
  EXPECT_EQ(seen, (std::vector<Polled>{{true, true, false, 1, {0, 0}},
                                       {false, true, false, 1, {10, 20}},
                                       {false, true, false, 1, {20, 40}},
                                       {false, false, true, 0, {30, 60}},
                                       {false, false, false, 0, {30, 60}}}));
  in().Hold({5, 5}, 2);
  std::vector<bool> held;
  for (int i = 0; i < 4; ++i) {
    Frame();
    held.push_back(Input::GetMouseButton(0));
  }
  EXPECT_EQ(held, (std::vector<bool>{true, true, false, false}));
  EXPECT_FALSE(Input::GetMouseButtonUp(0)) << "up lasts one frame";
}

TEST_F(input, WorldActionsGoThroughTheConversion) {
  in().TapWorld({1, 2, 5});
  Frame();
  EXPECT_EQ(Input::mousePosition(), engine::Vector3(1, 2, 0)) << "unset: world x/y are pixels";
  // With this conversion (1, 2) becomes (1 * 10 + 400, 2 * 10 + 300) = (410, 320); z is not used.
  in().set_worldToScreen([](engine::Vector3 w) { return Vector2{w.x * 10 + 400, w.y * 10 + 300}; });
  in().TapWorld({1, 2, 5});
  Frame();
  EXPECT_EQ(Input::mousePosition(), engine::Vector3(410, 320, 0));
}

TEST_F(input, KeysGoDownForOneFrame) {
  in().PressKey(engine::KeyCode::Space);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Space));
  EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::A));
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::Space));
}

// Polls in update and notes its pointer-down callback.
class PollingHandler : public engine::Component, public engine::IUpdate, public engine::IPointerDownHandler {
 public:
  void OnPointerDown(engine::PointerEventData&) override { Note(*this, "Down"); }
  void Update() override {
    if (Input::GetMouseButtonDown(0)) Note(*this, "update sees down");
  }
};

TEST_F(input, PointerCallbacksRunBeforeUpdate) {
  auto* o = engine::GameObject::Create("h");
  o->AddComponent<PollingHandler>();
  AddRaycaster().Add(o, {0, 0, 10, 10});
  in().Press({5, 5});
  Frame();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"h:Down", "h:update sees down"}));
}

}  // namespace
}  // namespace input_test
