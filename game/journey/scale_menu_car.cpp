/*
 * Turns a button's horizontal offset from the camera into an x/y scale each frame, then feeds that
 * same scale to LabelY so that the button and its first child move together.
 */
#include "game/journey/scale_menu_car.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace game {

namespace {

/// A world point in the main camera's frame.
engine::Vector3 FromCameraCentre(engine::Vector3 world) {
  if (const engine::Camera* camera = engine::Camera::main()) return world - camera->transform()->position();
  return world;
}

}  // namespace

float ScaleMenuCar::ScaleAt(float x) {
  const float top = ST_Scale;
  // With ST_Scale at 1.4, x = 225 gives 1.4 - 225 * 0.5 / 450 = 1.15; nothing clamps it, so 900
  // gives 0.4.
  return top - std::fabs(x) * (top - 0.9f) / 450.0f;
}

void ScaleMenuCar::Update() {
  engine::Transform* self = transform();
  const float s = ScaleAt(FromCameraCentre(self->position()).x);
  self->set_localScale({s, s, 1.0f});
  engine::Transform* label = self->GetChild(0);
  if (label == nullptr || FromCameraCentre(label->position()).y <= -400.0f) return;
  engine::Vector3 local = label->localPosition();
  local.y = LabelY(s);
  label->set_localPosition(local);
}

PIMBLE_REGISTER_COMPONENT(ScaleMenuCar);

}  // namespace game
