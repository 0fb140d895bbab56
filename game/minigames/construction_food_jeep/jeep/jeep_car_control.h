#pragma once

// JeepCarControl: the jeep on its wheel joints. While a finger is held
// anywhere the wheel motors drive it toward larger x (the back wheel only,
// unless boosted); a release switches both motors off at once. Play runs
// in one-second windows of physics time: a jeep still less than 20 units
// ahead of the window's start half a second in (or, with p_Way1, two
// presses in the window) gets the boost, a stronger back torque, a driven
// front wheel and the back wheel's grip collider, until the window ends.
// The camera follows the jeep up to its end marker; mud shows on a wheel
// that spun more than 150 degrees over a second while the jeep moved on.
// Passing the finish marker wins the play once per scene visit.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/wheel_joint_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/camera.h"
#include "game/minigames/kit/minigame_play_flow.h"

namespace game {

class SetAnimPimbleDriverCar;
class STB_Loader;

class JeepCarControl : public engine::Component, public engine::IUpdate, public engine::IFixedUpdate {
 public:
  static constexpr int kTorqueBack = 100000;        ///< back torque outside a boost
  static constexpr int kTorqueFront = 0;            ///< front torque outside a boost
  static constexpr int kBoostTorqueBack = 370000;   ///< back torque of a boost
  static constexpr int kBoostTorqueFront = 100000;  ///< front torque of a boost
  static constexpr float kWindowSeconds = 1.0f;     ///< length of a boost window
  static constexpr float kStuckTestSeconds = 0.5f;  ///< into the window when the stuck test runs
  static constexpr float kStuckDistance = 20.0f;    ///< less progress than this is stuck
  static constexpr float kMudSampleSeconds = 1.0f;  ///< between two wheel-angle samples
  static constexpr float kMudSpinDegrees = 150.0f;  ///< more turn than this over a sample shows mud

  /// One wheel's mud sampler.
  struct MudSampler {
    float referenceAngle = 0.0f;  ///< the wheel's angle at the sample's start
    float timer = 0.0f;           ///< seconds into the sample
  };

  engine::Ref<engine::WheelJoint2D> p_BackWhellJoint;   ///< joint holding the back wheel
  engine::Ref<engine::WheelJoint2D> p_FrontWhellJoint;  ///< joint holding the front wheel
  engine::Ref<engine::GameObject> p_WheelBack;       ///< back wheel; its polygon collider is the boost grip
  engine::Ref<engine::GameObject> p_WheelFront;      ///< front wheel
  engine::Ref<engine::GameObject> p_MireWhellBack;   ///< mud shown on the back wheel
  engine::Ref<engine::GameObject> p_MireWhellFront;  ///< mud shown on the front wheel
  engine::Ref<engine::GameObject> p_Camara;          ///< camera object following the jeep
  engine::Ref<engine::GameObject> p_PositionEndCamera;   ///< the camera stops following at this x
  engine::Ref<engine::GameObject> p_PositionLoadScence;  ///< passing this x wins the play
  engine::Ref<engine::Camera> P_MainCamera;              ///< moved onto the storyboard at the win
  engine::Ref<STB_Loader> p_sLoader;                     ///< the scene's storyboard loader; may be empty
  engine::Ref<engine::GameObject> p_Pimble;              ///< the driver (SetAnimPimbleDriverCar)
  bool p_Way1 = false;                                   ///< boost on two presses in a window
  int p_SpeedCar = 15000;                                ///< motor speed while driving, degrees per second
  int p_maxMotorTorque = kTorqueBack;                    ///< back motor's torque
  int p_maxMotorTorque2 = kTorqueFront;                  ///< front motor's torque

  float m_speedCar = 0.0f;        ///< motor speed now; 0 while released
  float m_timer = 0.0f;           ///< seconds into the window
  int m_countPress = 0;           ///< presses in the window
  bool m_checkedWindow = false;   ///< the stuck test of the window ran
  bool m_isHold = false;          ///< the finger is held
  float m_startX = 0.0f;          ///< jeep x at the window's start
  engine::Vector3 m_cameraStart;  ///< camera position at the start
  float m_cameraOffsetX = 0.0f;   ///< camera x - jeep x at the start
  MudSampler m_mudFront;
  MudSampler m_mudBack;
  float m_frontStartX = 0.0f;     ///< jeep x at the front sampler's start
  float m_distanceDriven = 0.0f;  ///< jeep x gained over the front sampler's last sample
  engine::Vector3 m_cameraReset{0.0f, 0.0f, -10.0f};
  MinigameFinish m_finish;
  engine::Ref<SetAnimPimbleDriverCar> m_driver;
  engine::Ref<engine::PolygonCollider2D> m_backGrip;

  /// Wins the play once the jeep has passed the finish marker.
  void CheckLoadScence();
  /// The boost until the window ends.
  void SpeedUp();
  /// Fades into the storyboard scene.
  void LoadSceneSTBFinal();
  /// Loads the decoration scene directly.
  void ChangeSceneDecor();
  /// Whether the win ran in this visit.
  bool IsFinished() const { return m_finish.IsFinished(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  static void Reflect(engine::TypeBuilder<JeepCarControl>& t);

 private:
  float JeepX() const;
  void FollowCamera();
  void SampleMud(MudSampler& sampler, engine::GameObject* wheel, engine::GameObject* mud, bool front);
  void Press();
  void Release();
  void StartWindow();
  void TestBoost();
  void DriveMotors();
  void SetMotorsOff();
};

}  // namespace game
