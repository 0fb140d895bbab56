#pragma once

// BoneSpawner: once the run-time skeleton of its object exists, spawns the
// chain of bone followers down to one named bone and offers the target's
// follower as LastBone, for objects that must move with that bone.
// OnFinish is raised once; a later subscriber tests IsFinish first.
//
//   if (spawner->IsFinish()) Hang(); else spawner->OnFinish.Subscribe(this, [this] { Hang(); });

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/bone_follower.h"
#include "game/presentation/bone_follower_tree.h"

namespace engine {
class Bone;
class SkeletonComponent;
}  // namespace engine

namespace game {

class SkeletonCreateRuntimeCar;

class BoneSpawner : public engine::Component {
 public:
  /// Raised when the chain has been spawned.
  engine::Event<> OnFinish;

  std::string p_nameBone;                                                      ///< the bone to reach
  engine::BoneFollowerMode p_lastBoneMode = engine::BoneFollowerMode::Follow;  ///< mode of a deeper target
  bool p_runOnStart = true;                                                    ///< spawn automatically

  bool IsFinish() const { return m_isFinish; }
  /// The follower spawned last; null before any.
  engine::GameObject* LastBone() const { return m_lastBone.get(); }
  engine::SkeletonComponent* SkeAnim() const { return m_skeAnim.get(); }
  SkeletonCreateRuntimeCar* SkeletonRuntime() const { return m_skeletonRuntime.get(); }

  /// Spawns the chain down to `boneName` (nothing, and no finish, for an
  /// empty name): the first bone under the root follower, each next one
  /// under the one before, all in Follow mode except a target below the
  /// root's child, which takes p_lastBoneMode. Then finishes.
  void SpawnBone(const std::string& boneName);

  template <typename T>
  T* AutoAddComponent() {
    return game::AutoAddComponent<T>(*this);
  }

  void Awake() override;
  void Start() override;

  static void Reflect(engine::TypeBuilder<BoneSpawner>& t);

 private:
  bool m_isFinish = false;
  std::vector<engine::Bone*> m_stackBone;
  engine::Ref<engine::GameObject> m_rootBone;
  engine::Ref<engine::GameObject> m_lastBone;
  engine::Ref<SkeletonCreateRuntimeCar> m_skeletonRuntime;
  engine::Ref<engine::SkeletonComponent> m_skeAnim;
};

}  // namespace game
