/*
 * Places and scales a shadow from its target's position in every Update. TakeStart records
 * offsets, height and scale as the baseline, and Update measures against it. ScaleWithLift runs
 * only while the target is above its recorded height.
 */
#include "game/minigames/road_rescue/two_tile_road/shadow_garbage.h"

#include "engine/core/transform.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(ShadowGarBage);

void ShadowGarBage::Reflect(engine::TypeBuilder<ShadowGarBage>& t) {
  t.Field("p_Taget", &ShadowGarBage::p_Taget, "the object whose shadow this is")
      .Field("p_PositionHightShadow", &ShadowGarBage::p_PositionHightShadow,
             "height mark at which the shadow has shrunk to nothing");
}

void ShadowGarBage::TakeStart(const engine::GameObject& target) {
  const engine::Vector3 at = target.transform()->position();
  const engine::Vector3 own = transform()->position();
  m_YStart = at.y;
  m_DistanceX = at.x - own.x;
  m_DistanceY = at.y - own.y;
  m_DisBotAndShadowStart =
      p_PositionHightShadow ? p_PositionHightShadow->transform()->position().y - m_YStart : 0.0f;
  m_ScaleShadowStart = transform()->localScale();
  m_startTarget = p_Taget;
}

void ShadowGarBage::Update() {
  engine::GameObject* target = p_Taget.get();
  if (target == nullptr) return;
  // Also true when p_Taget is switched to another object, so the offsets are never those of an
  // earlier target.
  if (m_startTarget.get() != target) TakeStart(*target);
  const engine::Vector3 at = target->transform()->position();
  engine::Vector3 position = transform()->position();
  position.x = at.x - m_DistanceX;
  if (at.y > m_YStart) {
    position.y = m_YStart;
    ScaleWithLift(at.y);
  } else {
    position.y = at.y - m_DistanceY;
  }
  transform()->set_position(position);
}

void ShadowGarBage::ScaleWithLift(float targetY) {
  if (!p_PositionHightShadow) return;
  const float markY = p_PositionHightShadow->transform()->position().y;
  engine::Vector3 scale = transform()->localScale();
  if (targetY <= markY) {
    // A mark at the start height leaves nothing to shrink over.
    if (m_DisBotAndShadowStart == 0.0f) return;
    // With the start height at 100 and the mark at 300 the span is 200; a target at 150 gives (300
    // - 150) / 200 = 0.75 of the start scale. Scaling from the recorded start, not the current
    // scale, keeps the shrink from compounding over frames.
    const float factor = (markY - targetY) / m_DisBotAndShadowStart;
    scale.x = m_ScaleShadowStart.x * factor;
    scale.y = m_ScaleShadowStart.y * factor;
  } else {
    scale.x = 0.0f;
    scale.y = 0.0f;
  }
  transform()->set_localScale(scale);
}

}  // namespace game
