/*
 * Drives one vehicle, or several in turn, along its road with the scripted player and turns the
 * outcome into an exit code. RunPlay resolves the vehicle option and calls PlayVehicle once per
 * car. Each call builds its own engine, while the frame times and the picture counter are passed
 * in from RunPlay and carry on from car to car. Within a drive, a scene-loaded handler prints the
 * progress and the loop over the road's steps decides whether the drive succeeded.
 */
#include "app/play_command.h"

#include <memory>
#include <vector>

#include "app/frame_times.h"
#include "app/play_watchers.h"
#ifdef PIMBLE_TESTS
#include "app/promo_feed.h"
#endif
#include "app/road.h"
#include "app/scripted_player.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/project_settings.h"
#include "engine/core/scene_manager.h"
#include "engine/net/url_policy.h"
#include "engine/reflect/enum_info.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/sdl/sdl_window.h"
#include "engine/storage/preferences.h"
#include "game/decoration/snap_shot_file.h"
#include "game/foundation/enum_collection.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "game/presentation/app_promote.h"

namespace app {
namespace {

using game::CAR_TYPE;

std::string CharacterOfThePlay() {
  if (!game::GameManager::HasInstance()) return "none";
  return std::string(engine::EnumName(game::GameManager::Instance()->CharacterName));
}

// The pictures in the snapshot file after the play, in file order.
void PrintSnapShots(std::ostream& out) {
  const game::SnapShotRead read = game::SnapShotFile(game::SnapShotFile::GetPath()).Load();
  for (const game::CarDecor& picture : read.snapShots.p_ListCarDecor) {
    out << "snapshot " << picture.NameCar << ' ' << picture.NameCharactor << " ID " << picture.ID << ", "
        << picture.p_ListCarPartDecor.size() << " parts\n";
  }
}

// The character the album remembers for the vehicle, when there is one.
void PrintAlbumPreference(engine::Engine& engine, CAR_TYPE car, std::ostream& out) {
  const std::string key = game::GameManager::AlbumKey(car);
  if (engine.preferences().HasKey(key))
    out << "preference " << key << ' ' << engine.preferences().GetString(key) << '\n';
}

// The screen and the main camera's size as a scene starts.
void PrintScreen(std::ostream& out) {
  const engine::Camera* camera = engine::Camera::main();
  // A camera size of 0 is printed when there is no main camera.
  out << "screen " << engine::Screen::width() << 'x' << engine::Screen::height() << " camera "
      << (camera != nullptr ? camera->orthographicSize() : 0.0f) << '\n';
}

// Plays one vehicle's road in a fresh engine; 0 when it completed (or ran
// into a scene the content does not have yet) with no error logged.
// The watcher the options ask for; null for none, or when no window opens.
std::unique_ptr<PlayWatcher> WatcherFor(const PlayOptions& options, engine::Engine& engine, int& pictures) {
  // A window takes precedence over pictures; if it cannot open, the screenshot folder is still
  // honoured, and only then is there no watcher.
  if (options.window) {
    auto window = engine::SdlWindow::Open(engine, "Pimble Car", static_cast<int>(engine::Screen::width()),
                                          static_cast<int>(engine::Screen::height()));
    if (window) return std::make_unique<WindowWatcher>(std::move(window));
  }
  if (!options.screenshots.empty())
    return std::make_unique<PictureTaker>(engine, options.screenshots, pictures);
  return nullptr;
}

// A null `times` turns frame timing off. `pictures` is the caller's counter, so picture numbers
// run on from one vehicle to the next.
int PlayVehicle(const PlayOptions& options, CAR_TYPE car, FrameTimes* times, std::ostream& out,
                int& pictures) {
  // The count outlives a single engine, so only its growth matters: if an earlier vehicle left it
  // at 2, this one passes while it is still 2. Reading it before the engine is built includes
  // errors from start-up.
  const std::size_t errorsBefore = engine::LoggedErrorCount();
  engine::Engine engine({options.contentDir, options.dataDir, options.seed});
  if (engine.project().scenes().empty()) {
    engine::LogError("The project lists no scene to start from");
    return 1;
  }
  // Must come before WatcherFor, which sizes the window from these values.
  engine::Screen::SetResolution(options.screen.width, options.screen.height);
#ifdef PIMBLE_TESTS
  // The banner's list comes from a feed of our own on this machine (builds
  // without the tests have no loopback feed: the banner keeps its picture).
  PromoFeed feed;
  engine::AllowLoopbackHttp(true);
  if (feed.ok() && feed.ServeFolder(PIMBLE_PROMO_FEED_DIR))
    game::AppPromote::ST_ListEndpoint = feed.Url("/promo/list.json");
#endif
  out << "vehicle " << engine::EnumName(car) << '\n';
  // Subscribed before the first LoadScene so that the opening scene is reported too.
  engine.scenes().sceneLoaded.Subscribe([&out](const std::string& name) {
    out << "scene " << name << '\n';
    PrintScreen(out);
    if (name == game::GlobalDefine::PIMBLECAR_SCENE_PUZZLE)
      out << "character " << CharacterOfThePlay() << '\n';
  });
  engine.scenes().LoadScene(engine.project().scenes().front());
  ScriptedPlayer player(engine, out);
  const std::unique_ptr<PlayWatcher> watcher = WatcherFor(options, engine, pictures);
  // The player gets a bare pointer, null when nothing watches; ownership stays here, so the
  // watcher must live as long as the player steps.
  player.set_watcher(watcher.get());
  if (times != nullptr) {
    times->BeginVehicle(engine::EnumName(car));
    player.RecordFrameTimes(times);
  }
  std::string ending = "road complete";
  for (const RoadStep& step : Road(car)) {
    const bool done = step.run(player);
    // Tested before `done`, because running into a scene the content lacks counts as a regular end
    // of the road even if the step itself failed.
    if (!engine.scenes().missingScene().empty()) {
      ending = "road ends at " + engine.scenes().missingScene() + ", which the content does not have yet";
      break;
    }
    // The budget is checked only between steps, so a step can overrun it: with 20000 frames
    // allowed, a step that succeeds at frame 20001 still fails the drive.
    if (!done || player.framesStepped() > options.frames) {
      out << "the road stopped before " << step.what << '\n';
      return 1;
    }
  }
  if (watcher) watcher->Finish();
  out << ending << " (" << player.framesStepped() << " frames)\n";
  PrintSnapShots(out);
  PrintAlbumPreference(engine, car, out);
  // Checked last, so a road that reached its end still fails if anything, the reports above
  // included, logged an error.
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
  FrameTimes times;
  FrameTimes* timing = options.frameTimes.empty() ? nullptr : &times;
  int failures = 0;
  int pictures = 0;
  // A failed vehicle does not stop the rest; one failure among them is enough for exit code 1.
  for (CAR_TYPE car : cars) failures += PlayVehicle(options, car, timing, out, pictures) != 0 ? 1 : 0;
  if (timing != nullptr) {
    times.PrintSummary(out);
    if (!times.Write(options.frameTimes)) {
      out << "the frame times could not be written to " << options.frameTimes.string() << '\n';
      return 1;
    }
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace app
