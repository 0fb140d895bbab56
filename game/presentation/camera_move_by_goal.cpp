/*
 * Shifts an object along x to follow a goal while a switch shared by its instances is on.
 */
#include "game/presentation/camera_move_by_goal.h"

#include "engine/core/transform.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(CameraMoveByGoal);

engine::Static<bool> CameraMoveByGoal::ST_MoveCamera{false};

void CameraMoveByGoal::Reflect(engine::TypeBuilder<CameraMoveByGoal>& t) {
  t.Field("p_Goal", &CameraMoveByGoal::p_Goal, "the object the camera follows at a fixed distance");
}

// Clears the shared switch, so following has to be switched on after this has run.
void CameraMoveByGoal::Start() { ST_MoveCamera = false; }

void CameraMoveByGoal::Update() {
  if (!ST_MoveCamera || !p_Goal) return;  // nothing to follow
  engine::Vector3 position = transform()->position();
  const float goalX = p_Goal->transform()->position().x;
  // Zero means not measured yet. A camera at 5 with its goal at 2 stores 3, so a goal at 10 puts
  // the camera at 13.
  if (m_DistancewithGoal == 0.0f) m_DistancewithGoal = position.x - goalX;
  position.x = goalX + m_DistancewithGoal;
  transform()->set_position(position);
}

}  // namespace game
