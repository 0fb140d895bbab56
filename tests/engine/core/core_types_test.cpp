/*
 * Checks small building blocks of the engine, each in its own test on a fresh fixture engine:
 * resettable globals, events, references to destroyed objects, transforms, random ranges and fixed
 * steps. Destruction is deferred, so tests that destroy an object step a frame before they look
 * for the effect. The rest mostly compare results with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/static_state.h"
#include "tests/support/engine_fixture.h"

namespace {

// The value given here is what a new engine restores, whatever a test stored before.
engine::Static<int> g_counter{5};

class core : public testing_support::EngineTest {};  // NOLINT(readability-identifier-naming)

TEST_F(core, StaticsResetWhenANewEngineStarts) {
  g_counter = 9;
  Restart();
  EXPECT_EQ(g_counter.get(), 5);
}

TEST_F(core, EventsRunInOrderOverASnapshotAndSkipDeadOwners) {
  engine::Event<int> event;
  std::vector<std::string> log;
  auto* owner = engine::GameObject::Create("owner");
  // Declared before the subscription because the handler reads it by reference when it runs, after
  // Subscribe has filled it in.
  engine::EventToken self = 0;
  self = event.Subscribe([&](int v) {
    log.push_back("first " + std::to_string(v));
    event.Unsubscribe(self);
    event.Subscribe([&](int) { log.push_back("added"); });
  });
  event.Subscribe(owner, [&](int) { log.push_back("owned"); });
  // The first handler removes itself and adds another while the event runs. The call works on the
  // list as it was, so "owned" still runs and "added" waits for the next Invoke.
  event.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first 1", "owned"}));
  engine::Destroy(owner);
  Frame();
  log.clear();
  // The first handler is gone and the owned one is skipped with its dead owner, which leaves the
  // one added during the first call.
  event.Invoke(2);
  EXPECT_EQ(log, (std::vector<std::string>{"added"}));
}

TEST_F(core, RefReadsNullOnceTargetIsDestroyed) {
  auto* go = engine::GameObject::Create("x");
  engine::Ref<engine::GameObject> ref(go);
  // Destroying the object must clear this reference too, although the transform is not destroyed
  // by itself.
  engine::Ref<engine::Transform> t(go->transform());
  EXPECT_EQ(ref.get(), go);
  engine::Destroy(go);
  Frame();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(t);
}

TEST_F(core, SetParentKeepsWorldPlacementOrLocalValues) {
  auto* parent = engine::GameObject::Create("p");
  parent->transform()->set_localPosition({100, 50, 0});
  parent->transform()->set_localEulerAngles({0, 0, 90});
  parent->transform()->set_localScale({2, 2, 1});
  auto* child = engine::GameObject::Create("c");
  child->transform()->set_localPosition({100, 70, 0});
  // Keeping the world placement means solving for local values. The child lies (0, 20) from the
  // parent; turned back by 90 degrees that is (20, 0), and divided by the scale of 2 it is (10,
  // 0).
  child->transform()->SetParent(parent->transform(), true);
  const engine::Vector3 world = child->transform()->position();
  EXPECT_NEAR(world.x, 100, 1e-3);
  EXPECT_NEAR(world.y, 70, 1e-3);
  EXPECT_NEAR(child->transform()->localPosition().x, 10, 1e-3);
  EXPECT_NEAR(child->transform()->localPosition().y, 0, 1e-3);
  EXPECT_NEAR(child->transform()->lossyScale().x, 1, 1e-4);
  EXPECT_NEAR(child->transform()->rotationZ(), 0, 1e-3);

  auto* other = engine::GameObject::Create("o");
  other->transform()->set_localPosition({1, 2, 0});
  // With false the local numbers stay as they are, so the object moves in the world instead.
  other->transform()->SetParent(parent->transform(), false);
  EXPECT_EQ(other->transform()->localPosition(), engine::Vector3(1, 2, 0));
}

TEST_F(core, TransformFindAndSiblings) {
  auto* root = engine::GameObject::Create("root");
  auto* a = engine::GameObject::Create("a", root->transform());
  engine::GameObject::Create("b", root->transform());
  engine::GameObject::Create("deep", a->transform());
  EXPECT_EQ(root->transform()->Find("a/deep")->gameObject()->name(), "deep");
  // A bare name matches direct children; a grandchild needs the path through its parent.
  EXPECT_EQ(root->transform()->Find("deep"), nullptr);
  a->transform()->SetAsLastSibling();
  EXPECT_EQ(root->transform()->GetChild(0)->gameObject()->name(), "b");
}

TEST_F(core, RandomRangesAndSeeds) {
  engine::RandomSource r(42);
  for (int i = 0; i < 2000; ++i) {
    // The integer range excludes its upper bound, while the float range below may return it.
    const int v = r.Range(3, 7);
    EXPECT_GE(v, 3);
    EXPECT_LT(v, 7);
    const float f = r.Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
  // An empty or reversed integer range gives back its first argument.
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
  engine::RandomSource a(7), b(7);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST_F(core, FixedStepsFollowAccumulatedTime) {
  int fixed = 0;
  class Counter : public engine::Component, public engine::IFixedUpdate {
   public:
    int* count = nullptr;
    void FixedUpdate() override { ++*count; }
  };
  auto* c = engine::GameObject::Create("f")->AddComponent<Counter>();
  // Must be set before the first frame, since FixedUpdate writes through the pointer unchecked.
  c->count = &fixed;
  // A frame is shorter than a step, so the remainder has to carry over. Dropping it would give no
  // steps at all, and one step per frame would give 60.
  Frames(60);  // one second of 1/60 s frames: 50 fixed steps of 0.02 s
  EXPECT_EQ(fixed, 50);
}

}  // namespace
