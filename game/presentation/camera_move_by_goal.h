#pragma once

// CameraMoveByGoal: while its static switch is on, keeps its object at the
// horizontal distance from a goal object it had when the switch came on.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/static_state.h"
#include "engine/reflect/type_registry.h"

namespace game {

class CameraMoveByGoal : public engine::Component, public engine::IUpdate {
 public:
  static engine::Static<bool> ST_MoveCamera;

  engine::Ref<engine::GameObject> p_Goal;  ///< the object followed

  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<CameraMoveByGoal>& t);

 private:
  float m_DistancewithGoal = 0.0f;
};

}  // namespace game
