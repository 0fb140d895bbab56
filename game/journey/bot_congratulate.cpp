/*
 * Shows and hides a skeleton-animated figure together with its firework. ShowEffect either slides
 * the figure to its shown position or places it there at once, and both paths end in ChangeAnim,
 * which starts the firework timer and the entrance animation. A handler subscribed in Start then
 * moves on to the looped animation. HideEffect runs the slide in reverse and switches both objects
 * off at its end.
 */
#include "game/journey/bot_congratulate.h"

#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/transform_tweens.h"

namespace game {

void BotCongratulate::Reflect(engine::TypeBuilder<BotCongratulate>& t) {
  t.Field("p_Effect", &BotCongratulate::p_Effect, "its firework, switched on and played")
      .Field("nameAnimStart", &BotCongratulate::nameAnimStart, "entrance animation, played once")
      .Field("nameAnimEnd", &BotCongratulate::nameAnimEnd, "follow-up animation, looped; may be empty")
      .Field("p_TimerActiveFirework", &BotCongratulate::p_TimerActiveFirework,
             "seconds from the entrance to the firework")
      .Field("showMotion", &BotCongratulate::showMotion, "TRUE slides in from hidePosition")
      .Field("initPosition", &BotCongratulate::initPosition, "local position when shown")
      .Field("hidePosition", &BotCongratulate::hidePosition, "local position when hidden")
      .Field("AutoActive", &BotCongratulate::AutoActive, "show at the first frame")
      .Method("ShowEffect", &BotCongratulate::ShowEffect)
      .Method("HideEffect", &BotCongratulate::HideEffect)
      .Method("ChangeAnim", &BotCongratulate::ChangeAnim)
      .Method("SetSortingOrder", &BotCongratulate::SetSortingOrder);
}

void BotCongratulate::Awake() { m_SkeAnim = gameObject()->GetComponent<engine::SkeletonAnimation>(); }

void BotCongratulate::Start() {
  if (m_SkeAnim) {
    if (engine::AnimationState* state = m_SkeAnim->state()) {
      engine::Ref<BotCongratulate> self(this);
      // The handler does not check which animation completed, so any completion on this state
      // starts the loop on track 0. With an empty nameAnimEnd nothing follows the entrance.
      state->Complete.Subscribe(this, [self](engine::TrackEntry&) {
        if (!self || self->nameAnimEnd.empty() || !self->m_SkeAnim) return;
        if (engine::AnimationState* s = self->m_SkeAnim->state()) s->SetAnimation(0, self->nameAnimEnd, true);
      });
    }
  }
  // Comes after the subscription, so the handler is already in place when the entrance completes.
  if (AutoActive) ShowEffect();
}

void BotCongratulate::ShowEffect() {
  gameObject()->SetActive(true);
  if (showMotion == SHOW_MOTION::TRUE) {
    transform()->set_localPosition(hidePosition);
    engine::Ref<BotCongratulate> self(this);
    // The entrance waits for the slide. With the default delay of 0.5, the firework lights about 1
    // second after ShowEffect, against 0.5 without motion.
    engine::tween::LocalMove(transform(), initPosition, kSlideSeconds)
        .OnComplete(
            [self] {
              if (self) self->ChangeAnim();
            },
            this);
    return;
  }
  transform()->set_localPosition(initPosition);
  ChangeAnim();
}

void BotCongratulate::ChangeAnim() {
  // Started before the skeleton check, so a figure without a skeleton still gets its firework.
  StartRoutine(ActiveFirework(p_TimerActiveFirework));
  if (!m_SkeAnim) return;
  if (engine::Skeleton* skeleton = m_SkeAnim->skeleton()) skeleton->SetToSetupPose();
  if (engine::AnimationState* state = m_SkeAnim->state(); state != nullptr && !nameAnimStart.empty()) {
    state->SetAnimation(0, nameAnimStart, false);
  }
}

void BotCongratulate::HideEffect() {
  engine::Ref<BotCongratulate> self(this);
  engine::tween::LocalMove(transform(), hidePosition, kSlideSeconds)
      .OnComplete(
          [self] {
            if (!self) return;
            // The firework plays by being switched on, so it must be off again before the next
            // show can replay it.
            if (self->p_Effect) self->p_Effect->SetActive(false);
            self->gameObject()->SetActive(false);
          },
          this);
}

void BotCongratulate::Init(engine::Vector3 localPosition) { transform()->set_localPosition(localPosition); }

void BotCongratulate::SetSkin(const std::string& name) {
  if (!m_SkeAnim) return;
  engine::Skeleton* skeleton = m_SkeAnim->skeleton();
  if (skeleton == nullptr) return;
  skeleton->SetSkin(name);
  skeleton->SetToSetupPose();
}

void BotCongratulate::SetSortingOrder(int order) {
  if (m_SkeAnim) m_SkeAnim->renderer().sortingOrder = order;
  if (!p_Effect) return;
  // The firework is drawn one step above the figure: order 5 gives the figure 5 and the firework
  // 6.
  if (auto* renderer = p_Effect->GetComponent<engine::Renderer>()) renderer->set_sortingOrder(order + 1);
}

engine::Routine BotCongratulate::ActiveFirework(float seconds) {
  // p_Effect is tested after the wait, because the object may have gone in the meantime.
  co_await engine::WaitForSeconds{seconds};
  // The engine has no particle system: the firework is an object that
  // plays by being switched on.
  if (p_Effect) p_Effect->SetActive(true);
}

PIMBLE_REGISTER_COMPONENT(BotCongratulate);

}  // namespace game
