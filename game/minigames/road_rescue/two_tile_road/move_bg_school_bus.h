#pragma once

// MoveBG_SchoolBus: the school bus's road, stepped in the physics step.
// Only its first wrap A acts on the play: the bus-stop group gives way to
// the road block's, stage 2 begins, the road runs at 600 and the bus
// drives to its second place in 4 s, after which the road runs at 1100.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "game/minigames/road_rescue/two_tile_road/staged_road.h"

namespace game {

class MoveBG_SchoolBus : public StagedRoad, public engine::IFixedUpdate {
 public:
  static constexpr float kStage2Speed = 600.0f;
  static constexpr float kSecondPlaceSeconds = 4.0f;
  static constexpr float kSpeedAtSecondPlace = 1100.0f;

  /// The road is stopped.
  static bool& ST_Stop();
  /// The scene's road, or null.
  static MoveBG_SchoolBus* ST_Instance();

  engine::Ref<engine::GameObject> p_SchoolBus;  ///< the bus
  engine::Ref<engine::GameObject> p_PosStop;    ///< the bus's second place on the screen

  bool& StopFlag() const override { return ST_Stop(); }

  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<MoveBG_SchoolBus>& t);

 protected:
  void OnWrap(TwoTileRoad::Wrap wrap) override;
  RoadVehicle* Vehicle() const override;

 private:
  engine::Ref<engine::Component> m_SchoolBusClass;
};

}  // namespace game
