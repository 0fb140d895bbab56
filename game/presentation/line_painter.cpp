/*
 * Collapses a line renderer's points onto the first one and then sends them out along the recorded
 * path. Awake records that path, Draw has Setup refill the queue from it, and Update moves the
 * point at m_index from m_currPos towards m_nextPos until the queue runs out and Complete calls
 * back.
 */
#include "game/presentation/line_painter.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(LinePainter);

namespace {
// How close the tip must come to a point to take the next one.
constexpr float kArriveDistance = 1.0f;

engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float step) {
  const engine::Vector3 d = to - from;
  const float length = d.Length();
  // Stops at the target instead of overshooting: with 5 units left and a step of 8 the result is
  // `to`.
  if (length <= step || length == 0.0f) return to;
  return from + d * (step / length);
}
}  // namespace

void LinePainter::Awake() {
  m_LineRenderer = gameObject()->GetComponent<engine::LineRenderer>();
  if (!m_LineRenderer) return;
  m_LineRenderer->set_sortingLayerName("UI");
  // Recorded at creation, so a Draw before the first frame still finds them.
  m_listOriginPos = m_LineRenderer->GetPositions();
}

void LinePainter::Draw() {
  gameObject()->SetActive(true);
  if (p_useAnimation) Setup();
}

void LinePainter::Setup() {
  if (m_listOriginPos.empty() || !m_LineRenderer) {
    p_useAnimation = false;
    return;
  }
  for (std::size_t i = 0; i < m_LineRenderer->positionCount(); ++i)
    m_LineRenderer->SetPosition(i, m_listOriginPos[0]);
  m_queuePos.assign(m_listOriginPos.begin(), m_listOriginPos.end());
  // Point 0 already stands at the start, so point 1 is the first to move.
  m_index = 1;
  m_IsDrawComplete = false;
  m_isSetup = true;
  m_currPos = m_queuePos.front();
  m_queuePos.pop_front();
  // A single point is a line already painted.
  if (m_queuePos.empty()) {
    Complete();
    return;
  }
  m_nextPos = m_queuePos.front();
  m_queuePos.pop_front();
}

void LinePainter::Update() {
  if (!m_isSetup || m_IsDrawComplete || !p_useAnimation || !m_LineRenderer) return;
  const auto index = static_cast<std::size_t>(m_index);
  if ((m_nextPos - m_currPos).Length() > kArriveDistance) {
    m_currPos = MoveTowards(m_currPos, m_nextPos, p_Speed * engine::Time::deltaTime());
    m_LineRenderer->SetPosition(index, m_currPos);
    return;
  }
  // Snaps onto the exact point, since the tip may stop up to kArriveDistance short of it.
  m_LineRenderer->SetPosition(index, m_nextPos);
  if (m_queuePos.empty()) {
    Complete();
    return;
  }
  m_currPos = m_nextPos;
  m_nextPos = m_queuePos.front();
  m_queuePos.pop_front();
  ++m_index;
}

void LinePainter::Complete() {
  // Set before the callback, so a handler that calls Draw again does not have its fresh start
  // overwritten.
  m_IsDrawComplete = true;
  if (OnDrawComplete) OnDrawComplete();
}

}  // namespace game
