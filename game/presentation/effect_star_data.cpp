/*
 * Shows a star and replays its skeleton animation with pauses. Each completed run schedules a
 * delayed replay, whose own completion schedules the next, until Stop is set. Start only
 * subscribes and plays nothing itself, so the chain begins with the first run that completes after
 * it.
 */
#include "game/presentation/effect_star_data.h"

#include "engine/skeleton/animation_state.h"
#include "game/foundation/game_utils.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(EffectStarData);

void EffectStarData::Reflect(engine::TypeBuilder<EffectStarData>& t) {
  t.Field("effectStar", &EffectStarData::effectStar, "object switched on to show the star")
      .Field("skeAnim", &EffectStarData::skeAnim, "the star's skeleton")
      .Field("delayActive", &EffectStarData::delayActive, "seconds from the manager's start to showing")
      .Field("delayLoop", &EffectStarData::delayLoop, "seconds of pause between runs")
      .Field("LoopAnimName", &EffectStarData::LoopAnimName, "animation replayed after each run")
      .Field("Stop", &EffectStarData::Stop, "no further replays")
      .Method("ActiveEffect", &EffectStarData::ActiveEffect)
      .Method("StopEffect", &EffectStarData::StopEffect);
}

void EffectStarData::ActiveEffect() {
  if (effectStar) effectStar->SetActive(true);
}

void EffectStarData::Start() {
  if (!skeAnim || skeAnim->state() == nullptr) return;
  engine::Ref<EffectStarData> self(this);
  skeAnim->state()->Complete.Subscribe(this, [self](engine::TrackEntry&) {
    if (!self || self->Stop) return;
    GameUtils::DelayCallBack(*self, self->delayLoop, [self] {
      // Everything is tested again because Stop may have been set, or the skeleton lost, during
      // the pause.
      if (!self || self->Stop || !self->skeAnim || self->skeAnim->state() == nullptr) return;
      // Plays once without looping, so that the pause falls between two runs.
      self->skeAnim->state()->SetAnimation(0, self->LoopAnimName, false);
    });
  });
}

}  // namespace game
