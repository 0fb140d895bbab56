// The concrete mixer: until the decoration is asked for, tap every icon
// whose material shows at full size with no mark on it; in the first deal
// drag one of them onto the truck's drop box first. Wrong materials earn a
// cross and are left alone after it, right ones a tick, so each deal ends
// with both right materials given and the truck pours.

#include <string_view>

#include "app/minigame_players.h"
#include "app/road.h"
#include "app/scripted_player.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/foundation/global_define.h"

namespace app {
namespace {

bool ActiveChild(const engine::Transform& parent, std::string_view name) {
  const engine::Transform* child = parent.Find(name);
  return child != nullptr && child->gameObject()->activeSelf();
}

// The icon shows its material, grown to full size, and no mark.
bool ReadyToTap(const engine::GameObject& icon) {
  const engine::Transform* at = icon.transform();
  if (ActiveChild(*at, "MarkV") || ActiveChild(*at, "MarkX")) return false;
  for (const engine::Transform* slot : at->children()) {
    for (const engine::Transform* item : slot->children()) {
      if (item->gameObject()->activeSelf() && item->gameObject()->name().starts_with("Item_") &&
          item->localScale() == engine::Vector3::One())
        return true;
    }
  }
  return false;
}

}  // namespace

bool PlayAgitator(ScriptedPlayer& p) {
  if (!p.WaitForScene(MinigameScene(game::CAR_TYPE::AGITATOR_TRUCK), kStepBudget)) return false;
  if (!p.StepUntil([&] { return p.Find("Icon_1") != nullptr && p.Find("DropBox") != nullptr; }, kStepBudget))
    return false;
  p.Step(60);  // the scene uncovers
  bool dropped = false;
  const auto decorAsked = [&] { return p.LastLoadRequest() == game::GlobalDefine::PIMBLECAR_SCENE_DECOR; };
  // Two pours and the finish (with MIREL the closing storyboard first).
  return p.StepUntil(
      [&] {
        if (decorAsked()) return true;
        for (engine::GameObject* icon : p.FindAllStartingWith("Icon_")) {
          if (!ReadyToTap(*icon)) continue;
          if (!dropped) {
            dropped = p.DragTo(*icon, p.Find("DropBox")->transform()->position(), 20);
            p.Step(40);  // it shrinks into the truck, or flies back
          } else {
            p.Tap(*icon);
          }
          break;
        }
        return decorAsked();
      },
      kStepBudget * 3);
}

}  // namespace app
