/*
 * Holds the references and the state of one rock, while the manager does the digging and the
 * rescue. The manager fills in the characters in Init, asks CanBeDug before it accepts a tap and
 * sets IsFinish at the end.
 */
#include "game/minigames/construction_food_jeep/excavator/stone.h"

#include "engine/core/transform.h"
#include "game/foundation/box_utils.h"
#include "game/minigames/construction_food_jeep/excavator/character_excavator.h"
#include "game/minigames/construction_food_jeep/excavator/excavator.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(Stone);

void Stone::Reflect(engine::TypeBuilder<Stone>& t) {
  t.Field("p_stoneId", &Stone::p_stoneId, "smaller ids win overlapping taps")
      .Field("p_subExcavator", &Stone::p_subExcavator, "the second excavator that digs this rock")
      .Field("p_subStone", &Stone::p_subStone, "rock overlay lifted while digging")
      .Field("p_subStone2", &Stone::p_subStone2, "rock overlay of the final clearing")
      .Field("p_spawnTansuPosition", &Stone::p_spawnTansuPosition, "where TANSU lies trapped")
      .Field("p_spawnOlkaPosition", &Stone::p_spawnOlkaPosition, "where OLKA lies trapped")
      .Field("p_spawnDrekPosition", &Stone::p_spawnDrekPosition, "where DREK lies trapped")
      .Field("p_exitPoint", &Stone::p_exitPoint, "where the freed character walks")
      .Field("p_box", &Stone::p_box, "the rock's hit box")
      .Field("p_direction", &Stone::p_direction, "LEFT or RIGHT: the side the excavator digs from");
}

void Stone::Start() { IsFinish = false; }

// These four are used during the dig and the walk-out. The hit box is left out because
// CheckHitStone tests it, and the character because an empty rock can be dug too.
bool Stone::CanBeDug() const { return p_subExcavator && p_subStone && p_subStone2 && p_exitPoint; }

}  // namespace game
