#pragma once

// Clock: a countdown with a time-out event, optionally restarting after each
// time-out. Shared between its creator, who listens and may pause, resume
// or reset it, and TimeWatcher, which ticks it every frame.

#include "engine/core/event.h"

namespace game {

class Clock {
 public:
  /// All times 0, active, not paused, not looping.
  Clock() = default;
  Clock(float value, bool loop) : Time(value), Ticktack(value), IsLoop(loop) {}

  /// One tick: counts down while active and not paused; at zero raises
  /// OnTimeOut, then restarts from Ticktack (looping) or stops.
  void UpdateTime(float deltaTime);
  void Reset() { Time = Ticktack; }
  /// Sets the period only; the running countdown is unchanged.
  void SetTime(float time) { Ticktack = time; }
  void Pause() { IsPause = true; }
  void Resume() { IsPause = false; }

  float Time = 0.0f;      ///< remaining time of the current countdown, seconds
  float Ticktack = 0.0f;  ///< period a looping clock restarts from, seconds
  float Runtime = 0.0f;   ///< seconds counted while active and not paused
  bool IsActive = true;
  bool IsPause = false;
  bool IsLoop = false;
  engine::Event<> OnTimeOut;
};

}  // namespace game
