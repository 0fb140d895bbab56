/*
 * Draws a tick on a single line by moving its pen object down and then up. The tween's completion
 * leads from the first stroke to the second, and the flags tell LateUpdate whether point 1 or
 * point 2 follows the pen.
 */
#include "game/presentation/drawing_2line.h"

#include "engine/tween/transform_tweens.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(Drawing2line);

namespace {
constexpr float kDownStrokeSeconds = 0.4f;
constexpr float kUpStrokeSeconds = 0.7f;
}  // namespace

void Drawing2line::Awake() {
  if (p_LineObj) m_LineRD = p_LineObj->GetComponent<engine::LineRenderer>();
  if (m_LineRD) m_LineRD->set_sortingLayerName("UI");
}

void Drawing2line::Start() {
  const engine::Vector3 p = transform()->localPosition();
  m_Pos0 = {p.x, p.y + 50.0f, p.z};
  // Points 0, 1 and 2 are written below, so a shorter line is left untouched and no stroke starts.
  if (!m_LineRD || !p_LineObj || m_LineRD->positionCount() <= 2) return;
  m_LineRD->SetPosition(0, m_Pos0);
  // With the object at (0, 0), the tick goes from (0, 50) down to (50, 0) and up to (170, 120).
  m_Pos1 = {p.x + 50.0f, p.y, 0.0f};
  m_Pos2 = {p.x + 170.0f, p.y + 120.0f, 0.0f};
  p_LineObj->transform()->set_localPosition(m_Pos0);
  m_LineRD->SetPosition(1, m_Pos0);
  m_LineRD->SetPosition(2, m_Pos0);
  m_IsDrawing1 = true;
  engine::Ref<Drawing2line> self(this);
  engine::tween::LocalMove(p_LineObj->transform(), m_Pos1, kDownStrokeSeconds)
      .OnComplete(
          [self] {
            if (self) self->DrawUpStroke();
          },
          this);
}

void Drawing2line::DrawUpStroke() {
  m_IsDrawing1 = false;
  if (!m_LineRD || !p_LineObj) return;
  m_LineRD->SetPosition(1, m_Pos1);
  // Point 2 has waited at the start until now; moving it to the corner lets the second segment
  // grow from there.
  m_LineRD->SetPosition(2, m_Pos1);
  m_IsDrawing2 = true;
  engine::Ref<Drawing2line> self(this);
  engine::tween::LocalMove(p_LineObj->transform(), m_Pos2, kUpStrokeSeconds)
      .OnComplete(
          [self] {
            if (!self) return;
            self->m_IsDrawing2 = false;
            if (self->m_LineRD) self->m_LineRD->SetPosition(2, self->m_Pos2);
          },
          this);
}

void Drawing2line::LateUpdate() {
  if (!m_LineRD || !p_LineObj) return;
  const engine::Vector3 pen = p_LineObj->transform()->localPosition();
  if (m_IsDrawing1) m_LineRD->SetPosition(1, pen);
  if (m_IsDrawing2) m_LineRD->SetPosition(2, pen);
}

}  // namespace game
