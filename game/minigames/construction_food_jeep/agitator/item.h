#pragma once

// Item: one building material of the mixer's scene, shown in an icon. Its
// skeleton plays "Idle" and, after a wrong answer, "Wrong" for a second.
// On a mixer icon's slot list the same component marks where a material of
// that kind is shown.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_component.h"
#include "game/foundation/enum_collection.h"

namespace game {

class Item : public engine::Component {
 public:
  /// How long "Wrong" plays before "Idle" follows.
  static constexpr float kWrongSeconds = 1.0f;

  engine::Ref<engine::SkeletonComponent> p_skeAnim;  ///< the material's skeleton
  ITEM_TYPE p_type = ITEM_TYPE::SAND;                ///< which material

  /// "Wrong", looped, then "Idle", looped, a second later.
  void SetAnimWrong();

  static void Reflect(engine::TypeBuilder<Item>& t);
};

}  // namespace game
