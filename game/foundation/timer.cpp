#include "game/foundation/timer.h"

namespace game {

void Timer::Tick(float dt) {
  m_LastTime = m_Time;
  m_Time = m_Time > 0.0f ? m_Time - dt : -1.0f;
}

bool Timer::IsJustDone() {
  // Exact comparisons on purpose: -1 (idle) and a fresh 0 are set, never
  // computed.
  const bool justFinished = m_Time <= 0.0f && m_Time != m_LastTime;
  const bool zeroCountDown = m_Time == 0.0f && m_LastTime == 0.0f;
  if (!justFinished && !zeroCountDown) return false;
  m_Time = m_LastTime = -1.0f;
  return true;
}

float Timer::GetPercent() const { return m_TotalTime == 0.0f ? 1.0f : 1.0f - m_Time / m_TotalTime; }

}  // namespace game
