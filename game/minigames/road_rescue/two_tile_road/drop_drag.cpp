/*
 * Turns the pointer into a world position and tests whether a point lies inside a box given by two
 * scene objects.
 */
#include "game/minigames/road_rescue/two_tile_road/drop_drag.h"

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace game {

engine::Vector3 PointerWorld() {
  const engine::Vector3 screen = engine::Input::mousePosition();
  const engine::Camera* camera = engine::Camera::main();
  return camera != nullptr ? camera->ScreenToWorldPoint(screen) : screen;
}

bool JudgeDropBox(engine::Vector3 at, const engine::GameObject* low, const engine::GameObject* high,
                  bool& inside) {
  // Cleared first, so a missing corner leaves false and not an old value.
  inside = false;
  if (low == nullptr || high == nullptr) return false;
  const engine::Vector3 min = low->transform()->position();
  const engine::Vector3 max = high->transform()->position();
  // Edges count as outside: between (0, 0) and (100, 50), the point (100, 20) is not inside.
  inside = at.x > min.x && at.x < max.x && at.y > min.y && at.y < max.y;
  return true;
}

}  // namespace game
