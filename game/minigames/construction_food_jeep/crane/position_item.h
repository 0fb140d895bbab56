#pragma once

// PositionItem: places one crane item on the placement point of its stop
// order, with its figure beside it (DREK and TANSU at their own offsets),
// and tells the item's tappable part which stop it stands at.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"

namespace game {

class PositionItem : public engine::Component {
 public:
  static constexpr std::string_view m_NameItem1 = "Drek";
  static constexpr std::string_view m_NameItem2 = "Tansu";
  static constexpr std::string_view m_NameItem3 = "pond";
  static constexpr engine::Vector3 kDrekOffset{200.0f, -200.0f, 0.0f};
  static constexpr engine::Vector3 kTansuOffset{10.0f, -170.0f, 0.0f};

  std::vector<engine::Ref<engine::GameObject>> P_ListPosition;  ///< placement points of stop order 0, 1, 2
  engine::Ref<engine::GameObject> Character;                    ///< the item's figure; may be empty

  /// Moves the item to the point of stop order `index` (nothing for a
  /// point that is missing), its figure beside it, and sets the stop of
  /// its tappable part (on the pond's second child; none there: skipped).
  void Set_Position(int index);
  /// Puts the figure's skeleton on the sorting layer; nothing without a
  /// figure or its SortingLayer.
  void Set_LayerCharacter(const std::string& name);

  static void Reflect(engine::TypeBuilder<PositionItem>& t);
};

}  // namespace game
