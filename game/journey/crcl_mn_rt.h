#pragma once

// CrclMnRt: a second wheel rotation that snaps to equal parts. A drag turns
// it by the finger's angle about the centre; the release leaves it spinning
// at half the last pointer movement, slowing by 50 degrees per second; once
// it stops it turns, easing, to the nearest part. With target buttons the
// button nearest the top grows with the wheel's angle. The menu scenes use
// CircleMenuRotation; this one is offered to scene data.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/event_trigger.h"
#include "engine/input/pointer_events.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/rect_transform.h"

namespace game {

class CrclMnRt : public engine::Component, public engine::IUpdate, public engine::IFixedUpdate {
 public:
  engine::Ref<engine::RectTransform> reTrfm;  ///< the wheel panel, fetched at creation
  engine::Ref<engine::EventTrigger> Trgr;     ///< pointer entries; the object's own when unset
  float m_fFirstAngle = 0.0f;                 ///< starting angle about z, degrees
  bool m_isElastic = false;                   ///< spin and snap in the physics step
  float m_fElasticity = 0.2f;                 ///< share of the distance to the snap target per step (x 0.5)
  int m_nPart = 12;                           ///< number of equal parts
  bool m_isTargetButton = false;              ///< scale the button nearest the top
  std::vector<engine::Ref<engine::RectTransform>> m_listButton;  ///< the buttons, in wheel order
  float m_fCurrentButtonScale = 1.0f;                            ///< base scale of the buttons
  engine::Event<> OnDragging;                                    ///< after each drag event
  engine::Event<> EndRotateAround;  ///< a spin ended that a rotate-round had started

  engine::Vector2 PnlPos;  ///< world centre, screen pixels
  engine::Vector2 OdPos;   ///< previous drag position
  engine::Vector2 NwPos;   ///< current drag position
  bool isE = false;        ///< the pointer is over the wheel
  bool m_isCanDrag = true;
  bool m_isTouch = false;       ///< a drag or its spin is under way
  bool m_isDragging = false;    ///< the finger is on the wheel
  float m_fSpeed = 0.0f;        ///< spin speed, degrees per second
  int RotateDirection = 1;      ///< +1 for the last turn counter-clockwise
  bool m_isRunElastic = false;  ///< a snap runs
  float targetRotation = 0.0f;  ///< snap target, degrees
  int m_nCurrentButton = 0;

  /// Degrees of one part.
  float PartAngle() const { return m_nPart > 0 ? 360.0f / static_cast<float>(m_nPart) : 0.0f; }
  /// The wheel's angle about z, in [0, 360).
  float Angle() const;

  void OnBeginDrag(engine::PointerEventData& e);
  void OnDrag(engine::PointerEventData& e);
  void OnEndDrag(engine::PointerEventData& e);
  /// Spins `degree` round (negative: clockwise) with dragging off until it ends.
  void RotateRound(float degree);

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  static void Reflect(engine::TypeBuilder<CrclMnRt>& t);

 private:
  void SetAngle(float degrees);
  void ScaleButtons();

  bool m_isRotateRound = false;
};

}  // namespace game
