/*
 * Gives a balloon its colour and bursts it when a shell hits. The p_color drawn in Start selects
 * both the sprite and, later, the pop animation. OnTriggerEnter2D lets a hit through only while a
 * black bot is still hanging, and Pop then passes it to the bot through HitAmmo before playing the
 * bang and the animation. The rope goes when that animation completes, or at once if none can be
 * played.
 */
#include "game/minigames/road_rescue/tank/balloom.h"

#include <array>

#include "engine/core/random.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/animation_state.h"
#include "game/minigames/road_rescue/tank/bots_tank.h"
#include "game/minigames/road_rescue/tank/projectile.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(Balloom);

void Balloom::Reflect(engine::TypeBuilder<Balloom>& t) {
  t.Field("p_color", &Balloom::p_color, "its colour, drawn at the start")
      .Field("p_soundBang", &Balloom::p_soundBang, "the pop's bang")
      .Field("p_rope", &Balloom::p_rope, "the rope, hidden once the balloon is gone")
      .Field("p_bot", &Balloom::p_bot, "the bot hanging from it")
      .Field("p_efxBoom", &Balloom::p_efxBoom, "the pop's skeleton; optional")
      .Field("p_rigidbody2d", &Balloom::p_rigidbody2d, "its kinematic body")
      .Field("p_balloom_red", &Balloom::p_balloom_red)
      .Field("p_balloom_green", &Balloom::p_balloom_green)
      .Field("p_balloom_blue", &Balloom::p_balloom_blue)
      .Field("p_balloom_pink", &Balloom::p_balloom_pink)
      .Field("p_balloom_bronze", &Balloom::p_balloom_bronze);
}

void Balloom::Awake() { m_spriteRender = gameObject()->GetComponent<engine::SpriteRenderer>(); }

void Balloom::Start() {
  // Without a renderer no colour is drawn, so p_color keeps its preset value, which still selects
  // the pop animation.
  if (!m_spriteRender) return;
  // The range covers the five enum values 0 to 4; a further colour needs a higher bound here and a
  // case in both switches below.
  p_color = static_cast<BALLOOM_COLOR>(engine::Random::Range(0, 5));
  if (auto sprite = SpriteOf(p_color)) m_spriteRender->set_sprite(sprite);
}

std::shared_ptr<engine::Sprite> Balloom::SpriteOf(BALLOOM_COLOR color) const {
  switch (color) {
    case BALLOOM_COLOR::BLUE:
      return p_balloom_blue;
    case BALLOOM_COLOR::GREEN:
      return p_balloom_green;
    case BALLOOM_COLOR::PINK:
      return p_balloom_pink;
    case BALLOOM_COLOR::RED:
      return p_balloom_red;
    case BALLOOM_COLOR::BRONZE:
      return p_balloom_bronze;
  }
  return nullptr;
}

void Balloom::SetLayer(int layer) {
  if (m_spriteRender) m_spriteRender->set_sortingOrder(layer);
  if (p_rope) {
    if (auto* rope = p_rope->GetComponent<engine::Renderer>()) rope->set_sortingOrder(layer - 1);
  }
}

std::string Balloom::FindAnimationName() const {
  switch (p_color) {
    case BALLOOM_COLOR::BLUE:
      return "BongBay_Vo_XD";
    case BALLOOM_COLOR::GREEN:
      return "BongBay_Vo_XL";
    case BALLOOM_COLOR::PINK:
      return "BongBay_Vo_Hong";
    case BALLOOM_COLOR::RED:
      return "BongBay_Vo_Do";
    case BALLOOM_COLOR::BRONZE:
      return "BongBay_Vo_Vang";
  }
  return {};
}

void Balloom::OnTriggerEnter2D(engine::Collider2D* other) {
  // HitAmmo sets p_onHit, and p_onGround replaces it at landing, so a second shell cannot pop the
  // same balloon again.
  if (other == nullptr || !p_bot || p_bot->p_onHit || p_bot->p_onGround ||
      p_bot->p_botColor != BOT_COLOR::BLACK) {
    return;
  }
  engine::GameObject* hit = other->gameObject();
  // The two tests are separate: the Projectile component decides whether the shell explodes, the
  // "Ammo" tag whether the balloon pops.
  if (auto* shell = hit->GetComponent<Projectile>()) shell->Exlopsion();
  if (hit->CompareTag("Ammo")) Pop();
}

void Balloom::Pop() {
  // This sets p_onHit and switches off the object of the bot's balloon, so the steps below run
  // after that object has gone inactive.
  p_bot->HitAmmo();
  if (p_soundBang) p_soundBang->Play();
  if (!p_efxBoom || p_efxBoom->state() == nullptr) {
    if (p_rope) p_rope->SetActive(false);
    return;
  }
  p_efxBoom->gameObject()->SetActive(true);
  auto entry = p_efxBoom->state()->SetAnimation(0, FindAnimationName(), false);
  if (!entry) {
    if (p_rope) p_rope->SetActive(false);
    return;
  }
  // The callback captures the rope's Ref, not the balloon, so it reads no member of the balloon
  // when the animation ends.
  p_efxBoom->state()->Complete.Subscribe(this, [rope = p_rope](engine::TrackEntry&) {
    if (rope) rope->SetActive(false);
  });
}

}  // namespace game
