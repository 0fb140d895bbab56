#pragma once

// CharacterDecor: the voice of a decorating character. Each time one of its
// decoration animations completes, the character says something from its
// clip list (a cheer after the fun animation, a murmur while waiting).

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_component.h"
#include "game/foundation/enum_collection.h"
#include "game/presentation/audio_holder.h"

namespace game {

class CharacterDecor : public engine::Component {
 public:
  CHARACTER_ENUM p_character = CHARACTER_ENUM::NONE;  ///< which character this is
  engine::Ref<engine::SkeletonComponent> p_skeAnim;   ///< its skeleton; its own when unset
  engine::Ref<AudioHolder> p_soundsHolder;            ///< its voices; its own when unset

  /// Voices by the animation that completed (subscribed when it starts).
  void OnAnimationComplete();
  /// Listens to animation starts instead: Olka's cheer voice as "Decor_Car_Fun" starts.
  void SetEventStartAnim();

  void Start() override;

  static void Reflect(engine::TypeBuilder<CharacterDecor>& t);

 private:
  /// Runs `subscribe` once the skeleton can be listened to.
  void WhenSkeletonReady(void (CharacterDecor::*subscribe)());
  void SubscribeComplete();
  void SubscribeStart();
  void OnAnimationStart();
  std::string CurrentName() const;
};

}  // namespace game
