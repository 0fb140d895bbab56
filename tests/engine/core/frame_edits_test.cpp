/*
 * Lets one component change another in the middle of an engine step and checks who still runs in
 * that step and in the next. Make puts a labelled actor on its own object, an action stored in the
 * actor makes the edit when its update or start comes, and the shared journal collects the
 * callbacks. The tests clear the journal just before each frame they measure and then compare the
 * filtered lines. Creation order decides the outcome, so the order of the Make calls is part of
 * each case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "tests/engine/core/journal_fixture.h"
#include "tests/engine/core/recorder.h"

// What a component switched on, off or destroyed by another one in the
// middle of a frame step does in that same step: the step visits components
// in creation order and asks each as it comes whether it takes part.

namespace {

using core_test::Journal;
using core_test::Recorder;
using Strings = std::vector<std::string>;

// A recorder that runs an action in its update or start.
class Actor : public Recorder {
 public:
  std::function<void()> onUpdate;
  std::function<void()> onStart;
  void Update() override {
    Recorder::Update();
    // The member is emptied before the action is called, so the action runs once and may safely
    // store a new one. The base call above has already written this actor's line, so it precedes
    // whatever the action causes.
    if (onUpdate) std::exchange(onUpdate, nullptr)();
  }
  void Start() override {
    Recorder::Start();
    if (onStart) std::exchange(onStart, nullptr)();
  }
};

class frame_edits : public core_test::JournalTest {  // NOLINT(readability-identifier-naming)
 protected:
  // The label is set after AddComponent returns, so awake and enable are journalled under the
  // default label. The tests filter for start and update, which come later.
  static Actor* Make(const std::string& label) {
    auto* a = engine::GameObject::Create(label)->AddComponent<Actor>();
    a->label = label;
    return a;
  }
  // Empties the world between the rounds of a loop; actors left over would add their updates to
  // the next round's journal.
  void ClearScene() {
    engine().world().DestroySceneObjects();
    Frame();
  }
  // Keeps the lines of one callback in journal order, labels included. The colon in the match
  // makes it cover the whole callback name and not just its ending.
  static Strings Lines(const std::string& callback) {
    Strings out;
    for (const auto& line : Journal()) {
      if (line.ends_with(":" + callback)) out.push_back(line);
    }
    return out;
  }
  static Strings Updates() { return Lines("update"); }
};

enum class Edit { Disable, Enable, Deactivate, Activate, Destroy, DisableThenEnable, Reparent };

// Disable and Enable act on the component, while Deactivate, Activate and Destroy act on its
// object. The actor calls this from inside its own update.
void Apply(Edit edit, Actor& target) {
  engine::GameObject& go = *target.gameObject();
  switch (edit) {
    case Edit::Disable:
      target.set_enabled(false);
      break;
    case Edit::Enable:
      target.set_enabled(true);
      break;
    case Edit::Deactivate:
      go.SetActive(false);
      break;
    case Edit::Activate:
      go.SetActive(true);
      break;
    case Edit::Destroy:
      engine::Destroy(&go);
      break;
    // The target ends as it began, so its update must be neither lost nor run twice, whichever
    // side of the actor it is on.
    case Edit::DisableThenEnable:
      target.set_enabled(false);
      target.set_enabled(true);
      break;
    case Edit::Reparent:
      // The new parent is created in mid-step and is active, so the target stays active and keeps
      // its place in the order.
      target.transform()->SetParent(engine::GameObject::Create("holder")->transform());
      break;
  }
}

// An earlier target has had its turn when the actor edits it: disabling it leaves its line in this
// frame, and enabling it shows in the next. A later target is asked after the edit, so either
// change counts at once.
TEST_F(frame_edits, AnEditDuringUpdatesCountsForComponentsNotYetVisited) {
  struct Case {
    const char* name;
    Edit edit;
    bool targetFirst;  // created before the actor (visited before it)
    bool targetStartsOff;
    Strings updates;  // of the frame in which the actor edits
    Strings next;     // of the frame after
  };
  const std::vector<Case> cases = {
      {"disable later", Edit::Disable, false, false, {"actor:update"}, {"actor:update"}},
      {"disable earlier", Edit::Disable, true, false, {"target:update", "actor:update"}, {"actor:update"}},
      {"enable later",
       Edit::Enable,
       false,
       true,
       {"actor:update", "target:update"},
       {"actor:update", "target:update"}},
      {"enable earlier", Edit::Enable, true, true, {"actor:update"}, {"target:update", "actor:update"}},
      {"deactivate later", Edit::Deactivate, false, false, {"actor:update"}, {"actor:update"}},
      {"activate later",
       Edit::Activate,
       false,
       true,
       {"actor:update", "target:update"},
       {"actor:update", "target:update"}},
      {"activate earlier", Edit::Activate, true, true, {"actor:update"}, {"target:update", "actor:update"}},
      {"destroy later", Edit::Destroy, false, false, {"actor:update"}, {"actor:update"}},
      {"destroy earlier", Edit::Destroy, true, false, {"target:update", "actor:update"}, {"actor:update"}},
      {"off and on later",
       Edit::DisableThenEnable,
       false,
       false,
       {"actor:update", "target:update"},
       {"actor:update", "target:update"}},
      {"off and on earlier",
       Edit::DisableThenEnable,
       true,
       false,
       {"target:update", "actor:update"},
       {"target:update", "actor:update"}},
      {"reparent later",
       Edit::Reparent,
       false,
       false,
       {"actor:update", "target:update"},
       {"actor:update", "target:update"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Actor* target = nullptr;
    Actor* actor = nullptr;
    if (c.targetFirst) target = Make("target");
    actor = Make("actor");
    if (!c.targetFirst) target = Make("target");
    Frame();  // both started
    // Switched off after its start has run, so that the row measures updates and not a pending
    // start.
    if (c.targetStartsOff) {
      // Each edit must undo its own kind of off: activating the object would not enable a disabled
      // component.
      if (c.edit == Edit::Activate) {
        target->gameObject()->SetActive(false);
      } else {
        target->set_enabled(false);
      }
    }
    Frame();
    // Set after the warm-up frames, as the action runs once and would be used up by them. It
    // refers to locals of this round and runs in the next Frame call.
    actor->onUpdate = [&] { Apply(c.edit, *target); };
    Journal().clear();
    Frame();
    EXPECT_EQ(Updates(), c.updates);
    Journal().clear();
    // The action is spent, so this frame shows the lasting effect of the edit.
    Frame();
    EXPECT_EQ(Updates(), c.next);
    ClearScene();
  }
}

TEST_F(frame_edits, AComponentSwitchedOnByAStartStartsInTheSameStepOnlyWhenLater) {
  for (const bool targetFirst : {false, true}) {
    SCOPED_TRACE(targetFirst ? "earlier" : "later");
    Actor* target = nullptr;
    if (targetFirst) target = Make("target");
    Actor* actor = Make("actor");
    if (!targetFirst) target = Make("target");
    // Off before the first frame, so the target still has its start ahead of it.
    target->set_enabled(false);
    actor->onStart = [&] { target->set_enabled(true); };
    Journal().clear();
    Frame();
    // A later target is reached after the actor's start has enabled it. An earlier one has been
    // passed by and must wait a frame.
    const Strings sameFrame = targetFirst ? Strings{"actor:start"} : Strings{"actor:start", "target:start"};
    EXPECT_EQ(Lines("start"), sameFrame);
    // The earlier target is enabled by now but has not started, so it gets no update either.
    const Strings updates = targetFirst ? Strings{"actor:update"} : Strings{"actor:update", "target:update"};
    EXPECT_EQ(Updates(), updates);
    Journal().clear();
    Frame();
    // The earlier target catches up here; the later one has started already and must not start
    // again.
    EXPECT_EQ(Lines("start"), targetFirst ? Strings{"target:start"} : Strings());
    ClearScene();
  }
}

TEST_F(frame_edits, ComponentsSwitchedBackOnKeepTheirCreationOrder) {
  std::vector<Actor*> actors;
  for (const char* label : {"a", "b", "c", "d"}) actors.push_back(Make(label));
  Frame();
  actors[2]->set_enabled(false);
  actors[0]->gameObject()->SetActive(false);
  Frame();
  // Adding reactivated components at the end of the list would give b, d, a, c instead of the
  // creation order.
  actors[0]->gameObject()->SetActive(true);
  actors[2]->set_enabled(true);
  Journal().clear();
  Frame();
  EXPECT_EQ(Updates(), (Strings{"a:update", "b:update", "c:update", "d:update"}));
}

TEST_F(frame_edits, ACallbackAddedDuringUpdatesWaitsForItsStart) {
  Actor* actor = Make("actor");
  Frame();
  // The new actor is enabled within this update step, but its start comes in the next frame and
  // its first update follows that.
  actor->onUpdate = [] { Make("late"); };
  Journal().clear();
  Frame();
  EXPECT_EQ(Updates(), (Strings{"actor:update"}));
  Journal().clear();
  Frame();
  EXPECT_EQ(Updates(), (Strings{"actor:update", "late:update"}));
}

TEST_F(frame_edits, DestroyingASceneOfManyRootsLeavesNone) {
  for (int i = 0; i < 2000; ++i) Make("r" + std::to_string(i));
  Frame();
  engine().world().DestroySceneObjects();
  // Checked without stepping a frame: this call has removed everything by the time it returns,
  // unlike engine::Destroy.
  EXPECT_TRUE(engine().world().roots().empty());
  EXPECT_TRUE(engine().world().AllObjects().empty());
}

}  // namespace
