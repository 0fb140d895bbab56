#pragma once

// PartInfo: one puzzle piece. It knows its vehicle (templates may carry
// pieces of other vehicles as distractors), its type and its touch box, and
// records its start pose at its first frame so the hint jiggle can put it
// back exactly.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "game/foundation/box_utils.h"
#include "game/foundation/enum_collection.h"
#include "game/presentation/sprite_holder.h"

namespace game {

class PartInfo : public engine::Component {
 public:
  CAR_TYPE p_carType = CAR_TYPE::POLICE_CAR;  ///< the vehicle the piece belongs to
  PART_TYPE p_partType = PART_TYPE::WINDOW;   ///< the kind of outline it fits
  engine::Ref<BoxUtils> p_boxUtils;           ///< the piece's touch box
  engine::Ref<SpriteHolder> p_spriteHolder;   ///< its sprite group; none for pieces made from bones

  engine::Vector3 m_originPos;                           ///< world position at the first frame
  engine::Vector3 m_originRotation;                      ///< local angles at the first frame
  engine::Vector3 m_originLocalScale{1.0f, 1.0f, 1.0f};  ///< local scale at the first frame

  /// Puts the piece back to its recorded start pose.
  void ResetOrigin();

  void Start() override;

  static void Reflect(engine::TypeBuilder<PartInfo>& t);
};

}  // namespace game
