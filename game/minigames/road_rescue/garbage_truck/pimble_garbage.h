#pragma once

// Pimble_GarBage: the character watching the garbage truck. It cheers
// while the bin is emptied; Olka's figure speaks as it cheers and waits
// (the other characters stay silent).

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/routines/routine.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/foundation/enum_collection.h"
#include "game/presentation/audio_holder.h"

namespace game {

class Pimble_GarBage : public engine::Component {
 public:
  /// The latest watcher created, or null.
  static Pimble_GarBage* ST_Instance();

  CHARACTER_ENUM p_character = CHARACTER_ENUM::OLKA;
  engine::Ref<AudioHolder> p_audioHolder;

  /// At the end of the frame: `name` looped on track 0.
  void ChangeAnimPimble(const std::string& name);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<Pimble_GarBage>& t);

 private:
  void Speak();
  engine::Routine AnimationAtEndOfFrame(std::string name);

  engine::Ref<engine::SkeletonAnimation> m_skeAnim;
};

}  // namespace game
