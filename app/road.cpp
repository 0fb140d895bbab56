#include "app/road.h"

#include <optional>
#include <string_view>
#include <utility>

#include "app/banner_player.h"
#include "app/minigame_players.h"
#include "app/scripted_player.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/reflect/enum_info.h"
#include "engine/render/screen.h"
#include "engine/storage/background_writer.h"
#include "game/foundation/global_define.h"
#include "game/journey/puzzle_manager.h"

namespace app {
namespace {

using game::CAR_TYPE;
namespace GlobalDefine = game::GlobalDefine;

bool TapWhenShown(ScriptedPlayer& p, std::string_view name) {
  if (!p.StepUntil([&] { return p.Find(name) != nullptr; }, kStepBudget)) return false;
  return p.Tap(*p.Find(name));
}

// The choice panel's button that carries the wanted vehicle's figure.
engine::GameObject* RightButton(ScriptedPlayer& p, CAR_TYPE car) {
  const std::string figure = "Car_" + std::string(engine::EnumName(car));
  for (int i = 1; i <= 3; ++i) {
    engine::GameObject* button = p.Find("BtnChoose_" + std::to_string(i));
    if (button == nullptr) continue;
    for (engine::Transform* slot : button->transform()->children()) {
      engine::Transform* found = slot->Find(figure);
      if (found != nullptr && found->gameObject()->activeInHierarchy()) return button;
    }
  }
  return nullptr;
}

// Every puzzle piece still to place, paired with its outline by name:
// "Piece_<PART_TYPE>_<n>" belongs on "Line_<PART_TYPE>_<n>".
std::vector<std::pair<engine::GameObject*, engine::GameObject*>> OpenPieces(ScriptedPlayer& p) {
  std::vector<std::pair<engine::GameObject*, engine::GameObject*>> pairs;
  for (engine::GameObject* piece : p.FindAllStartingWith("Piece_")) {
    engine::GameObject* outline = p.Find("Line_" + piece->name().substr(6));
    if (outline != nullptr) pairs.emplace_back(piece, outline);
  }
  return pairs;
}

bool AssemblePuzzle(ScriptedPlayer& p, CAR_TYPE car) {
  if (!p.StepUntil([&] { return !OpenPieces(p).empty(); }, kStepBudget)) return false;
  p.Step(30);  // let the pieces settle in their tray
  for (const auto& [piece, outline] : OpenPieces(p)) {
    if (!p.DragTo(*piece, outline->transform()->position(), 20)) return false;
    p.Step(40);  // the snap, the combo and its sound
  }
  const std::string minigame = MinigameScene(car);
  if (!p.StepUntil([&] { return p.LastLoadRequest() == minigame; }, kStepBudget * 2)) return false;
  // Reported, not played: the combo the child reached.
  if (const game::PuzzleManager* puzzle = game::PuzzleManager::Instance()) {
    p.out() << "puzzle combo " << puzzle->m_levelSoundPuzzle << '\n';
  }
  p.Step(2);  // the load comes due
  return true;
}

// The vehicle's minigame, played to its win; false for a vehicle whose
// minigame the player cannot play yet.
bool PlayMinigame(ScriptedPlayer& p, CAR_TYPE car) {
  const MinigamePlayer play = MinigamePlayerFor(car);
  if (play == nullptr || !play(p)) return false;
  p.Moment("win");
  return true;
}

// One tap in each part category (wheels, upper and lower parts, body),
// then the photo.
bool DecorateAndTakeThePhoto(ScriptedPlayer& p) {
  if (!p.WaitForScene(GlobalDefine::PIMBLECAR_SCENE_DECOR, kStepBudget * 2)) return false;
  p.Step(90);  // the part images arrive and the scene uncovers
  for (std::string_view button : {"BtnDecor_1", "BtnDecor_3", "BtnDecor_5"}) {
    if (!TapWhenShown(p, button)) return false;
    p.Step(90);  // the fly-in, the pop and the fly-back
  }
  if (!TapWhenShown(p, "BtnSaveCar")) return false;
  // The album waits until the photo's file is on disk, which takes real
  // time on a busy disk while frames take almost none: waiting for the
  // writer keeps the frame budget meaningful on any machine.
  engine::Engine::current().writer().Flush();
  return p.WaitForScene(GlobalDefine::PIMBLECAR_SCENE_SNAPSHOT, kStepBudget);
}

// The new photo flies into its slot; once it rests, the child taps it to
// play that vehicle again.
// The album rebuilds every stored picture before it moves, so with many
// pictures the page comes later: the photo is tapped once it is on the
// screen, again every half second until the menu is asked for.
bool TapTheNewPhoto(ScriptedPlayer& p, CAR_TYPE car) {
  const std::string photo = "Slot_" + std::string(engine::EnumName(car)) + "_1";  // the latest picture
  p.Step(300);  // the strip moves to the page, then the picture flies in
  int frame = 0;
  const bool asked = p.StepUntil(
      [&] {
        if (p.LastLoadRequest() == GlobalDefine::PIMBLECAR_SCENE_MENU) return true;
        const engine::GameObject* slot = p.Find(photo);
        const auto at = slot != nullptr ? p.ScreenPositionOf(*slot) : std::nullopt;
        if (frame++ % 30 == 0 && at && at->x > 0.0f && at->y > 0.0f && at->x < engine::Screen::width() &&
            at->y < engine::Screen::height())
          p.Tap(*slot);
        return p.LastLoadRequest() == GlobalDefine::PIMBLECAR_SCENE_MENU;
      },
      kStepBudget * 2);
  return asked && p.WaitForScene(GlobalDefine::PIMBLECAR_SCENE_MENU, kStepBudget);
}

std::vector<RoadStep> PlayFromThePanel(CAR_TYPE car) {
  return {
      {"the right vehicle on the panel",
       [car](ScriptedPlayer& p) {
         engine::GameObject* button = nullptr;
         if (!p.StepUntil([&] { return (button = RightButton(p, car)) != nullptr; }, kStepBudget))
           return false;
         return p.Tap(*button) && p.WaitForScene(GlobalDefine::PIMBLECAR_SCENE_PUZZLE, kStepBudget);
       }},
      {"the assembled puzzle", [car](ScriptedPlayer& p) { return AssemblePuzzle(p, car); }},
      {"the minigame", [car](ScriptedPlayer& p) { return PlayMinigame(p, car); }},
      {"the decoration and the photo", DecorateAndTakeThePhoto},
  };
}

}  // namespace

std::vector<RoadStep> Road(CAR_TYPE car) {
  const std::string chooseScene(GlobalDefine::kChooseScenes[static_cast<std::size_t>(car)]);
  const std::string carName(engine::EnumName(car));
  std::vector<RoadStep> road = {
      {"the logo", [](ScriptedPlayer& p) { return p.WaitForScene("PimbleCar_Logo", kStepBudget); }},
      {"the intro",
       [](ScriptedPlayer& p) { return p.WaitForScene(GlobalDefine::PIMBLECAR_SCENE_INTRO, kStepBudget); }},
      {"the play button",
       [](ScriptedPlayer& p) {
         return TapWhenShown(p, "BtnPlay") && p.WaitForScene(GlobalDefine::PIMBLECAR_SCENE_MENU, kStepBudget);
       }},
      {"the banner behind the gate", PassTheGateFromTheBanner},
      {"the vehicle on the wheel",
       [carName, chooseScene](ScriptedPlayer& p) {
         p.Step(75);  // the wheel takes taps one second after the menu opens
         return TapWhenShown(p, "BtnCar_" + carName) && p.WaitForScene(chooseScene, kStepBudget);
       }},
  };
  for (RoadStep& step : PlayFromThePanel(car)) road.push_back(std::move(step));
  road.push_back({"the new photo in the album", [car](ScriptedPlayer& p) { return TapTheNewPhoto(p, car); }});
  road.push_back({"the vehicle the album picked",
                  [chooseScene](ScriptedPlayer& p) { return p.WaitForScene(chooseScene, kStepBudget * 2); }});
  for (RoadStep& step : PlayFromThePanel(car)) road.push_back(std::move(step));
  return road;
}

}  // namespace app
