#include <gtest/gtest.h>

#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/wheel_joint_2d.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::RigidbodyType2D;
using engine::Vector2;
using physics_test::ContactLog;
using physics_test::physics;
using physics_test::Strings;

engine::Rigidbody2D* Wheel(const std::string& name, Vector2 position, float radius) {
  auto* go = engine::GameObject::Create(name);
  go->transform()->set_position(engine::Vector3(position));
  auto* rb = go->AddComponent<engine::Rigidbody2D>();
  go->AddComponent<engine::CircleCollider2D>()->set_radius(radius);
  return rb;
}

// A chassis on two wheels standing on a long flat ground whose top is y = 0.
struct Car {
  engine::GameObject* chassis;
  engine::WheelJoint2D* back;
  engine::WheelJoint2D* front;
};

Car BuildCar(float motorSpeed) {
  auto* ground = engine::GameObject::Create("ground");
  ground->transform()->set_position({0, -50, 0});
  ground->AddComponent<engine::BoxCollider2D>()->set_size({20000, 100});
  auto* chassis = engine::GameObject::Create("chassis");
  chassis->transform()->set_position({0, 90, 0});
  chassis->AddComponent<engine::Rigidbody2D>()->set_mass(2.0f);
  chassis->AddComponent<engine::BoxCollider2D>()->set_size({200, 40});
  Car car{chassis, nullptr, nullptr};
  for (float x : {-70.0f, 70.0f}) {
    engine::Rigidbody2D* wheel = Wheel(x < 0 ? "back" : "front", {x, 30}, 30);
    auto* joint = chassis->AddComponent<engine::WheelJoint2D>();
    joint->connectedBody = wheel;
    joint->anchor = {x, -60};
    joint->useMotor = true;
    joint->motor.motorSpeed = motorSpeed;
    joint->motor.maxMotorTorque = 100000.0f;
    (x < 0 ? car.back : car.front) = joint;
  }
  return car;
}

TEST_F(physics, WheelJointCarDrivesTheWayTheMotorSignSays) {
  struct Case {
    float motorSpeed;  // degrees per second
    float sign;        // expected direction of travel along x
  };
  for (const Case& c : {Case{-720.0f, 1.0f}, Case{720.0f, -1.0f}}) {
    SCOPED_TRACE(c.motorSpeed);
    Restart();
    Car car = BuildCar(c.motorSpeed);
    Frames(120);  // two seconds
    const engine::Vector3 p = car.chassis->transform()->position();
    EXPECT_GT(p.x * c.sign, 100.0f);
    EXPECT_NEAR(p.y, 90.0f, 40.0f);  // still on its wheels
    ASSERT_NE(car.back->joint(), nullptr);
  }
}

TEST_F(physics, MotorOffLeavesTheCarStanding) {
  Car car = BuildCar(-720.0f);
  car.back->useMotor = false;
  car.front->useMotor = false;
  Frames(120);
  EXPECT_NEAR(car.chassis->transform()->position().x, 0.0f, 5.0f);
}

TEST_F(physics, JeepWheelSpeedIsNotCapped) {
  // Box2D caps each step at a quarter turn; sub-steps keep -15000 deg/s.
  engine::Rigidbody2D* spun = Wheel("spun", {0, 0}, 30);
  spun->set_gravityScale(0.0f);
  spun->set_angularVelocity(-15000.0f);
  // A wheel brought to speed by a motor, on a fixed chassis.
  auto* chassis = engine::GameObject::Create("chassis");
  chassis->transform()->set_position({500, 0, 0});
  chassis->AddComponent<engine::Rigidbody2D>()->set_bodyType(RigidbodyType2D::Static);
  engine::Rigidbody2D* driven = Wheel("driven", {500, 0}, 30);
  driven->set_gravityScale(0.0f);
  auto* joint = chassis->AddComponent<engine::WheelJoint2D>();
  joint->connectedBody = driven;
  joint->useMotor = true;
  joint->motor = {-15000.0f, 370000.0f};

  Step();
  EXPECT_NEAR(spun->angularVelocity(), -15000.0f, 1.0f);
  // 300 degrees clockwise in one 0.02 s step.
  EXPECT_NEAR(spun->transform()->rotationZ(), 60.0f, 0.5f);
  Frames(30);
  EXPECT_NEAR(driven->angularVelocity(), -15000.0f, 15.0f);
}

TEST_F(physics, DynamicBoxesReportCollisionEnter) {
  auto* a = Box("a", {-100, 0}, {50, 50}, false, RigidbodyType2D::Dynamic);
  auto* b = Box("b", {100, 0}, {50, 50}, false, RigidbodyType2D::Dynamic);
  for (auto [box, speed] : {std::pair{a, 300.0f}, std::pair{b, -300.0f}}) {
    auto* rb = box->gameObject()->GetComponent<engine::Rigidbody2D>();
    rb->set_gravityScale(0.0f);
    rb->set_velocity({speed, 0});
  }
  ContactLog* logA = Log(a);
  ContactLog* logB = Log(b);
  Frames(30);  // they meet after about a quarter second
  EXPECT_EQ(logA->events, (Strings{"hit b"}));
  EXPECT_EQ(logB->events, (Strings{"hit a"}));
  EXPECT_LT(a->transform()->position().x, b->transform()->position().x);
  // Pulling one away ends the contact.
  b->transform()->set_position({1000, 0, 0});
  Step();
  EXPECT_EQ(logA->events, (Strings{"hit b", "part b"}));
}

TEST_F(physics, DynamicBodyFallsAndWritesItsTransform) {
  auto* box = Box("a", {0, 500}, {50, 50}, false, RigidbodyType2D::Dynamic);
  Frames(60);  // one second of free fall: about 490 units at 981 units/s^2
  EXPECT_NEAR(box->transform()->position().y, 500.0f - 490.5f, 15.0f);
}

}  // namespace

namespace {

// The body a collider moves with is the nearest enabled one at or above it,
// as the hierarchy and the bodies' switches are now.
TEST_F(physics, AttachedBodyFollowsParentsAndSwitches) {
  engine::BoxCollider2D* box = Box("box", {0, 0}, {1, 1}, false);
  Step();
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  auto* holder = engine::GameObject::Create("holder");
  auto* outer = holder->AddComponent<engine::Rigidbody2D>();
  outer->set_bodyType(engine::RigidbodyType2D::Kinematic);
  box->transform()->SetParent(holder->transform());
  Step();
  EXPECT_EQ(box->attachedRigidbody(), outer) << "moved under a body";
  auto* own = box->gameObject()->AddComponent<engine::Rigidbody2D>();
  own->set_bodyType(engine::RigidbodyType2D::Kinematic);
  Step();
  EXPECT_EQ(box->attachedRigidbody(), own) << "a nearer body added";
  own->set_enabled(false);
  Step();
  EXPECT_EQ(box->attachedRigidbody(), outer) << "the nearer body switched off";
}

}  // namespace
