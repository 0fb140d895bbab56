/*
 * Advances the frame clock and answers time queries for the running engine, taking the fixed-step
 * values while inFixedStep is set and the frame's values otherwise.
 */
#include "engine/core/time.h"

#include "engine/core/engine.h"

namespace engine {

void FrameClock::BeginFrame(float dt) {
  deltaTime = dt;
  time += dt;
  ++frameCount;
  // An exponential average, as a steady value for effects that jitter.
  smoothDeltaTime = frameCount == 1 ? dt : smoothDeltaTime + (dt - smoothDeltaTime) * 0.2f;
}

double Time::time() {
  const FrameClock& c = Engine::current().clock();
  return c.inFixedStep ? c.fixedTime : c.time;
}
float Time::deltaTime() {
  const FrameClock& c = Engine::current().clock();
  return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::fixedDeltaTime() { return Engine::current().clock().fixedDeltaTime; }
float Time::smoothDeltaTime() { return Engine::current().clock().smoothDeltaTime; }
std::int64_t Time::frameCount() { return Engine::current().clock().frameCount; }

}  // namespace engine
