#pragma once

// HandMove: the school bus's hint hand. While hints are on, every 8 s it
// shows the hand moving from where it stands to p_PosEnd in 2 s, three
// times over, then hides it back at p_PosStart.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"

namespace game {

class HandMove : public engine::Component, public engine::IUpdate {
 public:
  static constexpr float kHintEvery = 8.0f;
  static constexpr float kMoveSeconds = 2.0f;
  static constexpr int kLoops = 3;

  /// The scene's hint hand, or null.
  static HandMove* ST_Instance();

  engine::Ref<engine::GameObject> p_Hand;
  bool p_IsHand = true;  ///< hints on
  engine::Ref<engine::GameObject> p_PosStart;
  engine::Ref<engine::GameObject> p_PosEnd;
  float m_Timer = 0.0f;

  void MoveHand(engine::Vector3 end, float seconds);
  void SetfalseActive();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<HandMove>& t);
};

}  // namespace game
