// The crane halts at each item's stop and waits: tap the item standing
// under it and wait until the lift has begun (the driving crane hides),
// until the decoration is requested.

#include <array>
#include <cmath>
#include <string_view>

#include "app/minigame_players.h"
#include "app/road.h"
#include "app/scripted_player.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/foundation/global_define.h"

namespace app {

namespace {
constexpr std::array<std::string_view, 3> kItems = {"Mirel", "Boughs", "Bell"};

/// The item under the crane when it stands, driving crane shown, at an
/// item's x; null otherwise. `lastX` carries the crane's x between frames.
engine::GameObject* ItemToTap(ScriptedPlayer& p, float& lastX) {
  engine::GameObject* crane = p.Find("CraneCar");
  engine::GameObject* sub = p.Find("SubCrane");
  if (crane == nullptr || sub == nullptr) return nullptr;
  const float x = crane->transform()->position().x;
  const bool halted = x == lastX;
  lastX = x;
  if (!halted) return nullptr;
  for (std::string_view name : kItems) {
    engine::GameObject* item = p.Find(name);
    if (item != nullptr && std::fabs(item->transform()->position().x - x) < 1.0f) return item;
  }
  return nullptr;
}
}  // namespace

bool PlayCrane(ScriptedPlayer& p) {
  if (!p.WaitForScene(MinigameScene(game::CAR_TYPE::CRANE), kStepBudget)) return false;
  const auto decorRequested = [&] {
    return p.LastLoadRequest() == game::GlobalDefine::PIMBLECAR_SCENE_DECOR;
  };
  float lastX = NAN;
  while (!decorRequested()) {
    engine::Ref<engine::GameObject> item;
    if (!p.StepUntil(
            [&] {
              item = engine::Ref<engine::GameObject>(ItemToTap(p, lastX));
              return decorRequested() || item;
            },
            kStepBudget * 2)) {
      return false;
    }
    if (decorRequested()) break;
    p.Tap(*item);
    if (!p.StepUntil([&] { return p.Find("SubCrane") == nullptr; }, kStepBudget)) return false;
  }
  return true;
}

}  // namespace app
