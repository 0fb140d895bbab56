#include "game/foundation/clock.h"

namespace game {

void Clock::UpdateTime(float deltaTime) {
  if (!IsActive || IsPause) return;
  Runtime += deltaTime;
  Time -= deltaTime;
  if (Time > 0.0f) return;
  OnTimeOut.Invoke();
  // The overshoot is dropped: a looping clock runs late by up to a frame.
  if (IsLoop) {
    Time = Ticktack;
  } else {
    IsActive = false;
  }
}

}  // namespace game
