// The tank shoots where the child taps: once the tank has driven in, tap
// the balloon of a black bot, give the shell time to fly, and tap the next,
// until the play is won. Coloured bots are never tapped (their balloons
// cannot be shot down, and a tap on one blocks the cannon for a moment).

#include <string_view>

#include "app/minigame_players.h"
#include "app/road.h"
#include "app/scripted_player.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "game/foundation/global_define.h"

namespace app {
namespace {

constexpr int kShellFlight = 45;  // frames between two taps

bool TankHasDrivenIn(ScriptedPlayer& p) {
  const engine::GameObject* tank = p.Find("Tank");
  const engine::GameObject* stop = p.Find("MoveInBgPos");
  return tank != nullptr && stop != nullptr &&
         engine::Vector3::Distance(tank->transform()->position(), stop->transform()->position()) < 1.0f;
}

// The shown balloon of a black bot still hanging, or null.
engine::GameObject* BlackBalloon(ScriptedPlayer& p) {
  for (engine::GameObject* bot : p.FindAllStartingWith("BotBlack_")) {
    engine::Transform* balloon = bot->transform()->Find("Balloon");
    if (balloon != nullptr && balloon->gameObject()->activeInHierarchy()) return balloon->gameObject();
  }
  return nullptr;
}

bool Won(ScriptedPlayer& p) {
  const engine::GameObject* minigame = p.Find("Minigame");
  return p.LastLoadRequest() == game::GlobalDefine::PIMBLECAR_SCENE_DECOR || minigame == nullptr;
}

}  // namespace

bool PlayTank(ScriptedPlayer& p) {
  if (!p.WaitForScene(MinigameScene(game::CAR_TYPE::TANK), kStepBudget)) return false;
  if (!p.StepUntil([&] { return TankHasDrivenIn(p); }, kStepBudget)) return false;
  p.Step(60);  // the bots settle at their hover points
  return p.StepUntil(
      [&] {
        if (Won(p)) return true;
        if (engine::GameObject* balloon = BlackBalloon(p)) {
          p.Tap(*balloon);
          p.Step(kShellFlight);
        }
        return Won(p);
      },
      kStepBudget / 4);
}

}  // namespace app
