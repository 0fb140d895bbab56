#pragma once

// Timer: a countdown its owner ticks and polls. IsJustDone reports each
// finish exactly once; afterwards the timer idles at -1.

namespace game {

class Timer {
 public:
  void SetCountDown(float time) { m_Time = m_LastTime = m_TotalTime = time; }
  void Tick(float dt);
  /// True once per finish (also for a countdown of 0 that was never
  /// ticked); then the timer idles.
  bool IsJustDone();
  bool IsDone() const { return m_Time <= 0.0f; }
  /// Share of the last countdown gone by; not clamped, 1 without one.
  float GetPercent() const;
  float GetExistTime() const { return m_Time; }
  void SetExistTime(float time) { m_Time = time; }
  /// A switch for the owner; the timer itself ignores it.
  bool IsEnabled() const { return m_Enable; }
  void SetEnabled(bool value) { m_Enable = value; }

 private:
  float m_Time = 0.0f;
  float m_LastTime = -1.0f;
  float m_TotalTime = 0.0f;
  bool m_Enable = true;
};

}  // namespace game
