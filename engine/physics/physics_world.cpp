/*
 * Keeps a Box2D world in step with the scene. Components join and leave the lists through Add,
 * Remove and Forget; their Box2D objects are made later, in FixedStep. That step pushes transforms
 * and settings in, runs Box2D, writes moved bodies back and then hands out contacts. The synced
 * position and angle stored on a rigid body tell a transform moved by game code from one moved by
 * the simulation. Point and ray queries place colliders afresh but leave fixtures to the next
 * fixed step.
 */
#include "engine/physics/physics_world.h"

#include "engine/input/event_system.h"
#include "engine/render/camera.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_wheel_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box2d_conversions.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_state.h"
#include "engine/physics/collider_tree.h"
#include "engine/physics/collision_recorder.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_builder.h"
#include "engine/physics/trigger_pass.h"
#include "engine/physics/wheel_joint_2d.h"

namespace engine {
namespace {

constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;
constexpr float kFriction = 0.4f;

// In scene units this is -981 per second squared, which ToB2 turns back into -9.81 for Box2D.
const Vector2 kDefaultGravity{0.0f, -9.81f * physics_units::kUnitsPerMeter};

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    case RigidbodyType2D::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

// Null for the ground and for a collider's own static body, which are created without user data.
Rigidbody2D* BodyOf(b2Body* body) { return reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer); }

// The nearest enabled rigid body on the collider's object or above it. The
// bodies above are looked for again only once the hierarchy changed.
Rigidbody2D* AttachedBody(Collider2D& c) {
  ColliderState& s = c.state();
  const std::uint64_t version = Engine::current().world().hierarchyVersion();
  if (s.bodiesVersion != version) {
    s.bodiesAbove.clear();
    // Walking from the object up to the root puts the nearest bodies first, which the search below
    // relies on.
    for (const Transform* t = c.transform(); t != nullptr; t = t->parent()) {
      for (const auto& component : t->gameObject()->components()) {
        if (auto* rb = dynamic_cast<Rigidbody2D*>(component.get())) s.bodiesAbove.push_back(rb);
      }
    }
    s.bodiesVersion = version;
  }
  for (Rigidbody2D* rb : s.bodiesAbove) {
    // Tested on every call, not cached, so switching a body on or off takes effect without a
    // hierarchy change.
    if (rb->isActiveAndEnabled()) return rb;
  }
  return nullptr;
}

}  // namespace

// Box2D destroys a body's fixtures and joints with it; the components
// that pointed at them are told here.
class PhysicsWorld::Goodbyes : public b2DestructionListener {
 public:
  // Box2D calls this only for joints that go with a body; code that destroys a joint directly must
  // clear the pointer itself.
  void SayGoodbye(b2Joint* joint) override {
    if (auto* j = reinterpret_cast<WheelJoint2D*>(joint->GetUserData().pointer)) j->joint_ = nullptr;
  }
  void SayGoodbye(b2Fixture* fixture) override {
    if (auto* c = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer)) {
      // A collider's fixtures sit on a single body, so the first goodbye may drop the whole list:
      // the others are going too.
      c->state().fixtures.clear();
      c->state().fixtureBody = nullptr;
    }
  }
};

PhysicsWorld::PhysicsWorld()
    : goodbyes_(std::make_unique<Goodbyes>()),
      collisions_(std::make_unique<CollisionRecorder>()),
      world_(std::make_unique<b2World>(engine::ToB2(kDefaultGravity))),
      tree_(std::make_unique<ColliderTree>()),
      triggers_(std::make_unique<TriggerPass>()) {
  world_->SetDestructionListener(goodbyes_.get());
  world_->SetContactListener(collisions_.get());
  b2BodyDef ground;
  // A default definition gives a static body at the origin. Wheel joints without a connected body
  // are tied to it.
  ground_ = world_->CreateBody(&ground);
}

PhysicsWorld::~PhysicsWorld() {
  if (pointerRaycaster_ == nullptr) return;
  // The event system was given a raw pointer to the raycaster, so it must let go before the
  // raycaster dies.
  if (EventSystem* events = EventSystem::current()) events->UnregisterRaycaster(pointerRaycaster_.get());
}

void PhysicsWorld::Connect() {
  EventSystem* events = EventSystem::current();
  if (events == nullptr) return;
  pointerRaycaster_ = std::make_unique<PhysicsRaycaster2D>([](Vector2 screen) -> std::optional<Vector2> {
    // Looked up at each pointer test, so a change of main camera is followed.
    const Camera* camera = Camera::main();
    if (camera == nullptr) return std::nullopt;
    return camera->ScreenToWorldPoint(Vector3(screen)).xy();
  });
  events->RegisterRaycaster(pointerRaycaster_.get());
}

PhysicsWorld* PhysicsWorld::running() {
  return Engine::running() ? Engine::current().Get<PhysicsWorld>() : nullptr;
}

Vector2 PhysicsWorld::gravity() const { return FromB2(world_->GetGravity()); }
void PhysicsWorld::set_gravity(Vector2 unitsPerSecondSquared) {
  world_->SetGravity(engine::ToB2(unitsPerSecondSquared));
}

// The order matters: fixtures need the bodies, masses are computed from the fixtures, and joint
// stiffness depends on the masses. Contacts go out last, once transforms and collider places
// reflect the step.
void PhysicsWorld::FixedStep(float dt) {
  SyncBodies();
  for (Collider2D* c : colliders_) {
    Place(*c);
    SyncFixtures(*c);
  }
  UpdateMasses();
  SyncJoints();
  // With only the ground (which carries no fixture), there is nothing to
  // step: every fixture and joint hangs on another body, and most scenes
  // have none.
  if (world_->GetBodyCount() > 1) {
    // A fixed step of 0.02 s becomes five steps of 0.004 s.
    const float h = dt / static_cast<float>(physics_units::kSubsteps);
    for (int i = 0; i < physics_units::kSubsteps; ++i)
      world_->Step(h, kVelocityIterations, kPositionIterations);
  }
  WriteBack();
  // Only colliders riding on moving bodies changed place in the step.
  for (Collider2D* c : colliders_) {
    const Rigidbody2D* rb = c->state().body.get();
    // The trigger pass reads places from collider state and the tree, which would otherwise still
    // hold those from before the step.
    if (rb != nullptr && rb->bodyType() != RigidbodyType2D::Static) Place(*c);
  }
  triggers_->Run(colliders_, *tree_);
  collisions_->Deliver();
}

void PhysicsWorld::SyncBodies() {
  for (Rigidbody2D* rb : bodies_) {
    const b2Transform xf = FrameOf(*rb->transform()).xf;
    if (rb->body_ == nullptr) {
      b2BodyDef def;
      def.type = ToB2(rb->bodyType_);
      def.position = xf.p;
      def.angle = xf.q.GetAngle();
      def.linearVelocity = engine::ToB2(rb->velocity_);
      def.angularVelocity = rb->angularVelocity_ * kDeg2Rad;
      def.gravityScale = rb->gravityScale_;
      def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
      rb->body_ = world_->CreateBody(&def);
    } else {
      // SetType makes Box2D recompute the mass from the fixtures, so the configured mass has to be
      // applied again.
      if (rb->body_->GetType() != ToB2(rb->bodyType_)) {
        rb->body_->SetType(ToB2(rb->bodyType_));
        rb->massDirty_ = true;
      }
      rb->body_->SetGravityScale(rb->gravityScale_);
      const b2Transform synced(b2Vec2(rb->syncedPosition_.x, rb->syncedPosition_.y), b2Rot(rb->syncedAngle_));
      // Differences within the tolerance are left alone, so rounding does not teleport a body that
      // only the simulation moved.
      if (!FramesDiffer(xf, synced)) continue;
      rb->body_->SetTransform(xf.p, xf.q.GetAngle());
      // A teleported dynamic body must react; a kinematic one at rest may
      // sleep, which keeps it out of Box2D's island solving.
      if (rb->bodyType_ == RigidbodyType2D::Dynamic) rb->body_->SetAwake(true);
    }
    // Kept in metres and radians, unlike the transform, for direct comparison with Box2D's values.
    rb->syncedPosition_ = {xf.p.x, xf.p.y};
    rb->syncedAngle_ = xf.q.GetAngle();
  }
}

// Refreshes a collider's shapes, frame, attached body and tree boxes from its transform and
// settings. It leaves fixtures untouched, which is why queries can use it between steps.
void PhysicsWorld::Place(Collider2D& c) {
  ColliderState& s = c.state();
  const B2Frame frame = FrameOf(*c.transform());
  key_.clear();
  c.AppendShapeKey(key_);
  // The key holds the scale and skew but not position or rotation, so plain movement keeps the
  // shapes. Doubling an unrotated object's x scale from 1 changes ex.x from 0.01 to 0.02 and
  // forces a rebuild.
  key_.insert(key_.end(), {frame.shape.ex.x, frame.shape.ex.y, frame.shape.ey.x, frame.shape.ey.y});
  if (key_ != s.shapeKey) {
    s.shapeKey = key_;
    s.shapes.clear();
    c.BuildShapes(frame.shape, s.shapes);
    s.fixturesStale = true;
  }
  // Must come before the tree update, which computes the boxes from this frame.
  s.xf = frame.xf;
  s.body = AttachedBody(c);
  tree_->Update(c);
}

void PhysicsWorld::PlaceAll() {
  for (Collider2D* c : colliders_) Place(*c);
}

// Gives a solid collider fixtures on its rigid body, or on a static body of its own when it has
// none. Needs Place to have run for this collider and SyncBodies for the bodies.
void PhysicsWorld::SyncFixtures(Collider2D& c) {
  ColliderState& s = c.state();
  Rigidbody2D* rb = s.body.get();
  if (c.isTrigger() || s.shapes.empty()) {
    // Triggers live only in our own pass.
    DestroyFixtures(c);
    DestroyOwnBody(c);
    return;
  }
  b2Body* target = rb != nullptr ? rb->body_ : nullptr;
  if (rb != nullptr) {
    // A collider that has gained a rigid body gives up its static one, along with fixtures still
    // on it.
    DestroyOwnBody(c);
  } else {
    if (s.ownBody == nullptr) {
      b2BodyDef def;
      def.position = s.xf.p;
      def.angle = s.xf.q.GetAngle();
      s.ownBody = world_->CreateBody(&def);
    } else if (FramesDiffer(s.ownBody->GetTransform(), s.xf)) {
      s.ownBody->SetTransform(s.xf.p, s.xf.q.GetAngle());
    }
    target = s.ownBody;
  }
  // The attached rigid body has no Box2D body to carry fixtures, so the collider stays without
  // until a later step.
  if (target == nullptr) {
    DestroyFixtures(c);
    return;
  }
  // The collider's pose as seen from the body: with the body at (2, 0) and the collider at (3, 0),
  // both unrotated, this is a shift of (1, 0) metres.
  const b2Transform rel = b2MulT(target->GetTransform(), s.xf);
  // Rebuilding needlessly would end and restart the contacts, and handlers would get an exit and
  // an enter for objects that kept touching.
  if (target == s.fixtureBody && !s.fixturesStale && !FramesDiffer(rel, s.fixtureRel)) return;
  DestroyFixtures(c);
  for (const auto& shape : s.shapes) {
    const auto moved = shape_builder::Moved(*shape, rel);
    b2FixtureDef def;
    // CreateFixture clones the shape, so the moved copy may go at the end of the iteration.
    def.shape = moved.get();
    def.density = 1.0f;  // scaled to the body's mass afterwards
    def.friction = kFriction;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    s.fixtures.push_back(target->CreateFixture(&def));
  }
  s.fixtureBody = target;
  s.fixtureRel = rel;
  s.fixturesStale = false;
  // Adding fixtures with a density changes the body's mass, which UpdateMasses then corrects.
  if (rb != nullptr) rb->massDirty_ = true;
}

void PhysicsWorld::DestroyFixtures(Collider2D& c) {
  ColliderState& s = c.state();
  if (s.fixtureBody != nullptr) {
    // Destroying a fixture ends its contacts, so the recorder may queue exits from here.
    for (b2Fixture* f : s.fixtures) s.fixtureBody->DestroyFixture(f);
    if (Rigidbody2D* owner = BodyOf(s.fixtureBody)) owner->massDirty_ = true;
  }
  s.fixtures.clear();
  s.fixtureBody = nullptr;
}

void PhysicsWorld::DestroyOwnBody(Collider2D& c) {
  ColliderState& s = c.state();
  if (s.ownBody == nullptr) return;
  if (s.fixtureBody == s.ownBody) DestroyFixtures(c);
  world_->DestroyBody(s.ownBody);
  s.ownBody = nullptr;
}

void PhysicsWorld::UpdateMasses() {
  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->body_;
    // A mass of zero or less is not applied; the body keeps what Box2D worked out from its
    // fixtures.
    if (body == nullptr || body->GetType() != b2_dynamicBody || rb->mass_ <= 0.0f) continue;
    if (!rb->massDirty_ && body->GetMass() == rb->mass_) continue;
    rb->massDirty_ = false;
    // Recomputes mass, centre and inertia at density 1, then scales to the wanted mass. If the
    // fixtures give mass 4 and inertia 2 and the wanted mass is 10, inertia becomes 2 * 10 / 4 =
    // 5; the centre stays.
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    // Inertia about the origin grows with mass at a fixed shape.
    data.I = data.mass > 0.0f ? data.I * rb->mass_ / data.mass : 0.0f;
    data.mass = rb->mass_;
    body->SetMassData(&data);
  }
}

// Makes, replaces or drops joints as their bodies come and go. Anchors and the suspension axis are
// read when a joint is created, motor and spring settings at each fixed step.
void PhysicsWorld::SyncJoints() {
  for (WheelJoint2D* j : joints_) {
    const Rigidbody2D* own = j->gameObject()->GetComponent<Rigidbody2D>();
    const Rigidbody2D* other = j->connectedBody.get();
    b2Body* a = own != nullptr && own->isActiveAndEnabled() ? own->body_ : nullptr;
    // No connected body means the ground; a connected body that is switched off gives null, so the
    // joint is removed instead of being pinned to the ground.
    b2Body* b = other != nullptr ? (other->isActiveAndEnabled() ? other->body_ : nullptr) : ground_;
    if (j->joint_ != nullptr && (j->joint_->GetBodyA() != a || j->joint_->GetBodyB() != b)) {
      world_->DestroyJoint(j->joint_);
      j->joint_ = nullptr;
    }
    // Box2D does not allow a joint between a body and itself.
    if (a == nullptr || b == nullptr || a == b) continue;
    if (j->joint_ == nullptr) {
      const Vector3 worldAnchor = j->transform()->TransformPoint(Vector3(j->anchor));
      const b2Vec2 anchor = engine::ToB2(worldAnchor.xy());
      // Writes the computed anchor back to the component, in the connected body's local units.
      if (j->autoConfigureConnectedAnchor && other != nullptr) {
        j->connectedAnchor = other->transform()->InverseTransformPoint(worldAnchor).xy();
      }
      // Without a connected body the anchor is already a world position, as the ground lies at the
      // origin.
      const Vector2 connectedWorld =
          other != nullptr ? other->transform()->TransformPoint(Vector3(j->connectedAnchor)).xy()
                           : j->connectedAnchor;
      b2WheelJointDef def;
      def.bodyA = a;
      def.bodyB = b;
      def.localAnchorA = a->GetLocalPoint(anchor);
      def.localAnchorB =
          b->GetLocalPoint(j->autoConfigureConnectedAnchor ? anchor : engine::ToB2(connectedWorld));
      // The axis is in the local frame of body A: an angle of 90 degrees gives (0, 1), along its y
      // axis.
      const float axis = j->suspension.angle * kDeg2Rad;
      def.localAxisA.Set(std::cos(axis), std::sin(axis));
      def.userData.pointer = reinterpret_cast<uintptr_t>(j);
      j->joint_ = world_->CreateJoint(&def);
    }
    auto* wheel = static_cast<b2WheelJoint*>(j->joint_);
    wheel->EnableMotor(j->useMotor);
    wheel->SetMotorSpeed(j->motor.motorSpeed * kDeg2Rad);
    // Torque scales with length squared, so 10,000 in scene units is 1 newton metre.
    wheel->SetMaxMotorTorque(physics_units::TorqueToBox2D(j->motor.maxMotorTorque));
    float stiffness = 0.0f;
    float damping = 0.0f;
    // Turns frequency and damping ratio into spring constants using both bodies' masses, so a
    // change of mass needs new values.
    b2LinearStiffness(stiffness, damping, j->suspension.frequency, j->suspension.dampingRatio, a, b);
    wheel->SetStiffness(stiffness);
    wheel->SetDamping(damping);
  }
}

void PhysicsWorld::WriteBack() {
  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->body_;
    if (body == nullptr || body->GetType() == b2_staticBody) continue;
    const b2Vec2 p = body->GetPosition();
    const float angle = body->GetAngle();
    // An exact match means the step did not move the body, for instance because it sleeps, so its
    // transform is not written.
    if (p.x == rb->syncedPosition_.x && p.y == rb->syncedPosition_.y && angle == rb->syncedAngle_) continue;
    Transform& t = *rb->transform();
    const Vector2 units = FromB2(p);
    // Box2D knows only x and y; the object's own z is kept.
    t.set_position({units.x, units.y, t.position().z});
    t.set_rotationZ(angle * kRad2Deg);
    const b2Transform now = FrameOf(t).xf;  // what the transform holds after rounding
    // Storing what the transform reports, not what the body holds, keeps the next SyncBodies from
    // taking rounding for a move by game code.
    rb->syncedPosition_ = {now.p.x, now.p.y};
    rb->syncedAngle_ = now.q.GetAngle();
  }
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vector2 worldPoint) {
  // Takes in transforms and settings changed since the last fixed step.
  PlaceAll();
  const b2Vec2 p = engine::ToB2(worldPoint);
  std::vector<Collider2D*> candidates;
  // A box of zero size finds the colliders whose tree boxes hold the point; TestPoint below then
  // checks the real shapes.
  tree_->Query(b2AABB{p, p}, nullptr, candidates);
  std::vector<Collider2D*> hits;
  for (Collider2D* c : candidates) {
    const ColliderState& s = c->state();
    if (std::any_of(s.shapes.begin(), s.shapes.end(),
                    [&](const auto& shape) { return shape->TestPoint(s.xf, p); })) {
      hits.push_back(c);
    }
  }
  // The tree returns candidates by address, which varies between runs; registration order does not
  // depend on memory layout.
  std::sort(hits.begin(), hits.end(),
            [](Collider2D* x, Collider2D* y) { return x->state().order < y->state().order; });
  return hits;
}

Collider2D* PhysicsWorld::OverlapPoint(Vector2 worldPoint) {
  const std::vector<Collider2D*> hits = OverlapPointAll(worldPoint);
  return hits.empty() ? nullptr : hits.front();
}

bool PhysicsWorld::ColliderContains(Collider2D& collider, Vector2 worldPoint) {
  ColliderState& s = collider.state();
  // A collider that is switched off must not be placed, since that would put it back into the
  // tree.
  if (!s.registered) return false;
  Place(collider);
  const b2Vec2 p = engine::ToB2(worldPoint);
  return std::any_of(s.shapes.begin(), s.shapes.end(),
                     [&](const auto& shape) { return shape->TestPoint(s.xf, p); });
}

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance) {
  RaycastHit2D best;
  const float length = direction.Length();
  // Written as negations so that NaN is turned away along with zero and negative values.
  if (!(length > 0.0f) || !(distance > 0.0f)) return best;
  distance = std::min(distance, kFarAway);
  PlaceAll();
  const b2Vec2 from = engine::ToB2(origin);
  // The direction need not have length 1: (3, 4) with distance 10 is scaled by 10 / 5 and ends at
  // (6, 8) from the origin.
  const b2Vec2 to = engine::ToB2(origin + direction * (distance / length));
  std::vector<Collider2D*> candidates;
  tree_->QuerySegment(from, to, candidates);
  // Hits lie between 0 and 1, so the first one beats 2. The tie test, which reads best.collider,
  // therefore runs only once a collider is set.
  float bestFraction = 2.0f;
  for (Collider2D* c : candidates) {
    const ColliderState& s = c->state();
    for (const auto& shape : s.shapes) {
      b2RayCastOutput out;
      if (!shape->RayCast(&out, b2RayCastInput{from, to, 1.0f}, s.xf, 0)) continue;
      const bool nearer = out.fraction < bestFraction ||
                          (out.fraction == bestFraction && c->state().order < best.collider->state().order);
      if (!nearer) continue;
      bestFraction = out.fraction;
      best.collider = c;
      best.point = FromB2(from + out.fraction * (to - from));
      best.normal = {out.normal.x, out.normal.y};
      // The fraction is of the whole segment: 0.25 along a cast of 400 units gives 100.
      best.distance = out.fraction * distance;
    }
  }
  return best;
}

void PhysicsWorld::Add(Collider2D& collider) {
  ColliderState& s = collider.state();
  if (s.registered) return;
  s.registered = true;
  // Enabling a collider again gives it a new number, which moves it behind the others in query
  // results.
  s.order = ++nextOrder_;
  s.shapeKey.clear();  // rebuilt at the next sync
  colliders_.push_back(&collider);
}

// The attached body stays in the state, so exits delivered afterwards can still reach the body's
// object.
void PhysicsWorld::Remove(Collider2D& collider) {
  ColliderState& s = collider.state();
  if (!s.registered) return;
  s.registered = false;
  std::erase(colliders_, &collider);
  tree_->Remove(collider);
  DestroyFixtures(collider);
  DestroyOwnBody(collider);
}

// Remove goes first: destroying the fixtures queues the final exits, which the recorder's Forget
// then delivers while the collider still exists.
void PhysicsWorld::Forget(Collider2D& collider) {
  Remove(collider);
  triggers_->Forget(collider);
  collisions_->Forget(collider);
}

void PhysicsWorld::Add(Rigidbody2D& body) {
  if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
}

void PhysicsWorld::Remove(Rigidbody2D& body) {
  std::erase(bodies_, &body);
  if (body.body_ == nullptr) return;
  // Keep what Box2D knew, so the body resumes where it was if switched on again.
  body.velocity_ = FromB2(body.body_->GetLinearVelocity());
  body.angularVelocity_ = body.body_->GetAngularVelocity() * kRad2Deg;
  // The destruction listener clears the pointers of colliders and joints on this body; the next
  // fixed step attaches them anew where it can.
  world_->DestroyBody(body.body_);
  body.body_ = nullptr;
}

void PhysicsWorld::Add(WheelJoint2D& joint) {
  if (std::find(joints_.begin(), joints_.end(), &joint) == joints_.end()) joints_.push_back(&joint);
}

void PhysicsWorld::Remove(WheelJoint2D& joint) {
  std::erase(joints_, &joint);
  if (joint.joint_ != nullptr) world_->DestroyJoint(joint.joint_);
  // Box2D sends no goodbye for a joint destroyed directly, so the pointer is cleared here.
  joint.joint_ = nullptr;
}

static const SubsystemRegistration<PhysicsWorld> kRegistration{30};

}  // namespace engine
