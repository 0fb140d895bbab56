#pragma once

// ManagerCrane: the crane scene's manager. At the start it puts the current
// character's item on the first item stop and the other two, in random
// order, on the next two, sets the figures' sorting layers, tells the
// crane that the items stand (ST_IsSetId) and uncovers the scene. The win
// and the hand-over are the crane's (CraneCar). A short item list leaves
// the missing items out.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/static_state.h"
#include "engine/reflect/type_registry.h"
#include "game/foundation/enum_collection.h"

namespace game {

class ManagerCrane : public engine::Component {
 public:
  /// The items have been placed; the crane reads and clears it.
  static inline engine::Static<bool> ST_IsSetId{false};

  /// The scene's manager, or null.
  static ManagerCrane* Instance();

  std::vector<engine::Ref<engine::GameObject>> p_ListItem;  ///< MIREL's, DREK's and TANSU's items

  /// The entry of p_ListItem that is the character's: MIREL 0, TANSU 2,
  /// every other character 1.
  static int Get_ID_Character(CHARACTER_ENUM character);
  /// `count` distinct values drawn from [min, max) (kept within the
  /// range); none for a count of 0 or less.
  static std::vector<int> Random_Position(int max, int min, int count);
  /// The items in stop order, as the last start placed them.
  const std::vector<engine::Ref<engine::GameObject>>& ItemsInStopOrder() const { return m_ListItem_Random; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<ManagerCrane>& t);

 private:
  std::vector<engine::Ref<engine::GameObject>> m_ListItem_Random;
};

}  // namespace game
