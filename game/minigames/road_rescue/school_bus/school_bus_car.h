#pragma once

// SchoolBusCar: the school bus. It drives in in 1.5 s and stays while the
// road scrolls. Stage 1: it brakes at the bus stop and vibrates at each
// boarding; the vibration after the last boarding lets the road run on.
// Stage 2 begins at the road's first wrap A, which sends the bus to its
// second place; a boarding there makes it vibrate and drive slowly back.
// Finish(t) runs the play's win t seconds later.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_handlers_2d.h"
#include "engine/reflect/type_registry.h"
#include "game/minigames/road_rescue/two_tile_road/road_car.h"

namespace game {

class STB_Loader;

class SchoolBusCar : public RoadCar, public engine::ITriggerHandler2D {
 public:
  static constexpr float kDriveInSeconds = 1.5f;
  static constexpr float kBrakeSpeed = 500.0f;
  static constexpr float kBrakeSeconds = 1.0f;
  static constexpr float kBackDelay = 0.7f;
  static constexpr float kBackSeconds = 19.0f;
  static constexpr float kBackSpeed = 1300.0f;

  /// The scene's bus, or null.
  static SchoolBusCar* ST_Instance();

  engine::Ref<STB_Loader> p_sLoader;  ///< the scene's storyboard loader; may be empty
  bool p_IsStopForestCar = false;     ///< the road may run on after the vibration
  float p_SpeedCar = 1300.0f;         ///< road speed when it runs on

  void ChangeAnimSchoolBus(const std::string& _Name, bool _Loop, float _Timer);
  /// Moves to the position in `_Speed` seconds; then stops (`_IsStop`) or
  /// sets the road speed to `_SpeedNoStop`.
  void MoveCar(engine::Vector3 _PositionStop, float _Speed, bool _IsStop, float _SpeedNoStop);
  void SetSpeedBG(float speed);
  /// Vibrates; in stage 2 it also drives slowly back to its driving place.
  void SetVibrateCar();
  /// The vibration's end: the road runs on (when allowed) the next frame.
  void StopForestCar();
  /// The last bus-stop passenger is in: the road runs on at `speed` after
  /// the vibration, or at once when the vibration is already over.
  void RunOnAfterVibration(float speed);
  /// The win after `_Timer` seconds.
  void Finish(float _Timer);

  void RoadMoveTo(engine::Vector3 position, float seconds, float speedAfter) override;

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* /*other*/) override {}

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<SchoolBusCar>& t);

 protected:
  StagedRoad* Road() const override;
  CAR_TYPE Car() const override { return CAR_TYPE::SCHOOL_BUS; }
  int SoundCode(const std::string& name) const override;
  void OnAnimationComplete(const std::string& name) override;

 private:
  void RunOnNextFrame();
};

}  // namespace game
