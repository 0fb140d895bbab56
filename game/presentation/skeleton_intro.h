#pragma once

// SkeletonIntro: spawns followers for a list of bones, each in the mode
// its entry names, and at the end of that frame hangs each entry's objects
// on its bone's follower (keeping where they are in the world). OnFinish
// is raised once; a later subscriber tests IsFinish first.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/field_traits.h"
#include "engine/reflect/type_registry.h"
#include "engine/routines/routine.h"
#include "engine/skeleton/bone_follower.h"
#include "game/presentation/bone_follower_tree.h"

namespace engine {
class Bone;
class SkeletonComponent;
class Transform;
}  // namespace engine

namespace game {

class SkeletonCreateRuntimeCar;

/// One bone to follow and the objects to hang on it.
struct BoneFollowerData {
  std::string p_BoneName;                                                  ///< the bone
  engine::BoneFollowerMode p_BoneMode = engine::BoneFollowerMode::Follow;  ///< its follower's mode
  std::vector<engine::Ref<engine::GameObject>> p_Objects;                  ///< objects hung on it

  static void Reflect(engine::StructBuilder<BoneFollowerData>& b) {
    b.Field("p_BoneName", &BoneFollowerData::p_BoneName, "the bone")
        .Field("p_BoneMode", &BoneFollowerData::p_BoneMode, "its follower's mode")
        .Field("p_Objects", &BoneFollowerData::p_Objects, "objects hung on its follower");
  }
};

class SkeletonIntro : public engine::Component {
 public:
  /// Raised when every entry's bone has been spawned.
  engine::Event<> OnFinish;

  std::vector<BoneFollowerData> p_followers;  ///< bones to follow and what hangs on them
  bool p_runOnStart = true;                   ///< spawn automatically

  bool IsFinish() const { return m_isFinish; }
  engine::SkeletonComponent* SkeAnim() const { return m_skeAnim.get(); }
  SkeletonCreateRuntimeCar* SkeletonRuntime() const { return m_skeletonRuntime.get(); }

  /// SpawnBone for every entry, finishes, then re-parents at the end of the frame.
  void SpawnAllBone();
  /// Spawns what is missing of the chain down to `boneName`; the target
  /// takes `mode` unless it is the first follower spawned.
  void SpawnBone(const std::string& boneName, engine::BoneFollowerMode mode);
  /// The follower of a requested bone, or null.
  engine::Transform* FindBone(const std::string& boneName) const { return m_rootTree.FindBone(boneName); }

  template <typename T>
  T* AutoAddComponent() {
    return game::AutoAddComponent<T>(*this);
  }

  void Awake() override;
  void Start() override;

  static void Reflect(engine::TypeBuilder<SkeletonIntro>& t);

 private:
  engine::Routine HangObjects();

  bool m_isFinish = false;
  BoneFollowerTree m_rootTree;  // followers so far, with the requested names' cache
  std::vector<engine::Bone*> m_stackBone;
  engine::Ref<SkeletonCreateRuntimeCar> m_skeletonRuntime;
  engine::Ref<engine::SkeletonComponent> m_skeAnim;
};

}  // namespace game
