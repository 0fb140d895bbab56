#pragma once

// BotsBlackSchoolBus: a dark bot blocking the school bus's road, switched
// on when its runner reaches its post (which becomes its start). Once
// there it can be dragged; a quick flick (over 70 units, not released
// below where it was grabbed) flings it away along the flick; a slow
// release inside the return box above its post sends it back there, and
// anywhere else flings it. A flung bot spins, shrinks and is gone; the
// third fling with nobody boarded in the stage stops the bus and sends
// the coloured passenger in by itself.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "game/presentation/audio_controller.h"
#include "game/presentation/play_audio_car.h"

namespace game {

class BotsRunSchoolBus;

class BotsBlackSchoolBus : public engine::Component, public engine::IUpdate, public engine::IMouseHandler {
 public:
  static constexpr float kFlick = 70.0f;
  /// Less than this (world units) is no movement: the pointer's screen
  /// round trip leaves a trace of a unit's fraction.
  static constexpr float kNoMove = 1.0f;
  static constexpr float kDistanceMax = 100.0f;  ///< the return box's half width and height
  static constexpr float kBackSeconds = 0.5f;
  static constexpr float kFlySpeed = 700.0f;
  static constexpr float kFlyDistance = 1300.0f;
  static constexpr float kSpinSeconds = 2.0f;
  static constexpr float kSpinTurns = 10.0f;
  static constexpr int kFlingsToStop = 3;
  static constexpr float kStopSpeed = 500.0f;
  static constexpr float kStopSeconds = 1.0f;
  static constexpr float kBoardAloneSeconds = 2.0f;

  /// Dark bots flung since the last reset.
  static int& ST_IndexBots();

  engine::Ref<engine::GameObject> p_Parent;       ///< hidden when the flight ends
  engine::Ref<engine::GameObject> p_BotColorCar;  ///< the passenger runner that boards by itself
  engine::Ref<engine::GameObject> p_Car;          ///< the bus body

  engine::Vector3 m_PositonStart;   ///< its post
  engine::Vector3 m_PositionBegin;  ///< pointer at the last drag frame
  float m_PositionYStart = 0.0f;    ///< its height when grabbed
  engine::Vector3 m_Offset;         ///< pointer minus post at the grab
  bool m_Drag = false;
  bool m_IsFly = false;

  /// Flies to 1300 units from the origin along `direction` at `speed`.
  void Fly(engine::Vector3 direction, float speed);
  void Stop();

  void OnMouseDown() override;
  void OnMouseUp() override;

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<BotsBlackSchoolBus>& t);

 private:
  bool Arrived() const;
  void Release(engine::Vector3 end);

  engine::Ref<BotsRunSchoolBus> m_BotsRunClass;
  engine::Ref<BotsRunSchoolBus> m_BotsRunColorClass;
  engine::Ref<PlayAudioCar> m_PlayCar;
  engine::Ref<AudioController> m_audioAnim;
  engine::Ref<engine::BoxCollider2D> m_Box;
};

}  // namespace game
