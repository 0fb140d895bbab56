#pragma once

// TankManager: the tank and its cannon. Once the tank's bones are spawned
// the cannon is the last bone's follower and the muzzle rides on it. A
// press anywhere turns the cannon toward the pointer and fires: the cannon
// plays "NongSung" and a pooled shell leaves the muzzle at 0.8 of it. A
// miss ("Tank_BanSai", for a coloured bot) blocks firing until its
// animation completes. Cannon angles are kept within the given limits.

#include <deque>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/routines/routine.h"
#include "engine/skeleton/skeleton_animation.h"

namespace engine {
class Transform;
}

namespace game {

class BoneSpawner;
class Projectile;
class SkeletonCreateRuntimeCar;

class TankManager : public engine::Component, public engine::IUpdate {
 public:
  static constexpr const char* kFire = "NongSung";
  static constexpr const char* kMiss = "Tank_BanSai";
  static constexpr const char* kSway = "NongSung_Lac";
  static constexpr float kShellAt = 0.8f;  ///< of the fire animation, when the shell leaves

  engine::Ref<engine::SkeletonAnimation> p_skeAnim;               ///< the tank body
  engine::Ref<SkeletonCreateRuntimeCar> p_skeletonRuntime;        ///< its builder; optional
  engine::Ref<BoneSpawner> p_boneSpawner;                         ///< its last bone is the cannon
  engine::Ref<engine::SkeletonAnimation> p_skeAnimCannon;         ///< the cannon
  engine::Ref<SkeletonCreateRuntimeCar> p_skeletonRuntimeCannon;  ///< its builder; optional
  float p_maxRotateCannon = 60.0f;                                ///< degrees
  float p_minRotateCannon = -10.0f;                               ///< degrees, negative
  engine::Ref<engine::GameObject> p_projectileTemplates;          ///< the shell template
  engine::Ref<engine::Transform> p_spawnPos;                      ///< the muzzle
  float m_poolSize = 10;

  bool IsInited() const { return m_isInited; }
  bool IsShooting() const { return m_isShooting; }
  engine::GameObject* MainCannon() const { return m_mainCannon.get(); }
  std::size_t PooledShells() const { return m_protilePool.size(); }

  /// Turns the cannon toward `target` (once ready).
  void RotateMainCannon(engine::Vector3 target);
  /// Fires, unless blocked by a miss.
  void ShootProjectile();
  /// The miss, unless already blocked; blocks until it completes.
  void ShootNoProjectile();
  /// The shell back to the muzzle and the pool; one already pooled is left.
  void HideProjectile(Projectile& ammo);
  /// Hears the cannon's completions once its skeleton exists.
  void SetupMainCannon();
  /// Plays `name` on the cannon (see PlaySkeleton).
  void ChangeAnimMainCannon(const std::string& name, bool loop, bool useSetAnim);

  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<TankManager>& t);

 private:
  void OnBonesReady();
  void FillPool();
  void LaunchShell();
  void HearCannon(engine::SkeletonComponent& cannon);

  engine::Ref<engine::GameObject> m_mainCannon;
  std::deque<engine::Ref<Projectile>> m_protilePool;
  bool m_isInited = false;
  bool m_isShooting = false;
  bool m_hearsCannon = false;
  engine::RoutineHandle m_InitRoutine;
};

}  // namespace game
