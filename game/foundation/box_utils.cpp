/*
 * Turns the collider's size, offset and the object's scale into four edges that the hit test
 * compares a point with. The edges are computed at Awake and again for each hit test, so a reader
 * of the stored edges sees the last computation, not necessarily the current position.
 */
#include "game/foundation/box_utils.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(BoxUtils);

void BoxUtils::Reflect(engine::TypeBuilder<BoxUtils>& t) {
  t.Field("p_Size", &BoxUtils::p_Size, "factor on the half extents under a \"Lines\" parent")
      .Field("debug", &BoxUtils::debug, "log the bounds once");
}

void BoxUtils::Awake() {
  // The parent's name is read once, so moving the object under another parent later does not
  // change the widening. A root object keeps an empty name.
  if (const engine::Transform* parent = transform()->parent(); parent != nullptr) {
    m_NameParent = parent->gameObject()->name();
  }
  GetBound();
}

engine::BoxCollider2D* BoxUtils::Box() {
  if (!m_box) m_box = gameObject()->GetComponent<engine::BoxCollider2D>();
  return m_box.get();
}

void BoxUtils::GetBound() {
  const engine::BoxCollider2D* box = Box();
  if (box == nullptr) return;
  const engine::Vector2 offset = box->offset();
  const engine::Vector3 center = transform()->TransformPoint(engine::Vector3(offset));
  const engine::Vector3 scale = transform()->localScale();
  float halfHeight = box->size().y * scale.y / 2.0f;
  float halfWidth = box->size().x * scale.x / 2.0f;
  if (m_NameParent == PARENTLINES) {
    // With a height of 2, scale 1 and p_Size 1.8, the half height grows from 1 to 1.8.
    halfHeight *= p_Size;
    halfWidth *= p_Size;
  }
  m_top = center.y + halfHeight;
  m_bottom = center.y - halfHeight;
  m_left = center.x - halfWidth;
  m_right = center.x + halfWidth;
  // This is the collider's local offset, not the world centre used for the edges.
  m_centerPoint = {offset.x, offset.y, 0.0f};
}

bool BoxUtils::CheckHitBound(engine::Vector2 point) {
  // Without this check, edges left from an earlier computation would still be tested.
  if (Box() == nullptr) return false;
  GetBound();
  return point.x >= m_left && point.x <= m_right && point.y >= m_bottom && point.y <= m_top;
}

void BoxUtils::Update() {
  if (!debug) return;
  debug = false;
  engine::LogInfo("Top: {}", m_top);
  engine::LogInfo("Bottom: {}", m_bottom);
  engine::LogInfo("Left: {}", m_left);
  engine::LogInfo("Right: {}", m_right);
}

}  // namespace game
