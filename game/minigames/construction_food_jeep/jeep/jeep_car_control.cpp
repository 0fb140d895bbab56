/*
 * Drives a jeep by setting motor speed and torque on two wheel joints. Input is read in Update,
 * which only stores the wanted speed on a press and switches the motors off on a release;
 * FixedUpdate keeps the boost window, picks the torques and writes them to the joints. StartWindow
 * and SpeedUp are the two ends of a boost: both set the torques and the grip collider, one to
 * normal, one to boosted. Update also moves the camera, tests for the win and samples wheel angles
 * for the mud. Awake must have resolved the joints, driver and grip before any of this has an
 * effect.
 */
#include "game/minigames/construction_food_jeep/jeep/jeep_car_control.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/journey/stb_loader.h"
#include "game/minigames/construction_food_jeep/jeep/set_anim_pimble_driver_car.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(JeepCarControl);

void JeepCarControl::Reflect(engine::TypeBuilder<JeepCarControl>& t) {
  t.Field("p_BackWhellJoint", &JeepCarControl::p_BackWhellJoint, "wheel joint with motor of the back wheel")
      .Field("p_FrontWhellJoint", &JeepCarControl::p_FrontWhellJoint,
             "wheel joint with motor of the front wheel")
      .Field("p_WheelBack", &JeepCarControl::p_WheelBack,
             "back wheel; its polygon collider is the boost grip")
      .Field("p_WheelFront", &JeepCarControl::p_WheelFront, "front wheel")
      .Field("p_MireWhellBack", &JeepCarControl::p_MireWhellBack, "mud shown on the back wheel")
      .Field("p_MireWhellFront", &JeepCarControl::p_MireWhellFront, "mud shown on the front wheel")
      .Field("p_Camara", &JeepCarControl::p_Camara, "camera object following the jeep")
      .Field("p_PositionEndCamera", &JeepCarControl::p_PositionEndCamera,
             "the camera stops following at its x")
      .Field("p_PositionLoadScence", &JeepCarControl::p_PositionLoadScence,
             "finish marker: passing its x wins")
      .Field("P_MainCamera", &JeepCarControl::P_MainCamera,
             "main camera, moved onto the storyboard at the win")
      .Field("p_sLoader", &JeepCarControl::p_sLoader, "the scene's storyboard loader; may be empty")
      .Field("p_Pimble", &JeepCarControl::p_Pimble, "the driver object")
      .Field("p_Way1", &JeepCarControl::p_Way1, "boost on two presses within a window")
      .Field("p_SpeedCar", &JeepCarControl::p_SpeedCar, "motor speed while driving, degrees per second")
      .Field("p_maxMotorTorque", &JeepCarControl::p_maxMotorTorque, "maximum torque of the back motor")
      .Field("p_maxMotorTorque2", &JeepCarControl::p_maxMotorTorque2, "maximum torque of the front motor")
      .Method("CheckLoadScence", &JeepCarControl::CheckLoadScence)
      .Method("SpeedUp", &JeepCarControl::SpeedUp)
      .Method("LoadSceneSTBFinal", &JeepCarControl::LoadSceneSTBFinal)
      .Method("ChangeSceneDecor", &JeepCarControl::ChangeSceneDecor);
}

namespace {
bool Holds(const engine::WheelJoint2D* joint, const engine::GameObject* wheel) {
  return joint != nullptr && joint->connectedBody && joint->connectedBody->gameObject() == wheel;
}

// Scene data names a component of an object by its type only, so the two
// joints on the jeep's body cannot both be named there: a field that does
// not hold its wheel takes the body's joint that does.
void TakeJointOf(engine::Ref<engine::WheelJoint2D>& field, const engine::GameObject* wheel,
                 const engine::GameObject& body) {
  // A field that already holds its wheel is left alone, and if no joint on the body holds the
  // wheel the field keeps what it had.
  if (wheel == nullptr || Holds(field.get(), wheel)) return;
  for (engine::WheelJoint2D* joint : body.GetComponents<engine::WheelJoint2D>()) {
    if (Holds(joint, wheel)) {
      field = joint;
      return;
    }
  }
}
}  // namespace

void JeepCarControl::Awake() {
  TakeJointOf(p_BackWhellJoint, p_WheelBack.get(), *gameObject());
  TakeJointOf(p_FrontWhellJoint, p_WheelFront.get(), *gameObject());
  if (p_Pimble) m_driver = p_Pimble->GetComponent<SetAnimPimbleDriverCar>();
  if (p_WheelBack) m_backGrip = p_WheelBack->GetComponent<engine::PolygonCollider2D>();
}

void JeepCarControl::Start() {
  if (p_Camara) {
    m_cameraStart = p_Camara->transform()->position();
    // The gap is kept for the whole ride: with the camera at 100 and the jeep at 40 it is 60, so a
    // jeep at 90 puts the camera at 150.
    m_cameraOffsetX = m_cameraStart.x - JeepX();
  }
  m_timer = 0.0f;
  m_countPress = 0;
  m_checkedWindow = false;
  m_isHold = false;
  // The first window starts where the jeep stands, so it is judged by the
  // jeep's own progress like every later one.
  m_startX = JeepX();
  m_mudFront = {};
  m_mudBack = {};
  m_cameraReset = {0.0f, 0.0f, -10.0f};
}

float JeepCarControl::JeepX() const { return transform()->position().x; }

void JeepCarControl::Update() {
  // The camera follows before the win is tested, so in the winning frame the storyboard position
  // is written last.
  FollowCamera();
  CheckLoadScence();
  // The front wheel goes first because its sampler sets m_distanceDriven, which the back wheel's
  // mud test reads as well.
  SampleMud(m_mudFront, p_WheelFront.get(), p_MireWhellFront.get(), true);
  SampleMud(m_mudBack, p_WheelBack.get(), p_MireWhellBack.get(), false);
  if (engine::Input::GetMouseButtonDown(0)) Press();
  if (engine::Input::GetMouseButtonUp(0)) Release();
}

void JeepCarControl::FollowCamera() {
  // Once won, the camera stays on the closing storyboard.
  if (!p_Camara || !p_PositionEndCamera || IsFinished()) return;
  engine::Transform* camera = p_Camara->transform();
  engine::Vector3 at = camera->position();
  // The camera's own x is tested before the move, so the last step may carry it a little past the
  // marker; from then on it stays, even if the jeep rolls back.
  if (at.x >= p_PositionEndCamera->transform()->position().x) return;
  at.x = JeepX() + m_cameraOffsetX;
  camera->set_position(at);
}

void JeepCarControl::CheckLoadScence() {
  if (IsFinished() || !p_PositionLoadScence) return;
  if (JeepX() <= p_PositionLoadScence->transform()->position().x) return;
  STB_Loader* loader = p_sLoader.get();
  m_finish.Finish(loader, DecorLoad::Direct);
  if (loader != nullptr && P_MainCamera) P_MainCamera->transform()->set_position(m_cameraReset);
}

void JeepCarControl::SampleMud(MudSampler& sampler, engine::GameObject* wheel, engine::GameObject* mud,
                               bool front) {
  if (wheel == nullptr) return;
  // A timer of exactly 0 marks a new sample: it is so at the start and after each evaluation, and
  // the reference angle is taken then.
  if (sampler.timer == 0.0f) {
    sampler.referenceAngle = wheel->transform()->eulerAngles().z;
    if (front) m_frontStartX = JeepX();
  }
  if (sampler.timer > kMudSampleSeconds) {
    const float angle = wheel->transform()->eulerAngles().z;
    if (front) m_distanceDriven = JeepX() - m_frontStartX;
    // Angles in [0, 360) compared as they are: a turn across 0 reads large.
    const float turned = std::fabs(angle - sampler.referenceAngle);
    if (mud != nullptr) {
      // From 30 to 200 degrees is a turn of 170, which shows the mud if the jeep gained ground;
      // from 30 to 120 is 90, which hides it. A large turn without progress leaves the mud as it
      // is.
      if (turned > kMudSpinDegrees && !mud->activeSelf() && m_distanceDriven > 0.0f) {
        mud->SetActive(true);
      } else if (turned <= kMudSpinDegrees && mud->activeSelf()) {
        mud->SetActive(false);
      }
    }
    sampler.timer = 0.0f;
  } else {
    sampler.timer += engine::Time::deltaTime();
  }
}

void JeepCarControl::Press() {
  ++m_countPress;
  m_isHold = true;
  // The sign is negative because that turns the wheels toward larger x: a p_SpeedCar of 15000
  // gives -15000.
  m_speedCar = -static_cast<float>(p_SpeedCar);
  if (m_driver) m_driver->ChangeAnimPimbleDriverRun();
}

void JeepCarControl::Release() {
  m_speedCar = 0.0f;
  // Only the clock restarts here. The press count, the start x and a running boost carry over, so
  // the window lasts a further full second from the release.
  m_timer = 0.0f;
  m_isHold = false;
  // Done here as well as in DriveMotors, so the wheels are freed without waiting for the next
  // physics step.
  SetMotorsOff();
  if (m_driver) m_driver->ChangeAnimPimbleDriverStop();
}

void JeepCarControl::FixedUpdate() {
  m_timer += engine::Time::fixedDeltaTime();
  if (m_timer > kWindowSeconds) {
    StartWindow();
  } else {
    TestBoost();
  }
  // Runs last, so torques changed by StartWindow or SpeedUp reach the joints in the same step.
  DriveMotors();
}

void JeepCarControl::StartWindow() {
  m_timer = 0.0f;
  m_countPress = 0;
  m_checkedWindow = false;
  m_startX = JeepX();
  // This ends a boost, and it also replaces torques set in the scene data, which therefore hold
  // only until the first window runs out.
  p_maxMotorTorque = kTorqueBack;
  p_maxMotorTorque2 = kTorqueFront;
  if (m_backGrip && m_backGrip->enabled()) m_backGrip->set_enabled(false);
}

void JeepCarControl::TestBoost() {
  if (p_Way1) {
    // This repeats on each step while the count stands; SpeedUp writes the same values again, so
    // that does no more than the first call.
    if (m_countPress >= 2) SpeedUp();
    return;
  }
  // The test waits for a held finger: if none is down at half a second, it runs at the first later
  // step of the window that has one.
  if (m_timer <= kStuckTestSeconds || m_checkedWindow || !m_isHold) return;
  m_checkedWindow = true;
  // Stuck, or rolling back.
  if (JeepX() - m_startX < kStuckDistance) SpeedUp();
}

void JeepCarControl::SpeedUp() {
  p_maxMotorTorque = kBoostTorqueBack;
  p_maxMotorTorque2 = kBoostTorqueFront;
  if (m_backGrip && !m_backGrip->enabled()) m_backGrip->set_enabled(true);
}

void JeepCarControl::DriveMotors() {
  // An exact comparison works because Release assigns 0 itself and the value is not computed in
  // steps.
  if (m_speedCar == 0.0f) {
    SetMotorsOff();
    return;
  }
  if (p_BackWhellJoint) {
    p_BackWhellJoint->useMotor = true;
    p_BackWhellJoint->motor = {m_speedCar, static_cast<float>(p_maxMotorTorque)};
  }
  if (p_FrontWhellJoint) {
    p_FrontWhellJoint->useMotor = true;
    p_FrontWhellJoint->motor = {m_speedCar, static_cast<float>(p_maxMotorTorque2)};
  }
}

void JeepCarControl::SetMotorsOff() {
  if (p_BackWhellJoint) p_BackWhellJoint->useMotor = false;
  if (p_FrontWhellJoint) p_FrontWhellJoint->useMotor = false;
}

// Calls the static loader directly and leaves m_finish untouched, so IsFinished does not change.
void JeepCarControl::LoadSceneSTBFinal() { MinigameFinish::FadeToStoryboardScene(); }

void JeepCarControl::ChangeSceneDecor() { MinigameFinish::LoadDecor(DecorLoad::Direct); }

}  // namespace game
