/*
 * Moves a roadside item along x each frame and calls Shutdown once it lies beyond the margin on
 * the side it is heading for. The margin is measured anew at each check, from the sprite's width
 * and the street's camera helper. While p_isPause is set, both the movement and the check are
 * skipped.
 */
#include "game/minigames/road_rescue/street/item_enviroment_car.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/foundation/camera_utils.h"
#include "game/minigames/road_rescue/street/environment_manager.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(ItemEnviromentCar);

void ItemEnviromentCar::Reflect(engine::TypeBuilder<ItemEnviromentCar>& t) {
  t.Base<RecycleObject>()
      .Field("p_sprite", &ItemEnviromentCar::p_sprite, "its picture; its width sets the off-screen margin")
      .Field("p_dir", &ItemEnviromentCar::p_dir, "RIGHT or LEFT moves; any other direction stands")
      .Field("p_speed", &ItemEnviromentCar::p_speed, "world units per second")
      .Field("p_isPause", &ItemEnviromentCar::p_isPause, "frozen");
}

void ItemEnviromentCar::SetSortingLayer(int order) {
  if (p_sprite) p_sprite->set_sortingOrder(order);
}

// Half the view plus twice the sprite's width; negative (never out) when
// the street has no camera to measure the view with.
float ItemEnviromentCar::Margin() const {
  EnvironmentManager* street = EnvironmentManager::Instance();
  if (street == nullptr || !street->p_camUtils) return -1.0f;
  const float width = p_sprite ? p_sprite->bounds().size.x : 0.0f;
  // With a view 20 units wide and a sprite 3 wide this gives 10 + 6 = 16.
  return street->p_camUtils->Width() / 2.0f + 2.0f * width;
}

bool ItemEnviromentCar::OutOfBoundLeft() const {
  const float margin = Margin();
  // Without the sign test a margin of -1 would make x < 1 count as out, retiring items in plain
  // view.
  return margin >= 0.0f && transform()->position().x < -margin;
}

bool ItemEnviromentCar::OutOfBoundRight() const {
  const float margin = Margin();
  return margin >= 0.0f && transform()->position().x > margin;
}

void ItemEnviromentCar::Update() {
  if (p_isPause) return;
  if (p_dir != DIRECTION::RIGHT && p_dir != DIRECTION::LEFT) return;
  const float sign = p_dir == DIRECTION::RIGHT ? 1.0f : -1.0f;
  transform()->set_position(transform()->position() +
                            engine::Vector3{sign * p_speed * engine::Time::deltaTime(), 0, 0});
  // Testing only the side ahead lets an item start far outside the opposite edge and still cross
  // the view.
  if (p_dir == DIRECTION::RIGHT ? OutOfBoundRight() : OutOfBoundLeft()) Shutdown();
}

}  // namespace game
