#pragma once

// StardustEffect: a star sprite that twinkles (grows, then shrinks away)
// after a delay and then again at a fixed period.

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/foundation/timer.h"

namespace game {

class StardustEffect : public engine::Component, public engine::IUpdate {
 public:
  float timeDelay = 0.0f;                     ///< seconds before the first twinkle
  float timeBetweenLoop = 0.0f;               ///< seconds of rest between twinkles
  float lifeTime = 0.0f;                      ///< seconds of one twinkle (half growing, half shrinking)
  engine::Vector3 maxSize{1.0f, 1.0f, 1.0f};  ///< scale at the height of a twinkle

  /// Starts over: the delay counts down again and the star is hidden (scale 0).
  void ShowEffect();
  void SetLayer(int value, const std::string& layerName);

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<StardustEffect>& t);

 private:
  void Twinkle();

  Timer timer;      // the delay before the first twinkle
  Timer timerLoop;  // the period between twinkles
  engine::Ref<engine::SpriteRenderer> sr;
};

}  // namespace game
