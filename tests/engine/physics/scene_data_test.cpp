/*
 * Builds a small scene from JSON and checks that physics components take their values from it. One
 * object carries a body and two colliders; the other carries a body, a box and a wheel joint that
 * refers to the first object's body. The fields are read back before any step can change them,
 * then one step shows that the joint becomes live without logging errors.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/wheel_joint_2d.h"
#include "engine/scene_io/scene_builder.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using physics_test::physics;

TEST_F(physics, ComponentsReadTheirFieldsFromSceneData) {
  // Must exist before the build, since the error counts below cover both the loading and the step.
  engine::LogCapture log;
  // The joint's connectedBody names its target by object id plus component type, so the "id" of
  // the wheel has to match the "ref". Vectors are written as arrays, and the nested motor and
  // suspension objects fill the joint's nested structs.
  const auto doc = nlohmann::json::parse(R"({"objects": [
    {"name": "wheel", "id": "wheel", "components": [
      {"type": "Rigidbody2D", "fields": {"mass": 3, "gravityScale": 0.5, "angularVelocity": -90}},
      {"type": "CircleCollider2D", "fields": {"radius": 30, "offset": [1, 2]}},
      {"type": "PolygonCollider2D", "enabled": false, "fields": {"points": [[0, 0], [10, 0], [0, 10]]}}]},
    {"name": "body", "components": [
      {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic", "velocity": [5, 0]}},
      {"type": "BoxCollider2D", "fields": {"size": [50, 100], "offset": [0, -90], "isTrigger": true}},
      {"type": "WheelJoint2D", "fields": {"connectedBody": {"ref": "wheel", "component": "Rigidbody2D"},
        "anchor": [-70, -50], "useMotor": true,
        "motor": {"motorSpeed": -15000, "maxMotorTorque": 100000},
        "suspension": {"frequency": 4, "dampingRatio": 0.5, "angle": 90}}}]}]})");
  ASSERT_TRUE(engine::SceneBuilder::BuildScene(doc, "physics.json"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  // Find goes by object name; the wheel uses the same text for name and id, while the body has no
  // id at all.
  auto* wheel = engine::Engine::current().world().Find("wheel");
  auto* body = engine::Engine::current().world().Find("body");
  ASSERT_NE(wheel, nullptr);
  ASSERT_NE(body, nullptr);
  auto* rb = wheel->GetComponent<engine::Rigidbody2D>();
  // Floats are compared exactly here, which works because the values in the scene, such as 0.5 and
  // -90, have exact float representations.
  EXPECT_EQ(rb->mass(), 3.0f);
  EXPECT_EQ(rb->gravityScale(), 0.5f);
  EXPECT_EQ(rb->angularVelocity(), -90.0f);
  EXPECT_EQ(wheel->GetComponent<engine::CircleCollider2D>()->radius(), 30.0f);
  EXPECT_EQ(wheel->GetComponent<engine::CircleCollider2D>()->offset(), (engine::Vector2{1, 2}));
  // GetComponent still returns a component that was loaded switched off, so its points can be
  // checked as well.
  EXPECT_FALSE(wheel->GetComponent<engine::PolygonCollider2D>()->enabled());
  EXPECT_EQ(wheel->GetComponent<engine::PolygonCollider2D>()->points().size(), 3u);
  EXPECT_EQ(body->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Kinematic);
  EXPECT_EQ(body->GetComponent<engine::Rigidbody2D>()->velocity(), (engine::Vector2{5, 0}));
  auto* box = body->GetComponent<engine::BoxCollider2D>();
  EXPECT_EQ(box->size(), (engine::Vector2{50, 100}));
  EXPECT_EQ(box->offset(), (engine::Vector2{0, -90}));
  EXPECT_TRUE(box->isTrigger());
  auto* joint = body->GetComponent<engine::WheelJoint2D>();
  // Proves the reference resolved to the very component on the wheel object, not to a copy or to
  // the joint's own body.
  EXPECT_EQ(joint->connectedBody.get(), rb);
  EXPECT_EQ(joint->anchor, (engine::Vector2{-70, -50}));
  EXPECT_TRUE(joint->useMotor);
  EXPECT_EQ(joint->motor.motorSpeed, -15000.0f);
  EXPECT_EQ(joint->motor.maxMotorTorque, 100000.0f);
  EXPECT_EQ(joint->suspension.frequency, 4.0f);
  EXPECT_EQ(joint->suspension.dampingRatio, 0.5f);
  Step();
  // The underlying joint is checked after a step, when the simulation has had a chance to create
  // it from the loaded fields.
  EXPECT_NE(joint->joint(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
