#pragma once

// ShadowGarBage: a shadow that follows its target sideways. While the
// target is lifted above where it stood, the shadow stays at that height
// and shrinks with the lift, to nothing at the height mark; back on the
// ground it follows the target at its first offset and keeps its size.
// The target may be set after the shadow started: the start values are
// taken in the first frame the target is known.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"

namespace game {

class ShadowGarBage : public engine::Component, public engine::IUpdate {
 public:
  engine::Ref<engine::GameObject> p_Taget;                ///< whose shadow this is; may be set later
  engine::Ref<engine::GameObject> p_PositionHightShadow;  ///< the height at which the shadow is gone

  float m_YStart = 0.0f;                ///< the target's height when first known
  float m_DistanceX = 0.0f;             ///< target minus shadow, x
  float m_DistanceY = 0.0f;             ///< target minus shadow, y
  float m_DisBotAndShadowStart = 0.0f;  ///< height mark minus m_YStart
  engine::Vector3 m_ScaleShadowStart;   ///< the shadow's scale when the target was first known

  void Update() override;

  static void Reflect(engine::TypeBuilder<ShadowGarBage>& t);

 private:
  void TakeStart(const engine::GameObject& target);
  void ScaleWithLift(float targetY);

  engine::Ref<engine::GameObject> m_startTarget;  ///< the target the start values belong to
};

}  // namespace game
