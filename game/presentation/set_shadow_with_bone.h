#pragma once

// SetShadowWithBone: keeps a shadow under one bone of its object's
// skeleton horizontally; the shadow keeps its own height and depth.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"

namespace game {

class SetShadowWithBone : public engine::Component, public engine::IUpdate {
 public:
  engine::Ref<engine::GameObject> p_Shadow;  ///< the shadow
  std::string p_NameBone;                    ///< the bone it stays under

  /// Spawns followers for the whole skeleton and takes the bone's.
  void AddSkeletonUtility();

  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<SetShadowWithBone>& t) {
    t.Field("p_Shadow", &SetShadowWithBone::p_Shadow, "the shadow")
        .Field("p_NameBone", &SetShadowWithBone::p_NameBone, "the bone it stays under");
  }

 private:
  engine::Ref<engine::GameObject> m_Root;
  engine::Vector3 m_Position;
};

}  // namespace game
