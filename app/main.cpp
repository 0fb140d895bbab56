// pimblecar: the game's program: in a window with no subcommand, headless
// (or watched in a window) with `play`.

#include <CLI/CLI.hpp>

#include <iostream>

#include "app/content_folder.h"
#include "app/monkey_command.h"
#include "app/play_command.h"
#include "app/screen_option.h"
#include "app/window_game.h"
#include "engine/core/log.h"
#include "engine/core/memory_policy.h"

namespace {

// Checks and reads a `--screen WxH` value into `size`.
void AddScreenOption(CLI::App* command, app::ScreenSize& size) {
  // The callback keeps a reference to `size` and runs during parsing, so the caller's object must
  // still be alive then.
  command
      ->add_option_function<std::string>(
          "--screen", [&size](const std::string& text) { app::ParseScreenSize(text, size); },
          "Screen size in pixels, WxH (default 1920x1080)")
      ->check(CLI::Validator(
          [](std::string& text) {
            // The check parses into a throwaway, so rejected text never touches the caller's size.
            // An empty string tells CLI11 the value is accepted; other text is the error shown.
            app::ScreenSize ignored;
            return app::ParseScreenSize(text, ignored) ? std::string() : "expected WxH, such as 1024x768";
          },
          "WxH"));
}

constexpr const char* kContentHelp =
    "Content folder (default: $PIMBLECAR_CONTENT, else content/ beside the program or in its install "
    "prefix's data folder)";

// Replaces `folder` by the content folder found; false (reported) when none.
bool ResolveContent(std::filesystem::path& folder) {
  // `folder` goes in as the --content option: empty means the environment and then the defaults
  // are searched, anything else is the only place tried.
  const app::ContentLookup lookup = app::FindContent(app::ContentSearchFor(folder));
  if (!lookup.found) {
    std::cerr << "pimblecar: " << app::DescribeMissingContent(lookup) << '\n';
    return false;
  }
  folder = *lookup.found;
  return true;
}

}  // namespace

// Binds the command line to option structs, parses it, then runs one of three modes: play, monkey,
// or the window when no subcommand is given. Each mode resolves its content folder first and exits
// with 1 if there is none.
int main(int argc, char** argv) {
  engine::KeepFreedMemory();
  CLI::App cli{"pimblecar: a vehicle game for children; with no subcommand it opens in a window"};
  // Zero subcommands must stay allowed, since that is how the window game is started; two at once
  // are refused.
  cli.require_subcommand(0, 1);

  // The options below write straight into this struct, so it has to outlive the parse.
  // capture_default_str shows the struct's initial values in the help text.
  app::PlayOptions play;
  auto* playCmd = cli.add_subcommand("play", "Play the game headless from its first scene");
  playCmd->add_option("--content", play.contentDir, kContentHelp);
  playCmd->add_option("--data-dir", play.dataDir, "Writable data folder (default: the per-user data folder)");
  playCmd->add_option("--seed", play.seed, "Random seed")->capture_default_str();
  // Zero and negative budgets are refused while parsing. A budget of 3600 frames is one minute of
  // game time.
  playCmd->add_option("--frames", play.frames, "Frame budget of the whole road, 1/60 s each")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  playCmd->add_option("--vehicle", play.vehicle, "The vehicle to play (a CAR_TYPE name such as JEEP), or all")
      ->capture_default_str();
  playCmd->add_flag("--window", play.window, "Show the road in a window");
  playCmd->add_option("--screenshots", play.screenshots, "Write a picture of every scene into this folder");
  AddScreenOption(playCmd, play.screen);
  playCmd->add_option("--frame-times", play.frameTimes,
                      "Write each frame's scene and microseconds to this CSV file");

  app::MonkeyOptions monkey;
  auto* monkeyCmd = cli.add_subcommand(
      "monkey", "Drive a vehicle's road with a seeded burst of random input in every scene");
  monkeyCmd->add_option("--content", monkey.contentDir, kContentHelp);
  monkeyCmd->add_option("--data-dir", monkey.dataDir,
                        "Writable data folder (default: the per-user data folder)");
  monkeyCmd->add_option("--seed", monkey.seed, "Random seed")->capture_default_str();
  monkeyCmd->add_option("--events", monkey.eventsPerScene, "Random taps, drags and holds sent in each scene")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  monkeyCmd->add_option("--vehicle", monkey.vehicle, "The vehicle whose road to drive (a CAR_TYPE name)")
      ->capture_default_str();
  monkeyCmd->add_option("--frames", monkey.frames, "Frame budget of one drive of the road, 1/60 s each")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  // MonkeyOptions holds width and height as separate fields, so the size is parsed here and copied
  // over after the parse.
  app::ScreenSize monkeyScreen;
  AddScreenOption(monkeyCmd, monkeyScreen);

  // On a bad argument or --help this macro returns from main with CLI11's exit code, so nothing
  // below runs on half-read options.
  CLI11_PARSE(cli, argc, argv);
  engine::SetConsoleLogLevel(engine::LogLevel::Warning);
  if (playCmd->parsed()) return ResolveContent(play.contentDir) ? app::RunPlay(play, std::cout) : 1;
  if (monkeyCmd->parsed()) {
    monkey.screenWidth = monkeyScreen.width;
    monkey.screenHeight = monkeyScreen.height;
    return ResolveContent(monkey.contentDir) ? app::RunMonkey(monkey, std::cout) : 1;
  }
  // --content belongs to the subcommands, so window mode starts from an empty path and relies on
  // the environment or the defaults.
  std::filesystem::path content;
  return ResolveContent(content) ? app::RunWindowGame({content, {}, 1}) : 1;
}
