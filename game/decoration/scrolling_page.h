#pragma once

// ScrollingPage: the album's swipe. A press inside the swipe area (left of
// and below its corner) drags the strip of pages with the finger; the
// release turns the last frame's movement into a page step: a flick of a
// tenth of a unit moves one page, a faster one several, a drag that ends
// at rest none (the strip then settles back on its page).

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"

namespace engine {
class Transform;
}

namespace game {

class ScrollingPage : public engine::Component, public engine::IUpdate {
 public:
  /// Screen pixels per 30 units of the step: width / 831.
  static constexpr float kUnitScreenWidth = 831.0f;
  static constexpr float kUnitFactor = 30.0f;

  /// The swipe of the current scene; null without one.
  static ScrollingPage* ST_Instance();

  /// Pages to step for a last-frame movement of `delta` world units
  /// (leftward positive) on a screen `screenWidth` pixels wide.
  static int PageStep(float delta, float screenWidth);

  engine::Ref<engine::Transform> p_Taget;       ///< the strip dragged by the finger
  engine::Ref<engine::Transform> p_PosleftTop;  ///< corner of the swipe area
  bool p_IsScroll = false;                      ///< swiping allowed

  engine::Vector3 m_PosPress;    ///< world position of the press
  float m_LastPosX = 0.0f;       ///< pointer x of the last dragged frame
  float m_Offset = 0.0f;         ///< strip x minus pointer x at the press
  bool m_IsDrag = false;         ///< the strip follows the finger
  bool m_IsPressInArea = false;  ///< the press lay inside the swipe area
  engine::Vector3 m_PosCorner;   ///< the corner's world position at the start

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<ScrollingPage>& t);

 private:
  static engine::Vector3 PointerWorld();
};

}  // namespace game
