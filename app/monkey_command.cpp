#include "app/monkey_command.h"

#include <exception>
#include <random>
#include <set>
#include <stdexcept>

#include "app/road.h"
#include "app/scripted_player.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/project_settings.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input_system.h"
#include "engine/reflect/enum_info.h"
#include "engine/render/screen.h"
#include "game/foundation/enum_collection.h"

namespace app {
namespace {

constexpr int kSettleFrames = 10;    // a scene sets itself up before its burst
constexpr int kLongestPause = 20;    // frames between two events at most
constexpr int kLongestGesture = 40;  // frames a drag or a hold lasts at most
constexpr int kQuietFrames = 90;     // after a burst: does the game leave the scene?

// Thrown from the player's frame hook when a burst took the game out of
// its scene: the road cannot go on from where the game went.
struct LeftTheScene {};

enum class RoadEnd { Complete, LeftTheScene, Stopped };

// The random input of one run, across its drives of the road.
class Monkey {
 public:
  Monkey(const MonkeyOptions& options, std::ostream& out)
      : options_(options), out_(out), rng_(options.seed) {}

  /// A fresh drive of the road begins in `engine`.
  void Begin(engine::Engine& engine) {
    engine_ = &engine;
    lastBurst_.clear();
    settling_.clear();
  }

  /// Before each frame of the player: the burst of a newly reached scene.
  void BeforeFrame() {
    const engine::SceneManager& scenes = engine_->scenes();
    if (scenes.loadPending()) return;
    const std::string scene = scenes.activeSceneName();
    if (scene.empty() || done_.contains(scene)) return;
    if (scene != settling_) {
      settling_ = scene;
      settled_ = 0;
    }
    if (++settled_ >= kSettleFrames) Burst(scene);
  }

  /// The scene of this drive's last burst, if any.
  const std::string& lastBurst() const { return lastBurst_; }

 private:
  struct Counts {
    int taps = 0;
    int drags = 0;
    int holds = 0;
  };

  void Burst(const std::string& scene) {
    done_.insert(scene);
    lastBurst_ = scene;
    Counts counts;
    bool left = false;
    for (int event = 0; event < options_.eventsPerScene && !left; ++event)
      left = StepWatching(scene, Send(counts) + Pick(1, kLongestPause));
    left = left || StepWatching(scene, kQuietFrames);
    out_ << "burst " << scene << ": " << counts.taps + counts.drags + counts.holds << " events ("
         << counts.taps << " taps, " << counts.drags << " drags, " << counts.holds << " holds)";
    if (!left) {
      out_ << '\n';
      return;
    }
    out_ << ", then the game left for " << engine_->scenes().lastRequest() << "; the road starts again\n";
    throw LeftTheScene{};
  }

  // Queues one random event; the frames it takes.
  int Send(Counts& counts) {
    const engine::Vector2 at = Point();
    const int kind = Pick(0, 9);
    const int frames = Pick(2, kLongestGesture);
    engine::InputSystem* input = engine::InputSystem::current();
    if (input == nullptr) return 1;
    if (kind < 5) {
      input->Tap(at);
      ++counts.taps;
    } else if (kind < 8) {
      input->Drag(at, Point(), frames);
      ++counts.drags;
    } else {
      input->Hold(at, frames);
      ++counts.holds;
    }
    return kind < 5 ? 1 : frames + 1;
  }

  // Steps frames; whether the game asked for another scene meanwhile.
  bool StepWatching(const std::string& scene, int frames) {
    for (int i = 0; i < frames; ++i) {
      const std::int64_t before = engine_->clock().frameCount;
      engine_->Step(ScriptedPlayer::kFrame);
      if (engine_->clock().frameCount == before)
        throw std::runtime_error("the frame count stopped in " + scene);
      if (engine_->scenes().loadPending() || engine_->scenes().activeSceneName() != scene) return true;
    }
    return false;
  }

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

  engine::Vector2 Point() {
    std::uniform_real_distribution<float> x(0.0f, engine::Screen::width());
    std::uniform_real_distribution<float> y(0.0f, engine::Screen::height());
    return {x(rng_), y(rng_)};
  }

  const MonkeyOptions& options_;
  std::ostream& out_;
  std::mt19937 rng_;
  std::set<std::string> done_;  // scenes that had their burst, in any drive
  engine::Engine* engine_ = nullptr;
  std::string lastBurst_;
  std::string settling_;
  int settled_ = 0;
};

RoadEnd Drive(const MonkeyOptions& options, game::CAR_TYPE car, Monkey& monkey, std::ostream& out) {
  engine::Engine engine({options.contentDir, options.dataDir, options.seed});
  engine::Screen::SetResolution(options.screenWidth, options.screenHeight);
  if (engine.project().scenes().empty()) {
    engine::LogError("The project lists no scene to start from");
    return RoadEnd::Stopped;
  }
  engine.scenes().LoadScene(engine.project().scenes().front());
  ScriptedPlayer player(engine, out);
  monkey.Begin(engine);
  player.set_beforeFrame([&monkey] { monkey.BeforeFrame(); });
  try {
    for (const RoadStep& step : Road(car)) {
      const bool done = step.run(player);
      if (!engine.scenes().missingScene().empty()) {
        out << "road ends at " << engine.scenes().missingScene() << ", which the content does not have yet\n";
        return RoadEnd::Complete;
      }
      if (done && player.framesStepped() <= options.frames) continue;
      const std::string scene = engine.scenes().activeSceneName();
      out << "the road stopped before " << step.what << " in " << scene;
      // Where the game went after a burst, the road may not lead on; a
      // scene that no longer answers after its own burst is a fault.
      if (monkey.lastBurst().empty() || monkey.lastBurst() == scene) {
        out << ", which no longer answers\n";
        return RoadEnd::Stopped;
      }
      out << " after the burst in " << monkey.lastBurst() << "; the road starts again\n";
      return RoadEnd::LeftTheScene;
    }
  } catch (const LeftTheScene&) {
    return RoadEnd::LeftTheScene;
  }
  out << "road complete (" << player.framesStepped() << " frames)\n";
  return RoadEnd::Complete;
}

}  // namespace

int RunMonkey(const MonkeyOptions& options, std::ostream& out) {
  const auto car = engine::EnumParse<game::CAR_TYPE>(options.vehicle);
  if (!car) {
    out << "unknown vehicle '" << options.vehicle << "' (a CAR_TYPE name such as JEEP)\n";
    return 1;
  }
  const std::size_t errorsBefore = engine::LoggedErrorCount();
  Monkey monkey(options, out);
  try {
    RoadEnd end = RoadEnd::LeftTheScene;
    // Every new drive follows a burst that did not happen before, so there
    // are at most as many drives as scenes.
    while (end == RoadEnd::LeftTheScene) end = Drive(options, *car, monkey, out);
    if (end == RoadEnd::Stopped) return 1;
  } catch (const std::exception& e) {
    out << "exception: " << e.what() << '\n';
    return 1;
  }
  if (engine::LoggedErrorCount() != errorsBefore) {
    out << "errors were logged\n";
    return 1;
  }
  return 0;
}

}  // namespace app
