/*
 * Makes a star sprite twinkle by chaining two timers. The first counts the delay once and hands
 * over to the loop timer, which starts a twinkle and is set again each time it runs out.
 * ShowEffect goes back to the first timer, so the delay runs anew.
 */
#include "game/presentation/stardust_effect.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(StardustEffect);

void StardustEffect::Reflect(engine::TypeBuilder<StardustEffect>& t) {
  t.Field("timeDelay", &StardustEffect::timeDelay, "seconds before the first twinkle")
      .Field("timeBetweenLoop", &StardustEffect::timeBetweenLoop, "seconds of rest between twinkles")
      .Field("lifeTime", &StardustEffect::lifeTime, "seconds of one twinkle")
      .Field("maxSize", &StardustEffect::maxSize, "scale at the height of a twinkle")
      .Method("ShowEffect", &StardustEffect::ShowEffect);
}

void StardustEffect::Awake() { sr = gameObject()->GetComponent<engine::SpriteRenderer>(); }

void StardustEffect::Start() {
  timer.SetCountDown(timeDelay);
  timer.SetEnabled(true);
  timerLoop.SetEnabled(false);
}

void StardustEffect::Update() {
  const float dt = engine::Time::deltaTime();
  if (timer.IsEnabled()) {
    timer.Tick(dt);
    if (timer.IsJustDone()) {
      timer.SetEnabled(false);
      // A loop timer at zero runs out in this same frame: the first twinkle
      // comes right at the end of the delay.
      timerLoop.SetCountDown(0.0f);
      timerLoop.SetEnabled(true);
    }
  }
  // This check has to stay below the delay's, so that a loop timer started above is ticked in the
  // same frame.
  if (timerLoop.IsEnabled()) {
    timerLoop.Tick(dt);
    if (timerLoop.IsJustDone()) {
      Twinkle();
      // The period covers the twinkle as well as the rest: a lifeTime of 1 and a rest of 2 start a
      // twinkle every 3 seconds.
      timerLoop.SetCountDown(lifeTime + timeBetweenLoop);
    }
  }
}

void StardustEffect::ShowEffect() {
  timer.SetCountDown(timeDelay);
  timer.SetEnabled(true);
  timerLoop.SetEnabled(false);
  transform()->set_localScale({0.0f, 0.0f, 0.0f});
}

void StardustEffect::SetLayer(int value, const std::string& layerName) {
  if (!sr) return;
  sr->set_sortingOrder(value);
  sr->set_sortingLayerName(layerName);
}

void StardustEffect::Twinkle() {
  // Growing and shrinking take half the time each, and the final scale of 0 keeps the star hidden
  // during the rest.
  const float half = lifeTime / 2.0f;
  engine::tween::Sequence::Create()
      .Append(engine::tween::Scale(transform(), maxSize, half))
      .Append(engine::tween::Scale(transform(), engine::Vector3{0.0f, 0.0f, 0.0f}, half));
}

}  // namespace game
