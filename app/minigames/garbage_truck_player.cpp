// The garbage truck's road: whenever the road stands (its first panel
// still for 10 frames) with a garbage bot in view, drag that bot 450 up,
// which flings it off the road; once no bot is left and the bin stands at
// or right of the truck mark, tap the bin once. The arm does the rest; the
// play is over when the scene fades into the storyboard scene.

#include <string>

#include "app/minigame_players.h"
#include "app/road.h"
#include "app/scripted_player.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace app {

namespace {

constexpr int kStillFrames = 10;
constexpr float kFlingUp = 450.0f;
constexpr int kDragFrames = 20;
constexpr float kViewHalfWidth = 960.0f;
constexpr int kPlayBudget = kStepBudget * 8;

bool InView(const engine::GameObject& object) {
  const float x = object.transform()->position().x;
  return object.activeInHierarchy() && x > -kViewHalfWidth && x < kViewHalfWidth;
}

}  // namespace

bool PlayGarbageTruck(ScriptedPlayer& p) {
  const std::string scene = MinigameScene(game::CAR_TYPE::GARBAGE_TRUCK);
  if (!p.WaitForScene(scene, kStepBudget)) return false;
  if (!p.StepUntil([&] { return p.Find("GarbageTruck") != nullptr && p.Find("Background_1") != nullptr; },
                   kStepBudget)) {
    return false;
  }
  float lastX = 0.0f;
  int still = 0;
  bool tapped = false;
  int pause = 0;
  return p.StepUntil(
      [&] {
        if (p.Find("GarbageTruck") == nullptr || p.LastLoadRequest() != scene) return true;
        engine::GameObject* road = p.Find("Background_1");
        if (road == nullptr) return true;
        const float x = road->transform()->position().x;
        still = x == lastX ? still + 1 : 0;
        lastX = x;
        if (pause > 0) {
          --pause;
          return false;
        }
        if (still < kStillFrames) return false;
        for (engine::GameObject* bot : p.FindAllStartingWith("GarbageBot_")) {
          if (!InView(*bot)) continue;
          engine::Vector3 up = bot->transform()->position();
          up.y += kFlingUp;
          p.DragTo(*bot, up, kDragFrames);
          pause = 10;
          return false;
        }
        engine::GameObject* bin = p.Find("Garbage");
        engine::GameObject* mark = p.Find("PositionCar");
        if (!tapped && bin != nullptr && mark != nullptr && InView(*bin) &&
            bin->transform()->position().x >= mark->transform()->position().x) {
          tapped = p.Tap(*bin);
        }
        return false;
      },
      kPlayBudget);
}

}  // namespace app
