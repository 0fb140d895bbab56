// The steamroller: wait for it at its first stop, tap the bot there and
// wait until it is gone; hold a finger on a free point until it stands at
// the mixer stop; swipe each flinging bot fast upward and wait until it
// has flown; then hold until the decoration is requested or the minigame
// hides for the closing storyboard.

#include <string>

#include "app/minigame_players.h"
#include "app/road.h"
#include "app/scripted_player.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/foundation/global_define.h"

namespace app {

namespace {
constexpr float kSwipeHeight = 300.0f;
constexpr int kSwipeFrames = 3;
constexpr float kFreePointAbove = 350.0f;  // above the road and the bots, below the HUD

bool StandsAt(ScriptedPlayer& p, const char* marker) {
  const engine::GameObject* roller = p.Find("Steamroller");
  const engine::GameObject* at = p.Find(marker);
  return roller != nullptr && at != nullptr &&
         roller->transform()->position().x == at->transform()->position().x;
}

/// A point of the sky in the middle of the view.
void HoldOnFreePoint(ScriptedPlayer& p) {
  engine::Vector3 at =
      engine::Camera::main() != nullptr ? engine::Camera::main()->transform()->position() : engine::Vector3{};
  at.y += kFreePointAbove;
  at.z = 0.0f;
  p.PressAt(at);
}
}  // namespace

bool PlaySteamroller(ScriptedPlayer& p) {
  if (!p.WaitForScene(MinigameScene(game::CAR_TYPE::STEAMROLLER), kStepBudget)) return false;
  if (!p.StepUntil([&] { return StandsAt(p, "Position3"); }, kStepBudget)) return false;
  engine::Ref<engine::GameObject> bot(p.Find("Bots_Steamroller"));
  if (!bot || !p.Tap(*bot)) return false;
  if (!p.StepUntil([&] { return !bot || !bot->activeInHierarchy(); }, kStepBudget)) return false;

  HoldOnFreePoint(p);
  const bool atMixer = p.StepUntil([&] { return StandsAt(p, "Position4"); }, kStepBudget);
  p.Release();
  p.Step();
  if (!atMixer) return false;

  for (const char* n : {"1", "2"}) {
    engine::Ref<engine::GameObject> flier(p.Find(std::string("BotFly_") + n));
    engine::Ref<engine::GameObject> parent(p.Find(std::string("BotFlyParent_") + n));
    if (!flier || !parent) return false;
    const engine::Vector3 up = flier->transform()->position() + engine::Vector3{0.0f, kSwipeHeight, 0.0f};
    if (!p.DragTo(*flier, up, kSwipeFrames)) return false;
    if (!p.StepUntil([&] { return !parent || !parent->activeInHierarchy(); }, kStepBudget)) return false;
  }

  HoldOnFreePoint(p);
  const bool done = p.StepUntil(
      [&] {
        const engine::GameObject* minigame = p.Find("Minigame");
        return p.LastLoadRequest() == game::GlobalDefine::PIMBLECAR_SCENE_DECOR || minigame == nullptr;
      },
      kStepBudget);
  p.Release();
  p.Step();
  return done;
}

}  // namespace app
