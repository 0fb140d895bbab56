#pragma once

// BotsRunSchoolBus: a runner of the school bus's road block. Shown with
// its group, it runs to its post in 4 s with its shadow beside it and
// there switches on its shadow and its dark-bot part. When a passenger is
// dragged in, every runner runs back off the road, and the first to get
// there wins the play. The coloured runner can also be sent into the bus
// by itself (moveInCar), which wins 3 s after it is in.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"

namespace game {

class BotsBlackSchoolBus;
class BotsColorSchoolBus;

class BotsRunSchoolBus : public engine::Component, public engine::IUpdate {
 public:
  static constexpr float kRunSeconds = 4.0f;
  static constexpr float kBackSeconds = 9.0f;
  static constexpr float kFinishAfterBoarding = 3.0f;

  /// The run-back win has been asked for.
  static bool& ST_LoadScence();

  engine::Ref<engine::GameObject> p_PosTaget;     ///< its post
  engine::Ref<engine::GameObject> p_PosCar;       ///< where it enters the bus
  engine::Ref<engine::GameObject> p_PosStopBack;  ///< where it runs back to
  engine::Ref<engine::GameObject> p_Shadow;       ///< its shadow
  bool p_StopMoSta = false;                       ///< arrived at its post

  engine::Vector3 m_ShadowOffset;  ///< shadow minus runner when it started

  void MoveStart(float seconds);
  void moveBack(float seconds);
  /// Boards by itself in `seconds` from its post.
  void moveInCar(float seconds);
  /// Arrived at its post.
  void Stop();
  /// Back off the road: the first one wins.
  void LoadScence();
  /// In the bus by itself.
  void MoveInCarEnd();

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<BotsRunSchoolBus>& t);

 private:
  bool m_running = false;  ///< the shadow follows
  engine::Ref<BotsBlackSchoolBus> m_BotsBlackClass;
  engine::Ref<BotsColorSchoolBus> m_colorClass;
};

}  // namespace game
