/*
 * Checks which trigger contacts are reported, to whom and when. A table of cases builds two boxes,
 * attaches a log to each, runs a fixed step, applies an optional change, steps again and compares
 * the complete logs. Separate tests cover the timing between fixed steps, delivery to a parent
 * body's object, and a handler that deactivates the other object during its callback.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/box_collider_2d.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::RigidbodyType2D;
using engine::Vector2;
using physics_test::ContactLog;
using physics_test::Strings;

// Two colliders "a" and "b" and what each hears.
struct Scene {
  // Plain pointers that own nothing; an act may destroy the object behind one, so they must not be
  // followed blindly afterwards.
  engine::BoxCollider2D* a = nullptr;
  engine::BoxCollider2D* b = nullptr;
};

// One row of the table: build makes the starting placement, act changes it, and the two lists give
// the exact events in order, with an empty list meaning silence.
struct TriggerCase {
  const char* name;
  std::function<Scene()> build;     // before the first step
  std::function<void(Scene&)> act;  // after one step (may be empty)
  Strings heardByA;                 // over the whole run
  Strings heardByB;
};

using physics_test::physics;

// Overlapping boxes at 0 and 50, 100 wide; apart at 0 and 500.
constexpr Vector2 kSize{100, 100};
constexpr Vector2 kNear{50, 0};
constexpr Vector2 kFar{500, 0};

TEST_F(physics, TriggerRules) {
  const std::vector<TriggerCase> cases = {
      {"kinematic trigger against static collider enters",
       [] {
         // a covers x from -50 to 50 and b from 0 to 100, so they share 50 units. The one
         // kinematic body is enough for a report.
         return Scene{Box("a", {0, 0}, kSize, true, RigidbodyType2D::Kinematic),
                      Box("b", kNear, kSize, false)};
       },
       nullptr,
       {"enter b"},
       {"enter a"}},
      {"two static colliders never report",
       [] {
         // Both are triggers and overlap, yet neither object has a body, so no pair is reported.
         return Scene{Box("a", {0, 0}, kSize, true), Box("b", kNear, kSize, true)};
       },
       nullptr,
       {},
       {}},
      {"two static-typed bodies report",
       [] {
         // Differs from the previous case by having a Rigidbody2D on a. Even with the Static type,
         // its presence makes the pair count.
         return Scene{Box("a", {0, 0}, kSize, true, RigidbodyType2D::Static), Box("b", kNear, kSize, false)};
       },
       nullptr,
       {"enter b"},
       {"enter a"}},
      {"trigger against trigger with one body reports",
       [] {
         return Scene{Box("a", {0, 0}, kSize, true, RigidbodyType2D::Kinematic),
                      Box("b", kNear, kSize, true)};
       },
       nullptr,
       {"enter b"},
       {"enter a"}},
      {"two solid colliders are no trigger pair",
       [] {
         // A body is present but neither side is a trigger, so neither log may receive an enter.
         return Scene{Box("a", {0, 0}, kSize, false, RigidbodyType2D::Kinematic),
                      Box("b", kNear, kSize, false)};
       },
       nullptr,
       {},
       {}},
      {"kinematic trigger moved by its transform enters once",
       [] {
         // a starts at 450 to 550, clear of b at 0 to 100, so the first step reports nothing.
         return Scene{Box("a", kFar, kSize, true, RigidbodyType2D::Kinematic), Box("b", kNear, kSize, false)};
       },
       [](Scene& s) {
         s.a->transform()->set_position({0, 0, 0});
       },
       {"enter b"},
       {"enter a"}},
      {"moving apart exits",
       [] {
         return Scene{Box("a", {0, 0}, kSize, true, RigidbodyType2D::Kinematic),
                      Box("b", kNear, kSize, false)};
       },
       [](Scene& s) {
         // a now covers -550 to -450, well away from b, and the second step reports the exit.
         s.a->transform()->set_position({-500, 0, 0});
       },
       {"enter b", "exit b"},
       {"enter a", "exit a"}},
      {"deactivating an overlapping object exits to the other",
       [] {
         // b's own log sits on the deactivated object and hears no exit, so its list ends with the
         // enter; a, still active, hears both.
         return Scene{Box("a", {0, 0}, kSize, true, RigidbodyType2D::Kinematic),
                      Box("b", kNear, kSize, false)};
       },
       [](Scene& s) { s.b->gameObject()->SetActive(false); },
       {"enter b", "exit b"},
       {"enter a"}},
      {"disabling a collider exits to both",
       [] {
         // Here just the collider goes off. b's object stays active, so its log hears the exit
         // too, unlike in the deactivation case.
         return Scene{Box("a", {0, 0}, kSize, true, RigidbodyType2D::Kinematic),
                      Box("b", kNear, kSize, false)};
       },
       [](Scene& s) { s.b->set_enabled(false); },
       {"enter b", "exit b"},
       {"enter a", "exit a"}},
      {"enabling a collider into an overlap enters",
       [] {
         // Switched off before the first step, so the existing overlap stays silent until act
         // enables the collider.
         Scene s{Box("a", {0, 0}, kSize, true, RigidbodyType2D::Kinematic), Box("b", kNear, kSize, false)};
         s.a->set_enabled(false);
         return s;
       },
       [](Scene& s) { s.a->set_enabled(true); },
       {"enter b"},
       {"enter a"}},
      {"an offset change into an overlap enters",
       [] {
         // With the offset of -90, a covers y from -140 to -40, while b covers -350 to -250, so
         // they start apart.
         Scene s{Box("a", {0, 0}, {50, 100}, true, RigidbodyType2D::Kinematic),
                 Box("b", {0, -300}, kSize, false)};
         s.a->set_offset({0, -90});
         return s;
       },
       [](Scene& s) {
         // The offset of -300 puts a's box at y -350 to -250, level with b, though its transform
         // has not moved.
         s.a->set_offset({0, -300});
       },
       {"enter b"},
       {"enter a"}},
      {"a size change into an overlap enters",
       [] {
         // a reaches up to y = 5 and b begins at y = 50.
         return Scene{Box("a", {0, 0}, {10, 10}, true, RigidbodyType2D::Kinematic),
                      Box("b", {0, 100}, kSize, false)};
       },
       [](Scene& s) {
         // At 200 high a reaches y = 100 and overlaps the lower half of b.
         s.a->set_size({200, 200});
       },
       {"enter b"},
       {"enter a"}},
      {"a trigger switched to solid exits",
       [] {
         // With a solid the pair has no trigger left, so it ends with an exit on both sides
         // although the boxes still overlap.
         return Scene{Box("a", {0, 0}, kSize, true, RigidbodyType2D::Kinematic),
                      Box("b", kNear, kSize, false)};
       },
       [](Scene& s) { s.a->set_isTrigger(false); },
       {"enter b", "exit b"},
       {"enter a", "exit a"}},
      {"an object destroyed while overlapping exits to the survivor, named",
       [] {
         // The exit must still carry the name "b", so the destroyed object's name has to be
         // readable when a is told.
         return Scene{Box("a", {0, 0}, kSize, true, RigidbodyType2D::Kinematic),
                      Box("b", kNear, kSize, false)};
       },
       [](Scene& s) { engine::Destroy(s.b->gameObject()); },
       {"enter b", "exit b"},
       {"enter a"}},
  };
  for (const TriggerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case reuses the names a and b, so each starts from a restarted engine to keep earlier
    // boxes out of its contacts.
    Restart();
    Scene s = c.build();
    // Logs go on after build but before the first step, so they hear the initial overlaps.
    ContactLog* logA = Log(s.a);
    ContactLog* logB = Log(s.b);
    // act may destroy b's object and its log with it. The log is therefore read through this
    // reference, and only while it still tests true.
    const engine::Ref<ContactLog> keepB = logB;
    Step();
    if (c.act) {
      c.act(s);
      Step();
    }
    // The comparison covers the whole list, so a repeated enter or exit in these frames would fail
    // the case.
    Frames(5);  // nothing more arrives
    EXPECT_EQ(logA->events, c.heardByA);
    if (keepB) {
      EXPECT_EQ(keepB->events, c.heardByB);
    }
  }
}

TEST_F(physics, MovedTriggerEntersAtTheNextFixedStepNotBefore) {
  auto* a = Box("a", kFar, kSize, true, RigidbodyType2D::Kinematic);
  Box("b", kNear, kSize, false);
  ContactLog* log = Log(a);
  Step();
  a->transform()->set_position({0, 0, 0});
  Frame(0.01f);  // half a fixed step: no step runs
  EXPECT_TRUE(log->events.empty());
  // The two halves add up to 0.02 s, which completes a fixed step and lets the move be noticed.
  Frame(0.01f);
  EXPECT_EQ(log->events, (Strings{"enter b"}));
}

TEST_F(physics, ContactsReachTheColliderObjectAndItsBodyObject) {
  auto* body = engine::GameObject::Create("car");
  body->AddComponent<engine::Rigidbody2D>()->set_bodyType(RigidbodyType2D::Kinematic);
  // The child has a collider but no body of its own, so it belongs to the body on its parent.
  auto* child = engine::GameObject::Create("wheel", body->transform());
  auto* wheel = child->AddComponent<engine::BoxCollider2D>();
  wheel->set_size(kSize);
  wheel->set_isTrigger(true);
  // One log on each object: a contact of the child's collider must reach both, once each.
  ContactLog* onBody = Log(body->transform());
  ContactLog* onChild = Log(wheel);
  Box("mud", kNear, kSize, false);
  Step();
  EXPECT_EQ(onBody->events, (Strings{"enter mud"}));
  EXPECT_EQ(onChild->events, (Strings{"enter mud"}));
  // Moving the parent carries the child collider away.
  body->transform()->set_position({1000, 0, 0});
  // The child's box now covers x from 950 to 1050, past mud, which ends at 100.
  Step();
  EXPECT_EQ(onChild->events, (Strings{"enter mud", "exit mud"}));
}

// Switching an object off while contacts are being delivered must neither break the pass nor lose
// or double the exit.
TEST_F(physics, HandlerMayDeactivateInsideItsCallback) {
  struct Deactivator : engine::Component, engine::ITriggerHandler2D {
    void OnTriggerEnter2D(engine::Collider2D* other) override { other->gameObject()->SetActive(false); }
    void OnTriggerExit2D(engine::Collider2D*) override { ++exits; }
    int exits = 0;
  };
  auto* a = Box("a", {0, 0}, kSize, true, RigidbodyType2D::Kinematic);
  auto* d = a->gameObject()->AddComponent<Deactivator>();
  auto* b = Box("b", kNear, kSize, false);
  // The enter arrives in this step and its handler deactivates b at once, so b is already inactive
  // when the step returns.
  Step();
  EXPECT_FALSE(b->gameObject()->activeInHierarchy());
  Step();
  // The count is taken after a second step, so an exit sent twice would show as 2.
  EXPECT_EQ(d->exits, 1);
}

}  // namespace
