/*
 * Records a puzzle piece's pose at the start and writes it back on request, which the puzzle
 * controller uses to end a hint jiggle.
 */
#include "game/journey/part_info.h"

#include "engine/core/transform.h"

namespace game {

void PartInfo::Reflect(engine::TypeBuilder<PartInfo>& t) {
  t.Field("p_carType", &PartInfo::p_carType, "the vehicle the piece belongs to")
      .Field("p_partType", &PartInfo::p_partType, "the kind of outline it fits")
      .Field("p_boxUtils", &PartInfo::p_boxUtils, "the piece's touch box")
      .Field("p_spriteHolder", &PartInfo::p_spriteHolder, "the piece's sprite group, when drawn with sprites")
      .Method("ResetOrigin", &PartInfo::ResetOrigin);
}

void PartInfo::Start() {
  // The bone maker has placed the piece by now (it runs at creation).
  const engine::Transform* self = transform();
  // Position is stored in world space, angles and scale in local space; ResetOrigin writes each
  // back the same way. Start must have run first, or the fields still hold their defaults.
  m_originPos = self->position();
  m_originRotation = self->localEulerAngles();
  m_originLocalScale = self->localScale();
}

void PartInfo::ResetOrigin() {
  engine::Transform* self = transform();
  self->set_position(m_originPos);
  self->set_localEulerAngles(m_originRotation);
  self->set_localScale(m_originLocalScale);
}

PIMBLE_REGISTER_COMPONENT(PartInfo);

}  // namespace game
