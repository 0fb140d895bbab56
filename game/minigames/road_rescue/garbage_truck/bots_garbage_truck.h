#pragma once

// BotsGarbageTruck: a bot standing on the garbage truck's road. While the
// road stands the child drags it; let go inside the return box (inclusive
// limits) it goes back to where it stood, anywhere else it is flung far
// off the road, spinning and shrinking away. Either way it is renamed
// "BotFly", so the truck no longer stops for it. A flung bot ignores
// touches, so it is never counted twice.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/reflect/type_registry.h"

namespace game {

class BotsGarbageTruck : public engine::Component, public engine::IUpdate, public engine::IMouseHandler {
 public:
  static constexpr float kReturnSpeed = 500.0f;  ///< units per second
  static constexpr float kFlingSpeed = 600.0f;   ///< units per second
  static constexpr float kFlingReach = 10.0f;    ///< the fling lands at this many times the release point
  static constexpr float kShrinkSeconds = 3.0f;
  static constexpr float kSpinSeconds = 4.0f;
  static constexpr float kSpinDegrees = 3600.0f;  ///< ten full turns

  engine::Ref<engine::GameObject> p_PositionLimit1;  ///< the return box's upper-left corner
  engine::Ref<engine::GameObject> p_PositionLimit2;  ///< the return box's lower edge
  engine::Ref<engine::GameObject> p_Shadow;          ///< hidden when the bot is flung

  engine::Vector3 m_PositionStart;    ///< world position at the first grab
  engine::Vector3 m_PositionFlight;   ///< local position at the start; its z is the flight's
  engine::Vector3 m_FlightDirection;  ///< the pointer at the release
  bool m_Drag = false;
  bool m_IsTestGetPositionStart = false;
  bool m_Flung = false;

  /// Moves the bot to `_pisition` (speed-based at `_Speed`), shrinking
  /// away and hiding when `_SetScale`.
  void MoveBots(engine::Vector3 _pisition, float _Speed, bool _SetScale);
  /// Hides the bot.
  void SetActiveBots();

  void OnMouseDown() override;
  void OnMouseUp() override;

  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<BotsGarbageTruck>& t);

 private:
  bool InReturnBox() const;
  void Fling(engine::Vector3 release);

  engine::Vector3 m_Offset;  ///< bot minus pointer at the grab
};

}  // namespace game
