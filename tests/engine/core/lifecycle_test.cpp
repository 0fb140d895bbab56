/*
 * Checks which callbacks a component gets and in what order, from its creation through frames,
 * switching and destruction. Recorders append "label:callback" lines to the shared journal, and
 * tests compare it with the exact list, so a surplus callback fails as surely as a missing one.
 * Awake, enable and disable run inside the call that causes them; start and the updates wait for a
 * frame. Many tests clear the journal after setup to leave out the creation lines.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "tests/engine/core/journal_fixture.h"
#include "tests/engine/core/recorder.h"

namespace {

using core_test::Journal;
using core_test::Recorder;
using Strings = std::vector<std::string>;

class lifecycle : public core_test::JournalTest {  // NOLINT(readability-identifier-naming)
 protected:
  // Without an object it creates one named after the label. On an active object awake and enable
  // run before the label is set and are journalled as "r"; on an inactive one they come later and
  // carry the label.
  Recorder* Make(const std::string& label, engine::GameObject* go = nullptr) {
    if (go == nullptr) go = engine::GameObject::Create(label);
    auto* r = go->AddComponent<Recorder>();
    r->label = label;
    return r;
  }
};

TEST_F(lifecycle, CreationAndEnableRunInsideAddComponent) {
  auto* go = engine::GameObject::Create("a");
  go->AddComponent<Recorder>();
  // The label is still the default while Awake runs.
  EXPECT_EQ(Journal(), (Strings{"r:awake", "r:enable"}));
}

TEST_F(lifecycle, FrameOrderOfHooks) {
  Make("a");
  Journal().clear();
  Frame(0.02f);
  // A frame of 0.02 s holds exactly one fixed step, which comes between start and update.
  EXPECT_EQ(Journal(), (Strings{"a:start", "a:fixed", "a:update", "a:late"}));
  Journal().clear();
  Frame(0.01f);  // less than a fixed step: no fixed update
  EXPECT_EQ(Journal(), (Strings{"a:update", "a:late"}));
}

TEST_F(lifecycle, StartsRunInSceneOrderBeforeAnyUpdate) {
  Make("a");
  Make("b");
  Journal().clear();
  // Too short for a fixed step, which keeps fixed lines out of the list. Each phase goes through
  // both components before the next phase begins.
  Frame(0.001f);
  EXPECT_EQ(Journal(), (Strings{"a:start", "b:start", "a:update", "b:update", "a:late", "b:late"}));
}

TEST_F(lifecycle, InactiveObjectGetsCallbacksAtFirstActivation) {
  auto* go = engine::GameObject::Create("a");
  go->SetActive(false);
  Make("a", go);
  Frame();
  EXPECT_TRUE(Journal().empty());
  // Awake was held back until now. It runs once, so switching off and on again below adds disable
  // and enable but no second awake.
  go->SetActive(true);
  EXPECT_EQ(Journal(), (Strings{"a:awake", "a:enable"}));
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(Journal(), (Strings{"a:awake", "a:enable", "a:disable", "a:enable"}));
}

TEST_F(lifecycle, ChildOfInactiveParentWaitsForParent) {
  auto* parent = engine::GameObject::Create("p");
  parent->SetActive(false);
  auto* child = engine::GameObject::Create("c", parent->transform());
  Make("c", child);
  // The child's own switch was left on; the parent's state alone holds its callbacks back.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(Journal().empty());
  parent->SetActive(true);
  EXPECT_EQ(Journal(), (Strings{"c:awake", "c:enable"}));
}

TEST_F(lifecycle, SelfDestroyInCreationGetsNoFurtherCallback) {
  auto* go = engine::GameObject::Create("s");
  go->SetActive(false);
  auto* self = go->AddComponent<Recorder>();
  self->label = "s";
  // The recorder destroys its object during awake. It must then get no enable, and the sibling
  // after it not even its awake.
  self->destroySelfInAwake = true;
  auto* sibling = go->AddComponent<Recorder>();
  sibling->label = "t";
  // The raw pointer is no longer valid once the object is gone, so the check after the frames goes
  // through this reference.
  engine::Ref<engine::GameObject> ref(go);
  go->SetActive(true);
  Frames(2);
  EXPECT_FALSE(ref);
  EXPECT_EQ(Journal(), (Strings{"s:awake"}));
}

TEST_F(lifecycle, DestroyIsDeferredIdempotentAndDisablesFirst) {
  auto* r = Make("a");
  engine::Ref<Recorder> ref(r);
  Frame();
  Journal().clear();
  engine::Destroy(r->gameObject());
  // A second request for the same object must add nothing, or the journal would show disable and
  // destroy twice.
  engine::Destroy(r->gameObject());
  EXPECT_TRUE(ref);  // still there until the end of the frame
  Frame();
  EXPECT_FALSE(ref);
  // An object waiting for destruction takes no further part in the frame.
  EXPECT_EQ(Journal(), (Strings{"a:disable", "a:destroy"}));
}

TEST_F(lifecycle, DestroyingParentDestroysChildren) {
  auto* parent = engine::GameObject::Create("p");
  auto* child = engine::GameObject::Create("c", parent->transform());
  // Taken before the destruction, because the child pointer must not be used after the frame.
  engine::Ref<engine::GameObject> childRef(child);
  engine::Destroy(parent);
  Frame();
  EXPECT_FALSE(childRef);
  EXPECT_TRUE(engine().world().roots().empty());
}

TEST_F(lifecycle, DisabledComponentSkipsUpdatesButKeepsObject) {
  auto* r = Make("a");
  Frame();
  Journal().clear();
  r->set_enabled(false);
  // The frame in which the component is off leaves no line. Enabling it afterwards gives enable
  // but not another start.
  Frame();
  r->set_enabled(true);
  EXPECT_EQ(Journal(), (Strings{"a:disable", "a:enable"}));
}

TEST_F(lifecycle, ReparentingUnderInactiveParentDisables) {
  auto* r = Make("a");
  auto* parent = engine::GameObject::Create("p");
  parent->SetActive(false);
  Journal().clear();
  // The object's own switch is untouched; the inactive parent turns it off, and disable runs
  // inside SetParent.
  r->transform()->SetParent(parent->transform());
  EXPECT_FALSE(r->gameObject()->activeInHierarchy());
  EXPECT_EQ(Journal(), (Strings{"a:disable"}));
}

TEST_F(lifecycle, LookUpsSkipAComponentPendingDestruction) {
  auto* parent = engine::GameObject::Create("parent");
  auto* child = engine::GameObject::Create("child");
  child->transform()->SetParent(parent->transform());
  auto* dying = Make("dying", child);
  // The component stays attached until the frame ends. Being older than "fresh", it would be the
  // first match if look-ups did not skip it.
  engine::Destroy(dying);
  auto* fresh = Make("fresh", child);
  EXPECT_EQ(child->GetComponent<Recorder>(), fresh);
  EXPECT_EQ(child->GetComponents<Recorder>(), std::vector<Recorder*>{fresh});
  EXPECT_EQ(parent->GetComponentsInChildren<Recorder>(), std::vector<Recorder*>{fresh});
  EXPECT_EQ(child->GetComponentInParent<Recorder>(), fresh);
  Frame();
  EXPECT_EQ(child->GetComponent<Recorder>(), fresh);
}

}  // namespace

namespace {

// Starts a second recorder on its object from its own Start.
class Spawner : public core_test::Recorder {
 public:
  // The child's awake and enable run inside AddComponent as "r". Its label is set before its start
  // comes, so that line reads "spawner.child:start".
  void Start() override {
    Recorder::Start();
    auto* child = gameObject()->AddComponent<Recorder>();
    child->label = label + ".child";
  }
};

TEST_F(lifecycle, StartRunsOnceWhenFirstEnabledAndSameStepForComponentsAddedByAStart) {
  auto* waiting = Make("waiting");
  // Disabled before any frame, so its start stays pending and the first frame's list has no line
  // from it.
  waiting->set_enabled(false);
  auto* spawner = engine::GameObject::Create("spawner")->AddComponent<Spawner>();
  spawner->label = "spawner";
  Journal().clear();
  Frame(0.001f);
  // The start pass goes on to the child added during it, so the child starts, updates and
  // late-updates in the same frame as its spawner.
  EXPECT_EQ(Journal(),
            (Strings{"spawner:start", "r:awake", "r:enable", "spawner.child:start", "spawner:update",
                     "spawner.child:update", "spawner:late", "spawner.child:late"}));
  Journal().clear();
  waiting->set_enabled(true);
  Frame(0.001f);
  Frame(0.001f);
  // Two frames have passed since the component was enabled, so a start that repeated would count
  // 2.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "waiting:start"), 1);
  // Enable is written by set_enabled itself, before the frame. The start follows at once because
  // starts precede updates and the spawner pair has started already.
  EXPECT_EQ(Journal().front(), "waiting:enable");
  EXPECT_EQ(Journal().at(1), "waiting:start");
}

}  // namespace
