#pragma once

// Stone: a rock of the excavator's play, holding one trapped character.
// The main excavator drives to the rock's own second excavator, which digs
// it with the rock's overlays; once cleared the rock is finished and no
// longer hit.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "game/foundation/enum_collection.h"

namespace engine {
class Transform;
}

namespace game {

class BoxUtils;
class CharacterExcavator;
class Excavator;

class Stone : public engine::Component {
 public:
  int p_stoneId = 0;                                    ///< smaller ids win overlapping taps
  engine::Ref<CharacterExcavator> p_character;          ///< trapped under it, set at the start
  engine::Ref<CharacterExcavator> p_subCharacter;       ///< its standing figure; may stay empty
  engine::Ref<Excavator> p_subExcavator;                ///< digs this rock
  engine::Ref<Excavator> p_subStone;                    ///< overlay lifted while digging
  engine::Ref<Excavator> p_subStone2;                   ///< overlay of the final clearing
  engine::Ref<engine::Transform> p_spawnTansuPosition;  ///< where each character lies trapped
  engine::Ref<engine::Transform> p_spawnOlkaPosition;
  engine::Ref<engine::Transform> p_spawnDrekPosition;
  engine::Ref<engine::Transform> p_exitPoint;  ///< where the freed character walks
  engine::Ref<BoxUtils> p_box;                 ///< the rock's hit box
  DIRECTION p_direction = DIRECTION::RIGHT;    ///< LEFT or RIGHT: the side it is dug from
  bool IsFinish = false;                       ///< cleared

  /// Whether every piece its digging needs is there.
  bool CanBeDug() const;

  void Start() override;

  static void Reflect(engine::TypeBuilder<Stone>& t);
};

}  // namespace game
