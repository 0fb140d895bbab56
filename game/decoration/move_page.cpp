/*
 * Takes over the followed frame's y and z once at the start and afterwards only its x, so a later
 * vertical move is not copied; without a target the frame stays where it is.
 */
#include "game/decoration/move_page.h"

#include "engine/core/transform.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(MovePage);

void MovePage::Reflect(engine::TypeBuilder<MovePage>& t) {
  t.Field("p_Taget", &MovePage::p_Taget, "the frame followed, 2000 units to the left");
}

void MovePage::Start() {
  if (!p_Taget) return;
  const engine::Vector3 followed = p_Taget->localPosition();
  transform()->set_position({followed.x + kDistance, followed.y, followed.z});
}

void MovePage::Update() {
  if (!p_Taget) return;
  engine::Vector3 position = transform()->position();
  position.x = p_Taget->localPosition().x + kDistance;
  transform()->set_position(position);
}

}  // namespace game
