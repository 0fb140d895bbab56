// The police car: the light wanders from balcony to balcony; whenever the
// light circle has rested a moment by a bot, tap that bot. The light
// catches the bots it visits anyway, so the play ends either way.

#include <string>

#include "app/minigame_players.h"
#include "app/road.h"
#include "app/scripted_player.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace app {

namespace {
constexpr int kRestFrames = 10;   // the circle has stopped moving
constexpr float kReach = 100.0f;  // a bot this near the circle is lit

engine::GameObject* LitBot(ScriptedPlayer& p, const engine::GameObject& circle) {
  for (engine::GameObject* bot : p.FindAllStartingWith("PoliceBot")) {
    if (engine::Vector3::Distance(bot->transform()->position(), circle.transform()->position()) <= kReach)
      return bot;
  }
  return nullptr;
}
}  // namespace

bool PlayPolice(ScriptedPlayer& p) {
  const std::string scene = MinigameScene(game::CAR_TYPE::POLICE_CAR);
  if (!p.WaitForScene(scene, kStepBudget)) return false;
  engine::Ref<engine::GameObject> circle;
  if (!p.StepUntil(
          [&] {
            circle = engine::Ref<engine::GameObject>(p.Find("LightCircle"));
            return static_cast<bool>(circle);
          },
          kStepBudget)) {
    return false;
  }
  p.Step(60);  // the scene uncovers
  engine::Vector3 last = circle->transform()->position();
  int rested = 0;
  return p.StepUntil(
      [&] {
        if (p.LastLoadRequest() != scene) return true;
        if (!circle || !circle->activeInHierarchy()) return false;  // won: the hand-over follows
        const engine::Vector3 now = circle->transform()->position();
        rested = now == last ? rested + 1 : 0;
        last = now;
        if (rested == kRestFrames) {
          if (engine::GameObject* bot = LitBot(p, *circle)) p.Tap(*bot);
        }
        return false;
      },
      kStepBudget * 8);
}

}  // namespace app
