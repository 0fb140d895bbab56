// The jeep drives while a finger is down anywhere: hold until it is past
// the finish marker, then let go.

#include "app/minigame_players.h"
#include "app/road.h"
#include "app/scripted_player.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace app {

bool PlayJeep(ScriptedPlayer& p) {
  if (!p.WaitForScene(MinigameScene(game::CAR_TYPE::JEEP), kStepBudget)) return false;
  engine::Ref<engine::GameObject> jeep;
  engine::Ref<engine::GameObject> finish;
  if (!p.StepUntil(
          [&] {
            jeep = engine::Ref<engine::GameObject>(p.Find("JeepBody"));
            finish = engine::Ref<engine::GameObject>(p.Find("PositionLoadScence"));
            return jeep && finish;
          },
          kStepBudget)) {
    return false;
  }
  p.Step(60);  // the scene uncovers
  p.PressScreenCentre();
  // Past the marker, or gone: the storyboard hides the minigame.
  const bool arrived = p.StepUntil(
      [&] { return !jeep || !finish || jeep->transform()->position().x > finish->transform()->position().x; },
      kStepBudget * 3);
  p.Release();
  p.Step();
  return arrived;
}

}  // namespace app
