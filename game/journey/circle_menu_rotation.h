#pragma once

// CircleMenuRotation: the live menu wheel. The child turns it by dragging
// around its centre (the drag follows the finger in steps of at most 10
// degrees; a larger jump only sets it spinning); a release leaves it
// spinning at a speed that grows with the swipe's width and falls with the
// press's length, slowing by a fiftieth each physics step. At its first
// frame it turns to the vehicle played last, unless the menu comes from an
// album photo, whose automatic tap turns it instead.
//
// Pointer positions are compared with the wheel's world centre, so the
// wheel sits on a canvas whose world units are screen pixels. Drags come
// through the EventTrigger of the same object; touch down and release
// through a collider on the wheel (collider messages), which every press
// on the wheel reaches, buttons included.
//
// The snapping, forcing, target-button and rotate-round settings are kept
// for scene data and the tuning panel; the live wheel does not act on them.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/static_state.h"
#include "engine/input/event_trigger.h"
#include "engine/input/pointer_events.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/enum_collection.h"

namespace game {

class CircleMenuRotation : public engine::Component,
                           public engine::IFixedUpdate,
                           public engine::IMouseHandler {
 public:
  /// The wheel of the current menu scene (the first created); null without.
  static CircleMenuRotation* ST_Instance();
  /// Drag factor: 5 until CircleMenu::SetSpeedDefault sets 1.5.
  static inline engine::Static<float> ST_SpeedRoll{5.0f};
  /// Spin factor: 1 until CircleMenu::SetSpeedDefault sets 0.4.
  static inline engine::Static<float> ST_SpeedRotation{1.0f};

  /// Largest drag step, degrees, that turns the wheel; a larger one spins it.
  static constexpr float kMaxDragStep = 10.0f;
  /// Highest spin speed.
  static constexpr float kMaxDelta = 250.0f;
  /// Screen width the release speed is tuned for, pixels.
  static constexpr float kReferenceWidth = 1334.0f;

  engine::Ref<engine::RectTransform> rectTransform;  ///< the wheel panel, fetched at creation
  engine::Ref<engine::EventTrigger> Trigger;         ///< pointer entries; the object's own when unset
  engine::Vector2 PnlPos;                            ///< world centre, screen pixels
  engine::Vector2 OldPos;                            ///< previous drag position
  engine::Vector2 NewPos;                            ///< current drag position
  bool isEnable = false;                             ///< the pointer is over the wheel
  float m_fFirstAngle = 0.0f;                        ///< starting angle about z, degrees
  int RotateDirection = 1;                           ///< spin direction, +1 or -1

  // Run-time state.
  bool m_isCanDrag = true;      ///< dragging allowed
  bool m_Fist = false;          ///< the next drag event is the first of a touch
  bool m_Drag = false;          ///< a touch is down
  float m_Timer = 0.0f;         ///< touch duration measure: 1 at down, +5 x step per step
  float m_posDrag = 0.0f;       ///< viewport x of the touch down
  engine::Vector3 m_PoMouse;    ///< the last viewport point
  bool m_autoRotation = false;  ///< spinning by itself
  float m_Delta = 0.0f;         ///< spin speed
  bool m_isRunElastic = false;  ///< a snap runs (never on the live wheel)
  bool m_isTouch = false;
  float deltaRotate = 0.0f;
  float targetRotation = 0.0f;  ///< snap target, degrees
  float m_fCurrentButtonScale = 1.0f;
  int m_nCurrentButton = 0;
  int m_nClickButton = -1;         ///< the button CircleMenu::OnClick stored
  float m_rotateRound = 0.0f;      ///< rotate-round command: degrees
  int m_rotateRoundDirection = 1;  ///< and direction

  // Settings kept for scene data; the live wheel reads none of them.
  bool m_isElastic = false;
  float m_fElasticity = 0.0f;
  int m_nPart = 0;
  float m_gAnglePart = 0.0f;
  bool m_isForce = false;
  bool HasAcceleration = false;
  bool m_isTargetButton = false;
  std::vector<engine::Ref<engine::RectTransform>> m_listButton;
  float _rate_scale_button_target_ = 0.4f;
  float _delta_angle_scale_button_ = 10.0f;
  /// Never raised by the live wheel.
  engine::Event<> EndRotateAround;

  /// Turns the wheel on by the vehicle's angle, (60 + 30 x vehicle) mod 360
  /// degrees; 0 for a value that names no vehicle.
  void ScrollMenu(CAR_TYPE car);
  /// The turn ScrollMenu gives a vehicle.
  static float AngleOf(CAR_TYPE car);

  void OnDrag(engine::PointerEventData& e);
  void PointerEnter() { isEnable = true; }
  void PointerExit() { isEnable = false; }
  /// Touch down on the wheel (collider message).
  void OnMouseDown() override;
  /// Release of a touch that went down on the wheel (collider message).
  void OnMouseUp() override;

  /// Records a rotate-round command and turns dragging off for good.
  void RotateRound(float degree);
  void SetElasticity(int part, float elasticity, float firstAngle);
  void SetForce(bool force) { m_isForce = force; }
  void SetTargetButton(const std::vector<engine::Ref<engine::RectTransform>>& buttons, bool isTarget);

  int CurrentButton() const { return m_nCurrentButton; }
  int ClickButton() const { return m_nClickButton; }
  /// Clicks are taken while dragging is allowed.
  bool CanClickButton() const { return m_isCanDrag; }
  const std::vector<engine::Ref<engine::RectTransform>>& ListButton() const { return m_listButton; }
  /// The wheel's angle about z, in [0, 360).
  float Angle() const;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<CircleMenuRotation>& t);

 private:
  void Turn(float degrees);
  /// Viewport x (0..1 across the main camera) of a screen position.
  static float ViewportX(engine::Vector2 screen);
};

}  // namespace game
