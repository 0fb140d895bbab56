#include "app/monkey_command.h"

#include <random>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/project_settings.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

engine::Vector2 RandomPoint(std::mt19937& rng, const MonkeyOptions& o) {
  std::uniform_real_distribution<float> x(0.0f, o.screenWidth);
  std::uniform_real_distribution<float> y(0.0f, o.screenHeight);
  return {x(rng), y(rng)};
}

}  // namespace

int RunMonkey(const MonkeyOptions& options, std::ostream& out) {
  const std::size_t errorsBefore = engine::LoggedErrorCount();
  engine::Engine engine({options.contentDir, options.dataDir, options.seed});
  engine::Screen::SetResolution(options.screenWidth, options.screenHeight);
  if (engine.project().scenes().empty()) {
    engine::LogError("The project lists no scene to start from");
    return 1;
  }
  engine.scenes().sceneLoaded.Subscribe([&out](const std::string& name) { out << "scene " << name << '\n'; });
  engine.scenes().LoadScene(engine.project().scenes().front());
  engine::InputSystem* input = engine::InputSystem::current();
  std::mt19937 rng(options.seed);
  std::uniform_int_distribution<int> kind(0, 9);
  std::uniform_int_distribution<int> pause(1, 30);
  for (int event = 0; event < options.events; ++event) {
    const engine::Vector2 from = RandomPoint(rng, options);
    const int frames = pause(rng);
    if (input != nullptr) {
      if (kind(rng) < 6) {
        input->Tap(from);
      } else {
        input->Drag(from, RandomPoint(rng, options), frames);
      }
    }
    engine.StepFrames(frames + 1, kFrame);
  }
  out << "events " << options.events << '\n';
  return engine::LoggedErrorCount() == errorsBefore ? 0 : 1;
}

}  // namespace app
