#pragma once

// StagedRoad: what the ambulance's and the school bus's roads share. The
// road starts stopped and waits for its vehicle to clear the stop flag;
// from then on the vehicle and the figures stop and restart it through
// the flag and SetMoveBG. Each wrap may open the next stage of the play
// (p_IsItem, read by the vehicle and the figures) and show the next
// roadside group of p_ListItems; the first moving step after a stop asks
// the vehicle to run.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/routines/routine.h"
#include "game/minigames/road_rescue/two_tile_road/road_vehicle.h"
#include "game/minigames/road_rescue/two_tile_road/two_tile_road.h"

namespace game {

class StagedRoad : public engine::Component {
 public:
  static constexpr float kDefaultSpeed = 200.0f;
  static constexpr float kKeepMoving = -1.0f;  ///< SetMoveBG timer: never stop by itself

  engine::Ref<engine::GameObject> p_Background1;             ///< the panel whose place is S
  engine::Ref<engine::GameObject> p_Background2;             ///< the panel whose place is E
  std::vector<engine::Ref<engine::GameObject>> p_ListItems;  ///< roadside groups in stage order
  float p_SpeedBG = kDefaultSpeed;                           ///< world units per second
  int p_IsItem = 1;                                          ///< the stage of the play

  engine::Ref<engine::GameObject> m_ObjItem;  ///< the current roadside group
  bool m_ChangAnimStart = false;              ///< "Run" asked since the last stop

  /// The road's stop flag (one per road family, kept across scenes).
  virtual bool& StopFlag() const = 0;

  /// Runs at `speed`; after `timer` seconds stops (kKeepMoving: never).
  /// Each call stops the road when its own time is up.
  void SetMoveBG(float speed, float timer);
  /// Replaces a shown current group with group 3.
  void RunActionOnSetActive();

  /// Group `index` of p_ListItems; null when there is none.
  engine::GameObject* Group(int index) const;
  /// One step of `seconds`: wrap test, move, the vehicle's run request.
  void StepRoad(float seconds);

  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<StagedRoad>& t);

 protected:
  /// What a wrap does to the stage and the groups.
  virtual void OnWrap(TwoTileRoad::Wrap wrap) = 0;
  /// The vehicle on the road, or null.
  virtual RoadVehicle* Vehicle() const = 0;

  /// Hides the shown current group and takes group p_IsItem; then shows a
  /// hidden current group (`showAlways`), or only the group just taken.
  void AdvanceItems(bool showAlways);

  TwoTileRoad m_road;

 private:
  engine::Routine MoveFor(float speed, float timer);
};

}  // namespace game
