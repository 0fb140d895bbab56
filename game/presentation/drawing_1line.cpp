/*
 * Draws a cross as two strokes, one after the other. Tweens move the pen objects, and LateUpdate
 * copies the moving pen's position into the end point of its line. Start lays out the corners and
 * launches the first stroke, whose completion launches the second; the two flags tell LateUpdate
 * which line to update.
 */
#include "game/presentation/drawing_1line.h"

#include "engine/tween/transform_tweens.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(Drawing1line);

namespace {
engine::LineRenderer* LineOf(const engine::Ref<engine::GameObject>& pen) {
  return pen ? pen->GetComponent<engine::LineRenderer>() : nullptr;
}

void StartStroke(const engine::Ref<engine::GameObject>& pen, engine::LineRenderer* line, engine::Vector3 at) {
  if (pen) pen->transform()->set_position(at);
  if (line != nullptr) {
    // Both ends start on the same point, so the line has no length until its pen moves.
    line->SetPosition(0, at);
    line->SetPosition(1, at);
  }
}
}  // namespace

void Drawing1line::Awake() {
  m_LineRD1 = LineOf(p_LineObj1);
  m_LineRD2 = LineOf(p_LineObj2);
  if (m_LineRD1) m_LineRD1->set_sortingLayerName("UI");
  if (m_LineRD2) m_LineRD2->set_sortingLayerName("UI");
}

void Drawing1line::Start() {
  // The object's local position is taken as a world point on purpose: the
  // marks sit directly under a root canvas.
  const engine::Vector3 p = transform()->localPosition();
  // With the object at (0, 0), the first stroke runs from (0, -20) to (120, 100) and the second
  // from (0, 100) to (120, -20), crossing at (60, 40).
  m_Pos0 = {p.x, p.y - 20.0f, p.z};
  m_Pos1 = {p.x + 120.0f, p.y + 100.0f, 0.0f};
  m_Pos0_2 = {p.x + 120.0f, p.y - 20.0f, 0.0f};
  m_Pos1_2 = {p.x, p.y + 100.0f, 0.0f};
  StartStroke(p_LineObj1, m_LineRD1.get(), m_Pos0);
  StartStroke(p_LineObj2, m_LineRD2.get(), m_Pos1_2);
  if (!p_LineObj1) return;
  m_IsDrawing1 = true;
  engine::Ref<Drawing1line> self(this);
  // Being speed based, the tween reads p_Speed as units per second: about 170 units at 400 take
  // roughly 0.42 seconds.
  engine::tween::Move(p_LineObj1->transform(), m_Pos1, p_Speed)
      .SetSpeedBased()
      .OnComplete(
          [self] {
            if (!self) return;
            self->m_IsDrawing1 = false;
            // Sets the exact end point, because LateUpdate no longer follows the pen once the flag
            // is cleared.
            if (self->m_LineRD1) self->m_LineRD1->SetPosition(1, self->m_Pos1);
            self->DrawSecondStroke();
          },
          this);
}

void Drawing1line::DrawSecondStroke() {
  if (!p_LineObj2) return;
  m_IsDrawing2 = true;
  engine::Ref<Drawing1line> self(this);
  engine::tween::Move(p_LineObj2->transform(), m_Pos0_2, p_Speed)
      .SetSpeedBased()
      .OnComplete(
          [self] {
            if (!self) return;
            self->m_IsDrawing2 = false;
            if (self->m_LineRD2) self->m_LineRD2->SetPosition(1, self->m_Pos0_2);
          },
          this);
}

void Drawing1line::LateUpdate() {
  if (m_IsDrawing1 && m_LineRD1 && p_LineObj1) m_LineRD1->SetPosition(1, p_LineObj1->transform()->position());
  if (m_IsDrawing2 && m_LineRD2 && p_LineObj2) m_LineRD2->SetPosition(1, p_LineObj2->transform()->position());
}

}  // namespace game
