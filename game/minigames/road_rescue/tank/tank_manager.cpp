/*
 * Turns a cannon toward a point and fires shells from a reusable pool. Start waits for the bones,
 * fills the pool and listens to the cannon's animations. Two flags steer the rest: m_isInited lets
 * the cannon turn once bone and muzzle are joined, and m_isShooting holds back shots and further
 * misses while a miss plays. A shell leaves the front of the pool in LaunchShell and comes back at
 * the end through HideProjectile.
 */
#include "game/minigames/road_rescue/tank/tank_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene_io/scene_builder.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/bone_follower.h"
#include "game/foundation/game_utils.h"
#include "game/minigames/road_rescue/tank/projectile.h"
#include "game/minigames/road_rescue/tank/skeleton_play.h"
#include "game/presentation/bone_spawner.h"
#include "game/presentation/skeleton_create_runtime_car.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(TankManager);

void TankManager::Reflect(engine::TypeBuilder<TankManager>& t) {
  t.Field("p_skeAnim", &TankManager::p_skeAnim, "the tank body's skeleton")
      .Field("p_skeletonRuntime", &TankManager::p_skeletonRuntime, "the body's run-time builder; optional")
      .Field("p_boneSpawner", &TankManager::p_boneSpawner, "spawns the bones down to the cannon")
      .Field("p_skeAnimCannon", &TankManager::p_skeAnimCannon, "the cannon's skeleton")
      .Field("p_skeletonRuntimeCannon", &TankManager::p_skeletonRuntimeCannon,
             "the cannon's run-time builder; optional")
      .Field("p_maxRotateCannon", &TankManager::p_maxRotateCannon, "highest cannon angle, degrees")
      .Field("p_minRotateCannon", &TankManager::p_minRotateCannon, "lowest cannon angle, degrees (negative)")
      .Field("p_projectileTemplates", &TankManager::p_projectileTemplates, "the shell template")
      .Field("p_spawnPos", &TankManager::p_spawnPos, "the muzzle")
      .Method("ShootProjectile", &TankManager::ShootProjectile)
      .Method("ShootNoProjectile", &TankManager::ShootNoProjectile)
      .Method("SetupMainCannon", &TankManager::SetupMainCannon);
}

void TankManager::Start() {
  if (p_boneSpawner) {
    // The spawner may have finished before this Start, in which case a subscription made now would
    // come too late; hence both branches.
    if (p_boneSpawner->IsFinish()) {
      OnBonesReady();
    } else {
      p_boneSpawner->OnFinish.Subscribe(this, [this] { OnBonesReady(); });
    }
  }
  FillPool();
  SetupMainCannon();
}

// Takes the last bone as the cannon at once, but m_isInited is set only in the scheduled call.
// Until then RotateMainCannon does nothing.
void TankManager::OnBonesReady() {
  m_mainCannon = p_boneSpawner ? p_boneSpawner->LastBone() : nullptr;
  GameUtils::KillSched(m_InitRoutine);
  m_InitRoutine = GameUtils::DelayCallBackV2(0.0f, [self = engine::Ref<TankManager>(this)] {
    if (!self || !self->m_mainCannon) return;
    // The muzzle becomes a child of the cannon so that it turns with it. This comes before
    // m_isInited, so the cannon is not turned while the muzzle is still detached.
    if (self->p_spawnPos) self->p_spawnPos->SetParent(self->m_mainCannon->transform());
    self->m_isInited = true;
  });
}

void TankManager::FillPool() {
  if (!p_projectileTemplates) return;
  // m_poolSize is a float and the cast cuts off its fraction: 10 gives ten shells, 2.9 gives two.
  for (int i = 0; i < static_cast<int>(m_poolSize); ++i) {
    engine::GameObject* copy = engine::Instantiate(*p_projectileTemplates, transform());
    auto* shell = copy != nullptr ? copy->GetComponent<Projectile>() : nullptr;
    if (shell == nullptr) continue;
    // Shells wait in the pool inactive; LaunchShell activates them when they are fired.
    copy->SetActive(false);
    shell->p_tank = this;
    m_protilePool.emplace_back(shell);
  }
}

// The cannon's completions are heard on its skeleton whenever there is one,
// built at run time or not: a miss must always end its block.
void TankManager::SetupMainCannon() {
  // The method can be called again, by name too, and a second subscription would handle each
  // completion twice.
  if (m_hearsCannon) return;
  if (p_skeAnimCannon && p_skeAnimCannon->state() != nullptr) {
    HearCannon(*p_skeAnimCannon);
  } else if (p_skeletonRuntimeCannon) {
    if (p_skeletonRuntimeCannon->IsCreated() && p_skeletonRuntimeCannon->SkeAnimation() != nullptr) {
      HearCannon(*p_skeletonRuntimeCannon->SkeAnimation());
    } else {
      // The builder has no skeleton yet, so listening starts when it finishes. HearCannon tests
      // m_hearsCannon again, which covers several waiting callbacks.
      p_skeletonRuntimeCannon->OnFinish.Subscribe(this, [this] {
        if (p_skeletonRuntimeCannon && p_skeletonRuntimeCannon->SkeAnimation() != nullptr)
          HearCannon(*p_skeletonRuntimeCannon->SkeAnimation());
      });
    }
  }
}

void TankManager::HearCannon(engine::SkeletonComponent& cannon) {
  if (m_hearsCannon || cannon.state() == nullptr) return;
  m_hearsCannon = true;
  cannon.state()->Complete.Subscribe(this, [this](engine::TrackEntry& entry) {
    // Only the end of a miss or a shot matters. The sway set below is an animation on the same
    // cannon, and reacting to its completions would keep restarting it.
    if (entry.animationName() != kMiss && entry.animationName() != kFire) return;
    ChangeAnimMainCannon(kSway, true, false);
    // This ends the block that ShootNoProjectile set; without it the cannon would not fire again
    // after a miss.
    m_isShooting = false;
  });
}

void TankManager::ChangeAnimMainCannon(const std::string& name, bool loop, bool useSetAnim) {
  PlaySkeleton(*this, p_skeAnimCannon.get(), p_skeletonRuntimeCannon.get(), name, loop, useSetAnim);
}

void TankManager::Update() {
  if (!engine::Input::GetMouseButtonDown(0) || m_isShooting) return;
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  RotateMainCannon(camera->ScreenToWorldPoint(engine::Input::mousePosition()));
  ShootProjectile();
}

// Turns the cannon to face the target, then limits the angle to the range from p_minRotateCannon
// to p_maxRotateCannon.
void TankManager::RotateMainCannon(engine::Vector3 target) {
  if (!m_isInited || !m_mainCannon) return;
  if (auto* follower = m_mainCannon->GetComponent<engine::BoneFollower>())
    follower->mode = engine::BoneFollowerMode::Override;
  engine::Transform* cannon = m_mainCannon->transform();
  const engine::Vector3 from = cannon->position();
  const float dx = from.x - target.x;
  const float dy = from.y - target.y;
  if (dx == 0.0f && dy == 0.0f) return;  // on the cannon itself: no direction to take
  // The difference points from target to cannon, so 180 is taken off to turn it round. For a
  // target 100 right and 100 up, atan2 gives -135, then -315, and adding 360 makes 45.
  float angle = std::atan2(dy, dx) * 57.29578f - 180.0f;
  angle = std::fmod(angle, 360.0f);
  if (angle < 0.0f) angle += 360.0f;
  // Angles now run from 0 to 360, so those above 180 mean downward and are held against the lower
  // limit plus 360. With -10 as the limit, 315 becomes 350; in the other half, 135 becomes 60.
  if (angle > 180.0f) {
    angle = std::max(angle, p_minRotateCannon + 360.0f);
  } else {
    angle = std::min(angle, p_maxRotateCannon);
  }
  cannon->set_rotationZ(angle);
}

// Starts the fire animation now and the shell later. m_isShooting is tested but not set, so a miss
// blocks firing and an earlier shot does not.
void TankManager::ShootProjectile() {
  if (m_isShooting) return;
  ChangeAnimMainCannon(kFire, false, true);
  engine::SkeletonComponent* cannon = p_skeAnimCannon.get();
  if (cannon == nullptr && p_skeletonRuntimeCannon) cannon = p_skeletonRuntimeCannon->SkeAnimation();
  // A negative duration counts as 0. The shell leaves at kShellAt of the animation: 1.5 s long
  // means after 1.2 s.
  const float duration = std::max(0.0f, GameUtils::GetAnimDuration(cannon, kFire));
  GameUtils::DelayCallBack(*this, duration * kShellAt, [self = engine::Ref<TankManager>(this)] {
    if (self) self->LaunchShell();
  });
}

void TankManager::LaunchShell() {
  // Shells destroyed while pooled leave empty entries, which are removed so that the front one can
  // be used.
  std::erase_if(m_protilePool, [](const engine::Ref<Projectile>& shell) { return !shell; });
  // With every shell in flight the fire animation still plays, but nothing leaves the muzzle.
  if (m_protilePool.empty()) return;
  engine::Ref<Projectile> shell = m_protilePool.front();
  m_protilePool.pop_front();
  engine::Transform* at = p_spawnPos ? p_spawnPos.get() : transform();
  shell->transform()->set_position(at->position());
  // Projectile flies along this angle, so position and angle are both set before the shell is
  // activated.
  shell->transform()->set_rotationZ(m_mainCannon ? m_mainCannon->transform()->rotationZ() : 0.0f);
  shell->gameObject()->SetActive(true);
}

// Plays the miss and blocks until its completion reaches the handler in HearCannon. A call during
// the block does not restart the animation.
void TankManager::ShootNoProjectile() {
  if (m_isShooting) return;
  ChangeAnimMainCannon(kMiss, false, false);
  m_isShooting = true;
}

void TankManager::HideProjectile(Projectile& ammo) {
  // A shell in two balloons at once explodes twice: pool it once.
  const bool pooled = std::any_of(m_protilePool.begin(), m_protilePool.end(),
                                  [&](const engine::Ref<Projectile>& shell) { return shell.get() == &ammo; });
  if (pooled) return;
  if (p_spawnPos) ammo.transform()->set_position(p_spawnPos->position());
  ammo.gameObject()->SetActive(false);
  // Returned shells go to the back while LaunchShell takes from the front, so the one that has
  // waited longest flies next.
  m_protilePool.emplace_back(&ammo);
}

}  // namespace game
