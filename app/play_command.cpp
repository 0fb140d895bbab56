#include "app/play_command.h"

#include <functional>
#include <string_view>
#include <vector>

#include "app/scripted_player.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/project_settings.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/reflect/enum_info.h"
#include "game/foundation/enum_collection.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "game/journey/puzzle_manager.h"

namespace app {
namespace {

using game::CAR_TYPE;

// Frames one step of the road may take at most (a scene with its
// animations and transitions fits in a few seconds).
constexpr int kStepBudget = 900;

struct RoadStep {
  std::string what;
  std::function<bool(ScriptedPlayer&)> run;
};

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
  const std::string minigame(game::GlobalDefine::kMinigameScenes[static_cast<std::size_t>(car)]);
  for (const auto& [piece, outline] : OpenPieces(p)) {
    if (!p.DragTo(*piece, outline->transform()->position(), 20)) return false;
    p.Step(40);  // the snap, the combo and its sound
  }
  if (!p.StepUntil([&] { return p.LastLoadRequest() == minigame; }, kStepBudget * 2)) return false;
  // Reported, not played: the combo the child reached.
  if (const game::PuzzleManager* puzzle = game::PuzzleManager::Instance()) {
    p.out() << "puzzle combo " << puzzle->m_levelSoundPuzzle << '\n';
  }
  p.Step(2);  // the load comes due
  return true;
}

// One play of a vehicle, as far as the game is built: the logo hands over
// to the intro by itself; the child taps play, the vehicle on the wheel and
// the vehicle the character asks for, then drags every puzzle piece onto
// its outline, which asks for the vehicle's minigame.
std::vector<RoadStep> Road(CAR_TYPE car) {
  const auto v = static_cast<std::size_t>(car);
  const std::string chooseScene(game::GlobalDefine::kChooseScenes[v]);
  const std::string carName(engine::EnumName(car));
  return {
      {"the logo", [](ScriptedPlayer& p) { return p.WaitForScene("PimbleCar_Logo", kStepBudget); }},
      {"the intro",
       [](ScriptedPlayer& p) { return p.WaitForScene(game::GlobalDefine::PIMBLECAR_SCENE_INTRO, kStepBudget); }},
      {"the play button",
       [](ScriptedPlayer& p) {
         return TapWhenShown(p, "BtnPlay") && p.WaitForScene(game::GlobalDefine::PIMBLECAR_SCENE_MENU, kStepBudget);
       }},
      {"the vehicle on the wheel",
       [carName, chooseScene](ScriptedPlayer& p) {
         p.Step(75);  // the wheel takes taps one second after the menu opens
         return TapWhenShown(p, "BtnCar_" + carName) && p.WaitForScene(chooseScene, kStepBudget);
       }},
      {"the right vehicle on the panel",
       [car](ScriptedPlayer& p) {
         engine::GameObject* button = nullptr;
         if (!p.StepUntil([&] { return (button = RightButton(p, car)) != nullptr; }, kStepBudget)) return false;
         return p.Tap(*button) && p.WaitForScene(game::GlobalDefine::PIMBLECAR_SCENE_PUZZLE, kStepBudget);
       }},
      {"the assembled puzzle", [car](ScriptedPlayer& p) { return AssemblePuzzle(p, car); }},
  };
}

std::string CharacterOfThePlay() {
  if (!game::GameManager::HasInstance()) return "none";
  return std::string(engine::EnumName(game::GameManager::Instance()->CharacterName));
}

// Plays one vehicle's road in a fresh engine; 0 when it completed (or ran
// into a scene the content does not have yet) with no error logged.
int PlayVehicle(const PlayOptions& options, CAR_TYPE car, std::ostream& out) {
  const std::size_t errorsBefore = engine::LoggedErrorCount();
  engine::Engine engine({options.contentDir, options.dataDir, options.seed});
  if (engine.project().scenes().empty()) {
    engine::LogError("The project lists no scene to start from");
    return 1;
  }
  out << "vehicle " << engine::EnumName(car) << '\n';
  engine.scenes().sceneLoaded.Subscribe([&out](const std::string& name) {
    out << "scene " << name << '\n';
    if (name == game::GlobalDefine::PIMBLECAR_SCENE_PUZZLE) out << "character " << CharacterOfThePlay() << '\n';
  });
  engine.scenes().LoadScene(engine.project().scenes().front());
  ScriptedPlayer player(engine, out);
  std::string ending = "road complete";
  for (const RoadStep& step : Road(car)) {
    const bool done = step.run(player);
    if (!engine.scenes().missingScene().empty()) {
      ending = "road ends at " + engine.scenes().missingScene() + ", which the content does not have yet";
      break;
    }
    if (!done || player.framesStepped() > options.frames) {
      out << "the road stopped before " << step.what << '\n';
      return 1;
    }
  }
  out << ending << " (" << player.framesStepped() << " frames)\n";
  if (engine::LoggedErrorCount() != errorsBefore) {
    out << "errors were logged\n";
    return 1;
  }
  return 0;
}

}  // namespace

int RunPlay(const PlayOptions& options, std::ostream& out) {
  std::vector<CAR_TYPE> cars;
  if (options.vehicle == "all") {
    for (const auto& m : engine::EnumAscending<CAR_TYPE>()) cars.push_back(m.value);
  } else if (auto car = engine::EnumParse<CAR_TYPE>(options.vehicle)) {
    cars.push_back(*car);
  } else {
    out << "unknown vehicle '" << options.vehicle << "' (a CAR_TYPE name such as JEEP, or all)\n";
    return 1;
  }
  int failures = 0;
  for (CAR_TYPE car : cars) failures += PlayVehicle(options, car, out) != 0 ? 1 : 0;
  return failures == 0 ? 0 : 1;
}

}  // namespace app
