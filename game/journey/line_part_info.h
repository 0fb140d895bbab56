#pragma once

// LinePartInfo: one target outline of the puzzle: the type of piece it
// takes, its drop zone and the point a piece snaps to. An outline may start
// filled, showing its assembled piece.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "game/foundation/box_utils.h"
#include "game/foundation/enum_collection.h"
#include "game/journey/part_info.h"

namespace game {

class LinePartInfo : public engine::Component {
 public:
  PART_TYPE p_partType = PART_TYPE::WINDOW;                ///< the type of piece it takes
  engine::Ref<BoxUtils> p_boxUtils;                        ///< its drop zone
  engine::Ref<PartInfo> p_part;                            ///< assembled piece shown when it starts filled
  engine::Vector3 p_finishPosition;                        ///< world point a piece snaps to
  bool p_isActivePart = false;                             ///< the outline is filled
  std::vector<engine::Ref<engine::GameObject>> p_effects;  ///< effects of the outline

  /// Kept for scene data; outlines show no effect of their own.
  void ShowEffect(int version);

  void Start() override;

  static void Reflect(engine::TypeBuilder<LinePartInfo>& t);
};

}  // namespace game
