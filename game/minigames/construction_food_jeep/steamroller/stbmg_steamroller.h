#pragma once

// STBMG_Steamroller: the steamroller scene's opening. While its skeleton
// plays, the camera shakes three times (1.9 s, 2.3 s and 2.7 s in); when
// the animation first completes the camera pans to PositionStopCamera1 in
// 4 s. The steamroller pauses the pan once it has gone far enough.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/static_state.h"
#include "engine/reflect/type_registry.h"
#include "engine/routines/routine.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/sequence.h"

namespace game {

class STBMG_Steamroller : public engine::Component {
 public:
  static constexpr float kPanSeconds = 4.0f;
  static constexpr float kShakeSize = 60.0f;
  static constexpr float kShakeStepSeconds = 0.1f;
  static constexpr int kShakeLoops = 4;

  /// The camera's sequence: the shakes, then the pan.
  static inline engine::Static<engine::tween::Sequence> ST_SequenceCamera{};

  engine::Ref<engine::GameObject> p_PositionStopCamera1;  ///< the pan's end

  /// Adds a shake of the camera by `size` to the sequence.
  void EarthQuake(float size);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<STBMG_Steamroller>& t);

 private:
  engine::Routine Shakes();
  void OnComplete();

  engine::Ref<engine::SkeletonAnimation> m_SkeletonAnimation;
  bool m_IsChangeAnim = false;
  float m_PositonCameraY = 0.0f;
};

}  // namespace game
