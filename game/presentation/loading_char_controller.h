#pragma once

// CLoadingCharController: the swimming character of the overlay's loading
// scene, a UI skeleton on the child "Skallowin". The overlay switches its
// animation and dresses it in a random boat skin each time it is shown.

#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/enum_info.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "game/foundation/framework_enums.h"

namespace game {

class CLoadingCharController : public engine::Component {
 public:
  /// Member names are skin names of the character's skeleton.
  enum class SkallowinSkin : std::int32_t { Boat_1 = 0, Boat_2 = 1, Boat_3 = 2, Boat_4 = 3, Boat_5 = 4 };

  engine::Ref<engine::SkeletonGraphic> m_SkeGraphic;  ///< the skeleton of "Skallowin"

  /// Takes the skeleton graphic of the direct child "Skallowin".
  void Init();
  /// Plays the animation named after `anim` on track 0.
  void ChangeAnim(ENumCollection::SkallowinAnim anim, bool isLoop);
  /// One of the five boat skins, uniformly; "Boat_5" when the drawn one is
  /// missing, the current skin when that is missing too; then the setup pose.
  void RandomSkin();

  void Awake() override { Init(); }

  static void Reflect(engine::TypeBuilder<CLoadingCharController>& t);
};

}  // namespace game

template <>
struct engine::EnumInfo<game::CLoadingCharController::SkallowinSkin> {
  using E = game::CLoadingCharController::SkallowinSkin;
  static constexpr std::array<engine::EnumMember<E>, 5> members{{
      {E::Boat_1, "Boat_1"},
      {E::Boat_2, "Boat_2"},
      {E::Boat_3, "Boat_3"},
      {E::Boat_4, "Boat_4"},
      {E::Boat_5, "Boat_5"},
  }};
};
