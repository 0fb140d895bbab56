/*
 * Describes one outline to the scene data and, at the start, makes its assembled piece match the
 * filled flag.
 */
#include "game/journey/line_part_info.h"

namespace game {

void LinePartInfo::Reflect(engine::TypeBuilder<LinePartInfo>& t) {
  t.Field("p_partType", &LinePartInfo::p_partType, "the type of piece it takes")
      .Field("p_boxUtils", &LinePartInfo::p_boxUtils, "its drop zone")
      .Field("p_part", &LinePartInfo::p_part, "assembled piece shown when the outline starts filled")
      .Field("p_finishPosition", &LinePartInfo::p_finishPosition, "world point a piece snaps to")
      .Field("p_isActivePart", &LinePartInfo::p_isActivePart, "the outline is filled")
      .Field("p_effects", &LinePartInfo::p_effects, "effects of the outline")
      .Method("ShowEffect", &LinePartInfo::ShowEffect);
}

void LinePartInfo::ShowEffect(int /*version*/) {}

void LinePartInfo::Start() {
  // The flag is read here once; filling the outline later does not show p_part. An outline without
  // an assembled piece is left as it is.
  if (!p_part) return;
  p_part->gameObject()->SetActive(p_isActivePart);
}

PIMBLE_REGISTER_COMPONENT(LinePartInfo);

}  // namespace game
