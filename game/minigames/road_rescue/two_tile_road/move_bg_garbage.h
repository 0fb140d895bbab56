#pragma once

// MoveBG_Garbage: the garbage truck's road. It moves from the first frame
// at the class-wide Speed and is stopped and restarted through the
// class-wide p_StopBG, which the garbage minigame's components set. It
// wraps even while stopped, asks the truck to idle on the first stopped
// frame and to run on the first moving frame after a stop.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "game/minigames/road_rescue/two_tile_road/road_vehicle.h"
#include "game/minigames/road_rescue/two_tile_road/two_tile_road.h"

namespace game {

class MoveBG_Garbage : public engine::Component, public engine::IUpdate {
 public:
  static constexpr int kStartSpeed = 600;

  /// Road speed, world units per second.
  static int& Speed();
  /// The road is stopped.
  static bool& p_StopBG();

  engine::Ref<engine::GameObject> p_Background_1;  ///< the panel whose place is S
  engine::Ref<engine::GameObject> p_Background_2;  ///< the panel whose place is E
  engine::Ref<engine::GameObject> p_GarbageCar;    ///< the truck

  bool m_IsStop = false;  ///< the stop has been answered with "Idle"

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<MoveBG_Garbage>& t);

 private:
  TwoTileRoad m_road;
  engine::Ref<engine::Component> m_Garbage_CarClass;
};

}  // namespace game
