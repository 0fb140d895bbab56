/*
 * Drives a balcony figure from one animation to the next and, after its first completed scare, out
 * of the scene. The setters pick an animation by p_type and note it in p_animStatus, which they
 * test first so that a repeated call does not restart it. OnAnimComplete, subscribed in Start,
 * goes by the name of the finished animation: a face leads back to idle, a scare to Caught. From
 * there a delay leads to ScaleRotate, and the end of its shrink to Land; m_isCaught makes the
 * setters return at once from Caught on.
 */
#include "game/minigames/road_rescue/balcony/bot.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/skeleton/animation_state.h"
#include "engine/tween/transform_tweens.h"
#include "game/foundation/anim_collection.h"
#include "game/foundation/game_utils.h"
#include "game/minigames/road_rescue/police/minigame_police.h"

namespace game {

namespace {
using BOT = AnimCollection::BOT;

std::string Name(BOT anim) { return std::string(engine::EnumName(anim)); }
}  // namespace

PIMBLE_REGISTER_COMPONENT(Bot);

void Bot::Reflect(engine::TypeBuilder<Bot>& t) {
  t.Field("p_type", &Bot::p_type, "the look, drawn at creation")
      .Field("p_skeAnim", &Bot::p_skeAnim, "the bot's skeleton; the own object's when unset")
      .Field("p_pointLight", &Bot::p_pointLight, "where a caught bot flies to")
      .Field("p_soundHolder", &Bot::p_soundHolder, "the bot's voices")
      .Method("SetAnimIdle", &Bot::SetAnimIdle)
      .Method("PlaySoundHolder", &Bot::PlaySoundHolder);
}

std::string Bot::IdleAnim(BOT_TYPE type) {
  switch (type) {
    case BOT_TYPE::TYPE_3:
      return Name(BOT::Bot_Cuoi_3);
    case BOT_TYPE::TYPE_4:
      return Name(BOT::Bot_Cuoi_4);
    default:
      return Name(BOT::Bot_Cuoi_1);
  }
}

// TYPE_1, TYPE_3 and TYPE_4 share Bot_Scare_2. OnAnimComplete knows both names returned here; a
// further one needs its own test there, or that bot would never be caught.
std::string Bot::ScareAnim(BOT_TYPE type) {
  return Name(type == BOT_TYPE::TYPE_2 ? BOT::Bot_Scare_1 : BOT::Bot_Scare_2);
}

std::string Bot::WrongAnim(BOT_TYPE type) {
  switch (type) {
    case BOT_TYPE::TYPE_2:
      return Name(BOT::Bot_ChamSai_1);
    case BOT_TYPE::TYPE_4:
      return Name(BOT::Bot_ChamSai_3);
    default:
      return Name(BOT::Bot_ChamSai_2);
  }
}

void Bot::Awake() {
  // TYPE_1 to TYPE_3: the fourth look is never drawn.
  p_type = static_cast<BOT_TYPE>(engine::Random::Range(1, 4));
}

void Bot::Start() {
  if (engine::SkeletonComponent* skeleton = Skeleton()) {
    if (engine::AnimationState* state = skeleton->state())
      state->Complete.Subscribe(this, [this](engine::TrackEntry&) { OnAnimComplete(); });
  }
  SetAnimIdle();
  m_isCreated = true;
}

engine::SkeletonComponent* Bot::Skeleton() {
  if (!p_skeAnim) p_skeAnim = gameObject()->GetComponent<engine::SkeletonComponent>();
  return p_skeAnim.get();
}

void Bot::ChangeAnim(const std::string& name, bool loop) {
  engine::SkeletonComponent* skeleton = Skeleton();
  if (skeleton == nullptr) return;
  if (engine::AnimationState* state = skeleton->state()) state->SetAnimation(0, name, loop);
}

void Bot::SetAnimIdle() {
  if (m_isCaught || p_animStatus == ANIM_STATUS::IDLE) return;
  ChangeAnim(IdleAnim(p_type), true);
  p_animStatus = ANIM_STATUS::IDLE;
}

// Replaces a laugh at once but waits behind a face, since SetAnimation there would cut the face
// short.
void Bot::SetAnimScare() {
  if (m_isCaught || p_animStatus == ANIM_STATUS::SCARE) return;
  if (p_animStatus == ANIM_STATUS::FUN) {
    // After the running wrong-tap face.
    if (engine::SkeletonComponent* skeleton = Skeleton()) {
      if (engine::AnimationState* state = skeleton->state())
        state->AddAnimation(0, ScareAnim(p_type), false, 0.0f);
    }
  } else {
    ChangeAnim(ScareAnim(p_type), false);
  }
  p_animStatus = ANIM_STATUS::SCARE;
}

void Bot::SetAnimChooseWrong() {
  if (m_isCaught || p_animStatus == ANIM_STATUS::SCARE || p_animStatus == ANIM_STATUS::FUN) return;
  ChangeAnim(WrongAnim(p_type), false);
  p_animStatus = ANIM_STATUS::FUN;
}

// Cuts a running face short, unlike SetAnimScare. It plays the same animation as a scare, so its
// completion reaches Caught through the same tests in OnAnimComplete.
void Bot::SetAnimChooseCorrect() {
  if (m_isCaught || p_animStatus == ANIM_STATUS::SADNESS) return;
  ChangeAnim(ScareAnim(p_type), false);
  p_animStatus = ANIM_STATUS::SADNESS;
}

void Bot::PlaySoundHolder() {
  if (p_soundHolder) p_soundHolder->PlayRandomSounds(1.0f, false, true, false);
}

void Bot::OnAnimComplete() {
  engine::SkeletonComponent* skeleton = Skeleton();
  if (skeleton == nullptr) return;
  // Taken as a copy before Caught changes the animation. Laughs and the two scare loops complete
  // as well, but their names match no test here.
  const std::string current = skeleton->AnimationName();
  if (current == Name(BOT::Bot_ChamSai_1) || current == Name(BOT::Bot_ChamSai_2) ||
      current == Name(BOT::Bot_ChamSai_3)) {
    // A scare queued behind the face (status SCARE) plays on instead.
    if (p_animStatus == ANIM_STATUS::FUN) SetAnimIdle();
    return;
  }
  if (current == Name(BOT::Bot_Scare_1)) Caught(Name(BOT::Bot_Scare_1_loop));
  if (current == Name(BOT::Bot_Scare_2)) Caught(Name(BOT::Bot_Scare_2_loop));
}

// Sets the flag before anything else, so a second completed scare starts no second flight. The
// loop covers the wait and the flight: Land comes about 1.0 + 1.5 = 2.5 seconds after the scare
// ended.
void Bot::Caught(const std::string& loopName) {
  if (m_isCaught) return;
  m_isCaught = true;
  ChangeAnim(loopName, true);
  GameUtils::DelayCallBack(*this, kCaughtDelay, [this] { ScaleRotate(); });
}

void Bot::ScaleRotate() {
  if (engine::SkeletonComponent* skeleton = Skeleton()) skeleton->renderer().sortingOrder = -1;
  // Without a light the target is the bot's own position, so it shrinks where it stands.
  const engine::Vector3 to = p_pointLight ? p_pointLight->position() : transform()->position();
  engine::tween::Move(transform(), to, kFlightSeconds);
  engine::Ref<Bot> self(this);
  engine::tween::Scale(transform(), 0.0f, kFlightSeconds)
      .OnComplete(
          [self] {
            if (self) self->Land();
          },
          this);
}

// Clears IsScaling before CheckFinish, so the check runs with the flag already down. Without a
// police manager the bot just vanishes.
void Bot::Land() {
  gameObject()->SetActive(false);
  if (MinigamePolice* police = MinigamePolice::Instance()) {
    police->IsScaling = false;
    police->CheckFinish();
  }
}

}  // namespace game
