/*
 * Start spawns the bone followers and remembers the object named p_NameBone and the shadow's
 * depth; Update then moves the shadow along with that object.
 */
#include "game/presentation/set_shadow_with_bone.h"

#include "engine/core/transform.h"
#include "engine/skeleton/skeleton_utility.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(SetShadowWithBone);

void SetShadowWithBone::Start() { AddSkeletonUtility(); }

void SetShadowWithBone::AddSkeletonUtility() {
  engine::SkeletonUtility* utility = engine::SkeletonUtility::GetOrAdd(*gameObject());
  utility->SpawnHierarchy(engine::BoneFollowerMode::Follow);
  for (engine::BoneFollower* follower : utility->followers()) {
    if (follower->gameObject()->name() == p_NameBone) m_Root = follower->gameObject();
  }
  if (p_Shadow) m_Position = p_Shadow->transform()->position();
}

void SetShadowWithBone::Update() {
  // A name that matches no follower leaves m_Root null, and the shadow stays where it is.
  if (!m_Root || !p_Shadow) return;
  engine::Transform* shadow = p_Shadow->transform();
  // Height is read back live, while depth is the one stored at start.
  shadow->set_position({m_Root->transform()->position().x, shadow->position().y, m_Position.z});
}

}  // namespace game
