// The excavator digs the rock the child taps: once it has driven in, tap a
// rock not yet cleared and wait until its rubble shows and the excavator
// is back, then the next, until the play is won.

#include <string>

#include "app/minigame_players.h"
#include "app/road.h"
#include "app/scripted_player.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/foundation/global_define.h"

namespace app {
namespace {

bool ExcavatorStands(ScriptedPlayer& p) {
  const engine::GameObject* excavator = p.Find("MainExcavator");
  const engine::GameObject* stop = p.Find("StopPoint");
  return excavator != nullptr && stop != nullptr &&
         engine::Vector3::Distance(excavator->transform()->position(), stop->transform()->position()) < 1.0f;
}

bool Cleared(const engine::GameObject& stone) {
  const engine::Transform* rubble = stone.transform()->Find("SubStone2");
  return rubble != nullptr && rubble->gameObject()->activeSelf();
}

bool Won(ScriptedPlayer& p) {
  return p.LastLoadRequest() == game::GlobalDefine::PIMBLECAR_SCENE_DECOR || p.Find("Minigame") == nullptr;
}

}  // namespace

bool PlayExcavator(ScriptedPlayer& p) {
  if (!p.WaitForScene(MinigameScene(game::CAR_TYPE::EXCAVATOR), kStepBudget)) return false;
  if (!p.StepUntil([&] { return ExcavatorStands(p); }, kStepBudget)) return false;
  for (int i = 1; i <= 3 && !Won(p); ++i) {
    engine::GameObject* stone = p.Find("Stone_" + std::to_string(i));
    if (stone == nullptr || Cleared(*stone)) continue;
    engine::Ref<engine::GameObject> tapped(stone);
    if (!p.Tap(*stone)) return false;
    const bool done = p.StepUntil(
        [&] { return Won(p) || (tapped && Cleared(*tapped) && p.Find("MainExcavator") != nullptr); },
        kStepBudget);
    if (!done) return false;
  }
  return Won(p) || p.StepUntil([&] { return Won(p); }, kStepBudget);
}

}  // namespace app
