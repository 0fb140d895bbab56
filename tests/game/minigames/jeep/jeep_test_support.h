#pragma once

// Shared by the jeep tests: a jeep rig built in code: the body with its
// control, two wheels on wheel joints (the back one with a switched-off
// grip polygon), the mud shown on them, a camera, the camera's end marker
// and the finish marker.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/wheel_joint_2d.h"
#include "engine/render/camera.h"
#include "game/minigames/construction_food_jeep/jeep/jeep_car_control.h"
#include "tests/support/engine_fixture.h"

namespace jeep_test {

inline constexpr float kStep = 0.02f;  // one physics step per frame

struct RigOptions {
  /// Dynamic: a jeep on wheels on flat ground (top at y = 0). Static or
  /// Kinematic: a body that goes only where the test puts it.
  engine::RigidbodyType2D body = engine::RigidbodyType2D::Dynamic;
  bool way1 = false;
  float finishX = 1.0e5f;
  float endCameraX = 1.0e5f;
  float cameraX = 0.0f;
};

struct Rig {
  game::JeepCarControl* control = nullptr;
  engine::GameObject* jeep = nullptr;
  engine::GameObject* wheelBack = nullptr;
  engine::GameObject* wheelFront = nullptr;
  engine::WheelJoint2D* back = nullptr;
  engine::WheelJoint2D* front = nullptr;
  engine::PolygonCollider2D* grip = nullptr;
  engine::GameObject* mudBack = nullptr;
  engine::GameObject* mudFront = nullptr;
  engine::GameObject* camera = nullptr;
  engine::GameObject* finish = nullptr;

  float x() const { return jeep->transform()->position().x; }
  void MoveTo(float x) const {
    engine::Vector3 p = jeep->transform()->position();
    p.x = x;
    jeep->transform()->set_position(p);
  }
};

inline engine::GameObject* Marker(const std::string& name, float x) {
  auto* go = engine::GameObject::Create(name);
  go->transform()->set_position({x, 0, 0});
  return go;
}

inline engine::GameObject* Hidden(const std::string& name) {
  auto* go = engine::GameObject::Create(name);
  go->SetActive(false);
  return go;
}

inline engine::GameObject* MakeWheel(const std::string& name, float x) {
  auto* go = engine::GameObject::Create(name);
  go->transform()->set_position({x, 30, 0});
  go->AddComponent<engine::Rigidbody2D>()->set_mass(0.5f);
  go->AddComponent<engine::CircleCollider2D>()->set_radius(30);
  return go;
}

/// The rig; the control is created last, as scene data would give it.
inline Rig MakeRig(const RigOptions& o = {}) {
  Rig rig;
  if (o.body == engine::RigidbodyType2D::Dynamic) {
    auto* ground = engine::GameObject::Create("ground");
    ground->transform()->set_position({0, -50, 0});
    ground->AddComponent<engine::BoxCollider2D>()->set_size({40000, 100});
  }
  rig.jeep = engine::GameObject::Create("Jeep");
  rig.jeep->SetActive(false);
  rig.jeep->transform()->set_position({0, 90, 0});
  auto* body = rig.jeep->AddComponent<engine::Rigidbody2D>();
  body->set_bodyType(o.body);
  body->set_mass(2.0f);
  rig.jeep->AddComponent<engine::BoxCollider2D>()->set_size({200, 40});
  rig.wheelBack = MakeWheel("WheelBack", -70);
  rig.wheelFront = MakeWheel("WheelFront", 70);
  rig.grip = rig.wheelBack->AddComponent<engine::PolygonCollider2D>();
  rig.grip->set_points({{-34, -34}, {34, -34}, {34, 34}, {-34, 34}});
  rig.grip->set_enabled(false);
  for (auto [wheel, x] : {std::pair{rig.wheelBack, -70.0f}, std::pair{rig.wheelFront, 70.0f}}) {
    auto* joint = rig.jeep->AddComponent<engine::WheelJoint2D>();
    joint->connectedBody = wheel->GetComponent<engine::Rigidbody2D>();
    joint->anchor = {x, -60};
    (wheel == rig.wheelBack ? rig.back : rig.front) = joint;
  }
  rig.mudBack = Hidden("MudBack");
  rig.mudFront = Hidden("MudFront");
  rig.camera = engine::GameObject::Create("Camera");
  rig.camera->transform()->set_position({o.cameraX, 5, -10});
  auto* camera = rig.camera->AddComponent<engine::Camera>();
  rig.finish = Marker("PositionLoadScence", o.finishX);

  auto* control = rig.jeep->AddComponent<game::JeepCarControl>();
  // As scene data names them: both joint fields can only name the first.
  control->p_BackWhellJoint = rig.back;
  control->p_FrontWhellJoint = rig.back;
  control->p_WheelBack = rig.wheelBack;
  control->p_WheelFront = rig.wheelFront;
  control->p_MireWhellBack = rig.mudBack;
  control->p_MireWhellFront = rig.mudFront;
  control->p_Camara = rig.camera;
  control->p_PositionEndCamera = Marker("PositionEndCamera", o.endCameraX);
  control->p_PositionLoadScence = rig.finish;
  control->P_MainCamera = camera;
  control->p_Way1 = o.way1;
  rig.control = control;
  rig.jeep->SetActive(true);
  return rig;
}

}  // namespace jeep_test
