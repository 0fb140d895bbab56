#include "app/play_command.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/project_settings.h"
#include "engine/core/scene_manager.h"

namespace app {

int RunPlay(const PlayOptions& options, std::ostream& out) {
  const std::size_t errorsBefore = engine::LoggedErrorCount();
  engine::Engine engine({options.contentDir, options.dataDir, options.seed});
  if (engine.project().scenes().empty()) {
    engine::LogError("The project lists no scene to start from");
    return 1;
  }
  engine.scenes().sceneLoaded.Subscribe([&out](const std::string& name) { out << "scene " << name << '\n'; });
  engine.scenes().LoadScene(engine.project().scenes().front());
  for (int frame = 0; frame < options.frames; ++frame) engine.Step(1.0f / 60.0f);
  out << "frames " << options.frames << '\n';
  return engine::LoggedErrorCount() == errorsBefore ? 0 : 1;
}

}  // namespace app
