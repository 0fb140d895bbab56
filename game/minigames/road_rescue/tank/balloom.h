#pragma once

// Balloom: the balloon a tank bot hangs from. It takes a random colour at
// its start; a shell entering the balloon of a black bot explodes there and
// brings the bot down, with a bang and the colour's pop. Balloons of
// coloured bots let shells fly through.

#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_handlers_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/foundation/named_enum.h"

PIMBLE_NAMED_ENUM(game::BalloomEnums, BALLOOM_COLOR, (BLUE, 0), (GREEN, 1), (PINK, 2), (RED, 3), (BRONZE, 4));

namespace game {

class Bots_Tank;

class Balloom : public engine::Component, public engine::ITriggerHandler2D {
 public:
  using BALLOOM_COLOR = BalloomEnums::BALLOOM_COLOR;

  BALLOOM_COLOR p_color = BALLOOM_COLOR::BLUE;
  engine::Ref<engine::AudioSource> p_soundBang;      ///< the pop's bang
  engine::Ref<engine::GameObject> p_rope;            ///< hidden once the balloon is gone
  engine::Ref<Bots_Tank> p_bot;                      ///< the bot hanging from it
  engine::Ref<engine::SkeletonAnimation> p_efxBoom;  ///< the pop; optional
  engine::Ref<engine::Rigidbody2D> p_rigidbody2d;    ///< its kinematic body
  std::shared_ptr<engine::Sprite> p_balloom_red;
  std::shared_ptr<engine::Sprite> p_balloom_green;
  std::shared_ptr<engine::Sprite> p_balloom_blue;
  std::shared_ptr<engine::Sprite> p_balloom_pink;
  std::shared_ptr<engine::Sprite> p_balloom_bronze;

  /// Balloon sprite at `layer`, the rope one below.
  void SetLayer(int layer);
  /// The pop animation of its colour.
  std::string FindAnimationName() const;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* /*other*/) override {}

  static void Reflect(engine::TypeBuilder<Balloom>& t);

 private:
  std::shared_ptr<engine::Sprite> SpriteOf(BALLOOM_COLOR color) const;
  void Pop();

  engine::Ref<engine::SpriteRenderer> m_spriteRender;
};

}  // namespace game
