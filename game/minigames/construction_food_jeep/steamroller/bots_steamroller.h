#pragma once

// Bots_Steamroller: the bot that blocks the steamroller at its first stop.
// A tap once the steamroller stands there makes it jump 300 up in 0.2 s and
// sink for 3 s; when its animation ends it falls away in 1.5 s, and only
// then the way to the mixer stop opens.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/sequence.h"

namespace game {

class Bots_Steamroller : public engine::Component, public engine::IMouseHandler {
 public:
  static constexpr float kRiseSeconds = 0.2f;
  static constexpr float kSinkSeconds = 3.0f;
  static constexpr float kFallSeconds = 1.5f;

  engine::Ref<engine::GameObject> p_PositionFalling;  ///< the y it falls to
  engine::Ref<engine::GameObject> p_Position3;        ///< the first stop
  engine::Ref<engine::GameObject> p_Position4;        ///< the stop it opens
  engine::Ref<engine::GameObject> p_Car;              ///< the steamroller
  engine::Ref<engine::GameObject> p_Item2;            ///< shown once the bot is gone; may be empty
  float p_HightFly = 300.0f;                          ///< jump height

  void BotFalling();
  void EndFalling();
  bool IsClicked() const { return m_IsBotClick; }

  void Awake() override;
  void Start() override;
  void OnMouseDown() override;

  static void Reflect(engine::TypeBuilder<Bots_Steamroller>& t);

 private:
  engine::Ref<engine::SkeletonAnimation> m_SkeletonAnim;
  engine::tween::Sequence m_SequenceBot;
  bool m_IsBotClick = false;
};

}  // namespace game
