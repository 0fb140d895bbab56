#pragma once

// Bots_Ambulance: a bystander bot at the roadside. Tapped before the
// waiting character has been, it moves to its walking layer, plays one of
// its two walks (animations 18 and 19 of its skeleton data), walks off to
// p_PositionEndBots at 200 units a second and hides itself there; its cry
// plays once and its voices are muted 2.5 s after the tap.

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/reflect/type_registry.h"
#include "engine/routines/routine.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/presentation/audio_controller.h"

namespace game {

class Bots_Ambulance : public engine::Component, public engine::IMouseHandler {
 public:
  static constexpr int kFirstWalk = 18;  ///< the walks: animations 18 and 19 (from 1)
  static constexpr float kWalkSpeed = 200.0f;

  engine::Ref<engine::GameObject> p_PositionEndBots;  ///< where the bot walks to
  std::string p_Namelayer;                            ///< its walking layer
  engine::Ref<engine::AudioSource> p_SoundBot;        ///< its cry
  float turnOffSoundTime = 2.5f;                      ///< seconds from the tap to the mute
  bool p_TestSetLayerCollider = false;                ///< tapped

  /// At the end of the frame, animation number `_Index` (from 1) of the
  /// bot's skeleton data on track 0; a number it has not: nothing.
  void ChangeAnimBots(int _Index, bool _Loop);
  /// Walks to the position at `_Speed` units a second and hides there.
  void MoveBots(engine::Vector3 _PositionEnd, float _Speed);

  void OnMouseDown() override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<Bots_Ambulance>& t);

 private:
  engine::Routine PlayNumbered(int index, bool loop);

  engine::Ref<engine::SkeletonAnimation> m_skeleton;
  engine::Ref<AudioController> m_audio;
};

}  // namespace game
