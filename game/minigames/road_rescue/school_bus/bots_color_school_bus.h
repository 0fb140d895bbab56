#pragma once

// BotsColorSchoolBus: a coloured passenger. Dragged strictly inside the
// bus door's drop box and let go, it boards: the bus vibrates, the
// passenger moves into the door in 0.5 s and its parent is hidden. At the
// bus stop (stage 1) it can be dragged only while the road stands, and the
// second boarding lets the road run on; in stage 2 only once its runner
// has arrived, and its boarding sends every runner back off the road. A
// passenger touching the bus body is sent back to where it started, and a
// drop elsewhere goes back there in 2 s.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/physics/contact_handlers_2d.h"
#include "engine/reflect/type_registry.h"

namespace game {

class BotsRunSchoolBus;

class BotsColorSchoolBus : public engine::Component,
                           public engine::IUpdate,
                           public engine::IMouseHandler,
                           public engine::ITriggerHandler2D {
 public:
  static constexpr int kBusStopPassengers = 2;
  static constexpr float kBoardSeconds = 0.5f;
  static constexpr float kBackSeconds = 2.0f;
  static constexpr float kBumpBackSeconds = 1.0f;
  static constexpr const char* kNameObjPrevert = "SchoolBus";  ///< the bus body

  /// Bus-stop passengers still to board before the road runs on.
  static int& ST_CountBots();
  /// A passenger has boarded.
  static bool& ST_InCar();
  /// The runners' run-back request.
  static engine::Event<>& OnMoveBack();

  engine::Ref<engine::GameObject> p_PosTop;     ///< upper-right corner of the door box
  engine::Ref<engine::GameObject> p_PosBottom;  ///< lower-left corner of the door box
  engine::Ref<engine::GameObject> p_PosCenter;  ///< where a boarding passenger goes
  engine::Ref<engine::GameObject> p_Hand;       ///< hidden when the passenger boards
  float p_SpeedBG = 1200.0f;                    ///< road speed after the last bus-stop boarding
  bool p_IsInCar = false;

  engine::Vector3 m_PosStart;   ///< where a refused passenger goes back to
  bool m_IsSetPosStart = true;  ///< the start is still to be taken again
  bool m_IsDrag = false;
  engine::Vector3 m_Offset;      ///< passenger minus pointer at the grab
  bool m_IsBotItem2 = false;     ///< its runner has arrived
  bool m_boardingAlone = false;  ///< its runner is taking it in by itself

  /// Its runner takes it in by itself: no more grabs.
  void SetBoardingAlone() { m_boardingAlone = true; }
  void SetDrag();
  void SetNoDrag();
  /// Arrived in the door.
  void BotInCar();

  void OnMouseDown() override;
  void OnMouseUp() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* /*other*/) override {}

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<BotsColorSchoolBus>& t);

 private:
  bool Permitted() const;
  void TakeStartOnce();
  void Board();

  engine::Ref<BotsRunSchoolBus> m_BotsRunClass;
};

}  // namespace game
