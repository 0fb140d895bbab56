#pragma once

// Car_Steamroller: the steamroller and the manager of its scene. Once the
// opening's pan has taken the camera below PositionStopCamera2 it rolls in
// from PositionStopCamera1 to the first stop at 600, slowing to 100 for the
// last 20 units. From there a held finger drives it at 300 toward the next
// opened stop and a release halts it 20 units on; the bots (Bots_Steamroller,
// BotFly_steamroller) open the stops. Whatever it rolls over that is not
// tagged "Item" is flattened and replaced by a puff of smoke. The camera
// leads it by 545 while the camera is left of 0; the third stop wins.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_handlers_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/minigames/kit/minigame_play_flow.h"
#include "game/presentation/play_audio_car.h"

namespace game {

class AgitatorCar_Steamroller;
class STB_Loader;

class Car_Steamroller : public engine::Component,
                        public engine::IUpdate,
                        public engine::IFixedUpdate,
                        public engine::ITriggerHandler2D {
 public:
  static constexpr float kRollInSpeed = 600.0f;  ///< to the first stop
  static constexpr float kSlowSpeed = 100.0f;    ///< in the slowing zone
  static constexpr float kHoldSpeed = 300.0f;    ///< while a finger is held
  static constexpr float kRollOn = 20.0f;        ///< a release halts this far on

  /// The scene's steamroller, or null.
  static Car_Steamroller* ST_Instance();

  engine::Ref<engine::AudioSource> p_SoundTut;            ///< the tutorial voice at the first stop
  engine::Ref<STB_Loader> p_sLoader;                      ///< the storyboard loader; may be empty
  engine::Ref<engine::GameObject> p_PositionStopCamera1;  ///< where the steamroller starts
  engine::Ref<engine::GameObject> p_PositionStopCamera2;  ///< camera x below which the play starts
  engine::Ref<engine::GameObject> p_Position3;            ///< the first stop
  engine::Ref<engine::GameObject> p_Position4;            ///< the mixer stop
  engine::Ref<engine::GameObject> p_Position5;            ///< the finish
  engine::Ref<engine::GameObject> p_STB_MG;               ///< the opening, hidden when the play starts
  engine::Ref<engine::GameObject> p_Item;                 ///< shown when the play starts
  engine::Ref<engine::GameObject> p_AgitatorCar;          ///< the mixer truck
  engine::Ref<engine::GameObject> p_Smoke1;
  engine::Ref<engine::GameObject> p_Smoke2;
  engine::Ref<engine::GameObject> p_Smoke3;
  engine::Ref<engine::GameObject> p_Smoke4;
  float p_DistancePrepareStop = 20.0f;    ///< slowing zone before a stop
  float p_DistanceCameraAndCar = 545.0f;  ///< the camera's lead
  float p_Speed = kHoldSpeed;             ///< driving speed, units per second
  bool p_Run = false;                     ///< driving toward the target
  bool p_IsTestMouseClick = false;        ///< a held finger drives

  /// Opens the next stop: a hold now drives there.
  void SetPositionCarStop(engine::Vector3 stop);
  /// Drives ("Run") toward the point at the speed.
  void MoveCar(engine::Vector3 stop, float speed);
  /// At the end of the frame `name` on track 0, with its engine sound.
  void ChangeAnim(const std::string& name, bool loop);
  /// Records the play and hands over, once.
  void Finish();
  void ChangeSceneDecor();
  void LoadSceneSTBFinal();
  /// Shows `show` where `item` was (when hidden) and hides `hide`.
  static void SetPositionAndActiveSmoke(engine::GameObject* show, engine::GameObject* hide,
                                        const engine::GameObject& item);

  /// The current driving target.
  engine::Vector3 Target() const { return m_PositionCarStop; }
  /// The stop a hold drives to.
  engine::Vector3 NextStop() const { return m_PositionStopCarMedium; }
  bool IsPlayStarted() const { return m_TestCamera; }
  bool IsFinished() const { return m_finish.IsFinished(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* /*other*/) override {}

  static void Reflect(engine::TypeBuilder<Car_Steamroller>& t);

 private:
  float X() const;
  void StartPlay();
  void Arrive();
  void Press();
  void Release();
  void Smoke(const engine::GameObject& item);
  bool IsRunning() const;

  engine::Ref<engine::SkeletonAnimation> m_SkeletonAnimation;
  engine::Ref<PlayAudioCar> m_PlayAudio;
  engine::Ref<AgitatorCar_Steamroller> m_AgitatorCar_SteamrollerClass;
  bool m_TestCamera = false;
  bool m_IsConnectCameraAndCar = false;
  bool m_IsPrepareStopCar = false;
  bool m_IsMouseDown = false;
  float m_CameraPositionX = 0.0f;
  int m_IndexSmoke = 1;
  engine::Vector3 m_PositionCarStop;
  engine::Vector3 m_PositonCamera;
  engine::Vector3 m_PositionCar;
  engine::Vector3 m_PositionStopCarMedium;
  MinigameFinish m_finish;
};

}  // namespace game
