#pragma once

// AmbulanceCar: the ambulance. It drives in in 2 s and then stays while
// the road scrolls. Stage 1: it brakes at the roadside slot of the waiting
// character and at each bystander bot until that bot has walked off, and
// once the waiting character has been picked up (it leaves the trigger)
// it idles with a vibration whose end lets the road run on at p_SpeedCar.
// Stage 2: it brakes at the injured character, pulls up beside it and
// opens its stretcher ("Cap_Cuu_1", "Cap_Cuu_2" looped); once the figure
// is on it, "Cap_Cuu_3" loads it and the ambulance drives on fast. From
// stage 3 on it reacts to nothing.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_handlers_2d.h"
#include "engine/reflect/type_registry.h"
#include "game/minigames/road_rescue/two_tile_road/road_car.h"

namespace game {

class AmbulanceCar : public RoadCar, public engine::ITriggerHandler2D {
 public:
  static constexpr float kDriveInSeconds = 2.0f;
  static constexpr float kBrakeSpeed = 500.0f;   ///< the road rolls on at this after a brake
  static constexpr float kBrakeSeconds = 1.0f;   ///< for this long
  static constexpr float kPullUpSeconds = 4.0f;  ///< to the rescue place
  static constexpr float kRescueRollSpeed = 100.0f;
  static constexpr float kRescueRollSeconds = 5.0f;
  static constexpr float kLoadedRunDelay = 0.3f;
  static constexpr float kLoadedSpeed = 1200.0f;
  static constexpr float kBackSeconds = 5.0f;              ///< back to the driving place after the rescue
  static constexpr float kRunOnDelay = 1.0f;               ///< after the vibration
  static constexpr const char* kPimbleItem2Name = "Olka";  ///< does not stop the ambulance in stage 2

  /// The scene's ambulance, or null.
  static AmbulanceCar* ST_Instance();

  engine::Ref<engine::GameObject> p_PositionStop;  ///< where it pulls up for the rescue
  engine::Ref<engine::GameObject> p_ShadowPimble;  ///< hidden once loaded
  engine::Ref<engine::GameObject> p_pimbleOlka;    ///< hidden once loaded
  bool p_TestAnimAmbulance2 = false;               ///< the stretcher is open
  float p_SpeedCar = 1400.0f;                      ///< road speed after the roadside idle

  void ChangeAnimAmbulance(const std::string& _Name, bool _Loop, float _Timer);
  /// Moves to the position in `_Speed` seconds; with `_IsStop` stops there.
  void MoveCar(engine::Vector3 _PositionStop, float _Speed, bool _IsStop);
  /// The vibration's end: the road runs on at p_SpeedCar 1 s later.
  void StopForestCar();

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<AmbulanceCar>& t);

 protected:
  StagedRoad* Road() const override;
  CAR_TYPE Car() const override { return CAR_TYPE::AMBULANCE; }
  int SoundCode(const std::string& name) const override;
  void OnAnimationComplete(const std::string& name) override;

 private:
  void Brake();
  void AfterLoading();
};

}  // namespace game
