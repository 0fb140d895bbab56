#pragma once

// RoadCar: what the ambulance and the school bus share as vehicles on a
// two-tile road. The car drives in from where the scene put it to its
// driving place and starts the road once it is within p_Distance of it;
// animation requests wait (a wait of 0 lasts until the next frame), set
// the animation on track 0 and route the run, stop and idle members of
// the vehicle's animation family to its engine sounds; a stop plays
// "Stop" and lets the road roll on for a while; moves are tweens.

#include <functional>
#include <string>

#include "engine/animator/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/enum_info.h"
#include "engine/reflect/type_registry.h"
#include "engine/routines/routine.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/foundation/enum_collection.h"
#include "game/minigames/road_rescue/two_tile_road/road_vehicle.h"
#include "game/minigames/road_rescue/two_tile_road/staged_road.h"
#include "game/presentation/play_audio_car.h"

namespace game {

class RoadCar : public engine::Component, public engine::IUpdate, public RoadVehicle {
 public:
  static constexpr float kDefaultDistance = 100.0f;
  static constexpr float kStopRollSpeed = 100.0f;              ///< MoveCar's stop: the road rolls on at this
  static constexpr float kStopRollSeconds = 1.0f;              ///< for this long
  static constexpr const char* kVibrate = "IdleCarAmbulance";  ///< the animator's vibration bool
  static constexpr const char* kRun = "Run";
  static constexpr const char* kStop = "Stop";
  static constexpr const char* kIdle = "Idle";

  engine::Ref<engine::GameObject> p_PositionBegin;  ///< the driving place on the screen
  float p_Distance = kDefaultDistance;              ///< the road starts this far before it

  std::string m_NameAnim;         ///< the last animation asked for
  bool m_IsChangeAnim = false;    ///< a "Stop" completion has been answered
  bool m_ISFirstMoveCar = false;  ///< the drive-in has started the road

  /// After `seconds`, `name` on track 0 (looped or once) and its engine sound.
  void ChangeAnim(const std::string& name, bool loop, float seconds);
  /// "Stop" at once; the road rolls on at `speed` for `seconds`.
  void StopCar(float speed, float seconds);
  /// Moves to `position` in `seconds`; `arrived` runs on arrival.
  void MoveTo(engine::Vector3 position, float seconds, std::function<void()> arrived);
  /// Switches off the box collider of `object`, when it has one.
  static void SetEnabledBoxCLD(engine::GameObject* object);
  /// Clears the road's stop flag.
  void StopFirstMoveCar();

  void RoadRun() override;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<RoadCar>& t);

 protected:
  /// The road the car stands on, or null.
  virtual StagedRoad* Road() const = 0;
  /// The vehicle whose animation family names the engine sounds.
  virtual CAR_TYPE Car() const = 0;
  /// The engine-sound code of an animation name; 0 for none.
  virtual int SoundCode(const std::string& name) const = 0;
  /// The engine-sound code of a member of an animation family (its
  /// negative value), or 0 for another name.
  template <typename Family>
  static int SoundCodeIn(const std::string& name) {
    const auto anim = engine::EnumParse<Family>(name);
    const int code = anim ? static_cast<int>(*anim) : 0;
    return code < 0 ? code : 0;
  }
  /// A completion of the animation now on track 0.
  virtual void OnAnimationComplete(const std::string& name) = 0;

  /// The road's stage, or 0 without a road.
  int Stage() const;
  /// Start of the play: "Run", the completion listener, the drive-in.
  void DriveIn(float seconds);
  void SetVibrating(bool on) const;

  engine::Ref<engine::SkeletonAnimation> m_skeleton;
  engine::Ref<engine::Animator> m_animator;
  engine::Ref<PlayAudioCar> m_PlayAudio;

 private:
  engine::Routine SetAnimationAfter(std::string name, bool loop, float seconds);
};

}  // namespace game
