/*
 * Turns a press on the bot into a jump, a fall and a new stop for the steamroller. OnMouseDown
 * starts the jump animation and a height tween; the animation's completion calls BotFalling, and
 * the end of the fall calls EndFalling, which opens the next stop and hides the bot. The chain
 * moves on by these callbacks, so the later steps depend on the jump animation reaching its end.
 */
#include "game/minigames/construction_food_jeep/steamroller/bots_steamroller.h"

#include "engine/core/transform.h"
#include "engine/skeleton/animation_state.h"
#include "engine/tween/transform_tweens.h"
#include "game/foundation/anim_collection.h"
#include "game/minigames/construction_food_jeep/steamroller/car_steamroller.h"
#include "game/minigames/kit/deferred_animation.h"

namespace game {

namespace {
// One string serves both to play the jump and to recognise its end, so the two cannot drift apart.
const std::string kJump(engine::EnumName(AnimCollection::BOT::Steamoller_Bot_Bay_2));
}  // namespace

PIMBLE_REGISTER_COMPONENT(Bots_Steamroller);

void Bots_Steamroller::Reflect(engine::TypeBuilder<Bots_Steamroller>& t) {
  t.Field("p_PositionFalling", &Bots_Steamroller::p_PositionFalling, "the y the bot falls to")
      .Field("p_Position3", &Bots_Steamroller::p_Position3, "the first stop")
      .Field("p_Position4", &Bots_Steamroller::p_Position4, "the stop the bot opens")
      .Field("p_Car", &Bots_Steamroller::p_Car, "the steamroller")
      .Field("p_Item2", &Bots_Steamroller::p_Item2, "shown once the bot is gone")
      .Field("p_HightFly", &Bots_Steamroller::p_HightFly, "jump height")
      .Method("BotFalling", &Bots_Steamroller::BotFalling)
      .Method("EndFalling", &Bots_Steamroller::EndFalling);
}

void Bots_Steamroller::Awake() { m_SkeletonAnim = gameObject()->GetComponent<engine::SkeletonAnimation>(); }

void Bots_Steamroller::Start() {
  m_IsBotClick = false;
  if (engine::AnimationState* state = m_SkeletonAnim ? m_SkeletonAnim->state() : nullptr) {
    state->Complete.Subscribe(this, [this](engine::TrackEntry&) {
      if (m_SkeletonAnim->AnimationName() == kJump) BotFalling();
    });
  }
}

void Bots_Steamroller::OnMouseDown() {
  // The flag is set on the first accepted press and not cleared afterwards, so the bot jumps once.
  // A press before the steamroller arrives leaves it unset and can be repeated.
  if (m_IsBotClick || !p_Car || !p_Position3) return;
  // Exact equality on x: the steamroller has to stand precisely at the first stop.
  if (p_Car->transform()->position().x != p_Position3->transform()->position().x) return;
  m_IsBotClick = true;
  if (Car_Steamroller* car = Car_Steamroller::ST_Instance()) car->p_IsTestMouseClick = false;
  SetAnimationAtEndOfFrame(*this, m_SkeletonAnim, kJump, false);
  const float y = transform()->localPosition().y;
  m_SequenceBot = engine::tween::Sequence::Create();
  // Both targets are worked out from the height at the press. With y at 100 and p_HightFly at 90,
  // the bot rises to 190 and then sinks to 70, a third of the jump height below where it began.
  m_SequenceBot.Append(engine::tween::LocalMoveY(transform(), y + p_HightFly, kRiseSeconds))
      .Append(engine::tween::LocalMoveY(transform(), y - p_HightFly / 3.0f, kSinkSeconds));
  if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
}

// Uses world y, unlike the local y of the jump. Without a falling target it tweens to its own
// height, so EndFalling still runs and the way is still opened.
void Bots_Steamroller::BotFalling() {
  const float to =
      p_PositionFalling ? p_PositionFalling->transform()->position().y : transform()->position().y;
  engine::tween::MoveY(transform(), to, kFallSeconds).OnComplete([this] { EndFalling(); }, this);
}

// The stop is handed over before the bot's object is switched off, and p_Item2 appears only after
// that, so the two are not shown together.
void Bots_Steamroller::EndFalling() {
  if (Car_Steamroller* car = Car_Steamroller::ST_Instance(); car != nullptr && p_Position4)
    car->SetPositionCarStop(p_Position4->transform()->position());
  gameObject()->SetActive(false);
  if (p_Item2 && !p_Item2->activeSelf()) p_Item2->SetActive(true);
}

}  // namespace game
