#include "app/play_command.h"

#include <functional>
#include <string_view>
#include <vector>

#include "app/scripted_player.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/project_settings.h"
#include "engine/core/scene_manager.h"
#include "engine/reflect/enum_info.h"
#include "game/foundation/enum_collection.h"
#include "game/foundation/global_define.h"

namespace app {
namespace {

// Frames one step of the road may take at most (a scene with its
// animations and transitions fits in a few seconds).
constexpr int kStepBudget = 900;

struct RoadStep {
  std::string_view what;
  std::function<bool(ScriptedPlayer&)> run;
};

// The road as far as the game is built: the logo opens the game and hands
// over to the intro by itself.
std::vector<RoadStep> Road() {
  return {
      {"the logo", [](ScriptedPlayer& p) { return p.WaitForScene("PimbleCar_Logo", kStepBudget); }},
      {"the intro",
       [](ScriptedPlayer& p) { return p.WaitForScene(game::GlobalDefine::PIMBLECAR_SCENE_INTRO, kStepBudget); }},
  };
}

}  // namespace

int RunPlay(const PlayOptions& options, std::ostream& out) {
  if (options.vehicle != "all" && !engine::EnumParse<game::CAR_TYPE>(options.vehicle)) {
    out << "unknown vehicle '" << options.vehicle << "' (a CAR_TYPE name such as JEEP, or all)\n";
    return 1;
  }
  const std::size_t errorsBefore = engine::LoggedErrorCount();
  engine::Engine engine({options.contentDir, options.dataDir, options.seed});
  if (engine.project().scenes().empty()) {
    engine::LogError("The project lists no scene to start from");
    return 1;
  }
  engine.scenes().sceneLoaded.Subscribe([&out](const std::string& name) { out << "scene " << name << '\n'; });
  engine.scenes().LoadScene(engine.project().scenes().front());
  ScriptedPlayer player(engine);
  for (const RoadStep& step : Road()) {
    if (!step.run(player) || player.framesStepped() > options.frames) {
      out << "the road stopped before " << step.what << '\n';
      return 1;
    }
  }
  out << "road complete in " << player.framesStepped() << " frames\n";
  if (engine::LoggedErrorCount() != errorsBefore) {
    out << "errors were logged\n";
    return 1;
  }
  return 0;
}

}  // namespace app
