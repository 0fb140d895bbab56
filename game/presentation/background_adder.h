#pragma once

// BackgroundAdder: hangs one or two background objects on the last bone of
// the BoneSpawner beside it. With p_index 1 they are hung as soon as that
// bone exists, and (with both set) every completed animation swaps to the
// second one; with another index they are hung when the builder's
// animation at that index starts.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/routines/routine.h"

namespace engine {
class SkeletonComponent;
}

namespace game {

class BoneSpawner;
class SkeletonCreateRuntimeCar;

class BackgroundAdder : public engine::Component, public engine::IUpdate {
 public:
  engine::Ref<engine::GameObject> p_background;    ///< first background
  engine::Ref<engine::GameObject> p_background_1;  ///< second background
  bool p_hideBG_1 = false;                         ///< leave the second one hidden when hung
  std::int32_t p_index = 1;                        ///< 1: hang at once; else the animation index to wait for
  bool p_resetLocalPosition = false;               ///< use the world position as the local one when hung
  engine::Ref<BoneSpawner> m_boneSpawner;          ///< the spawner; empty: the one on this object

  /// The spawner (looked up on this object on first use when not set).
  BoneSpawner* GetBoneSpawner();
  /// Listens to the skeleton as p_index asks.
  void SetEventOnStart();

  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<BackgroundAdder>& t);

 private:
  engine::Routine Attach();

  bool m_isSetBG = false;
  engine::Ref<SkeletonCreateRuntimeCar> m_skeletonRuntime;
  engine::Ref<engine::SkeletonComponent> m_skeAnim;
};

}  // namespace game
