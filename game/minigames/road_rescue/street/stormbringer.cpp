#include "game/minigames/road_rescue/street/stormbringer.h"

#include "game/foundation/game_utils.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(Stormbringer);

void Stormbringer::Reflect(engine::TypeBuilder<Stormbringer>& t) {
  t.Field("rain", &Stormbringer::rain, "the rain object")
      .Field("delayTime", &Stormbringer::delayTime, "seconds until it rains")
      .Method("ActiveRain", &Stormbringer::ActiveRain);
}

void Stormbringer::ActiveRain() {
  if (rain) rain->SetActive(true);
}

void Stormbringer::OnEnable() {
  if (rain) rain->SetActive(false);
  // A routine of this object: disabling it ends the wait, and the next
  // enabling starts over.
  GameUtils::DelayCallBack(*this, delayTime, [self = engine::Ref<Stormbringer>(this)] {
    if (self) self->ActiveRain();
  });
}

}  // namespace game
