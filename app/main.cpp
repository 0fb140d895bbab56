// pimblecar: the game's program: in a window with no subcommand, headless
// (or watched in a window) with `play`.

#include <CLI/CLI.hpp>

#include <iostream>

#include "app/monkey_command.h"
#include "app/play_command.h"
#include "app/screen_option.h"
#include "app/window_game.h"
#include "engine/core/log.h"

namespace {

// Checks and reads a `--screen WxH` value into `size`.
void AddScreenOption(CLI::App* command, app::ScreenSize& size) {
  command
      ->add_option_function<std::string>(
          "--screen", [&size](const std::string& text) { app::ParseScreenSize(text, size); },
          "Screen size in pixels, WxH (default 1920x1080)")
      ->check(CLI::Validator(
          [](std::string& text) {
            app::ScreenSize ignored;
            return app::ParseScreenSize(text, ignored) ? std::string() : "expected WxH, such as 1024x768";
          },
          "WxH"));
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"pimblecar: a vehicle game for children; with no subcommand it opens in a window"};
  cli.require_subcommand(0, 1);

  app::PlayOptions play;
  play.contentDir = PIMBLE_CONTENT_DIR;
  auto* playCmd = cli.add_subcommand("play", "Play the game headless from its first scene");
  playCmd->add_option("--content", play.contentDir, "Content folder")->capture_default_str();
  playCmd->add_option("--data-dir", play.dataDir, "Writable data folder (default: the per-user data folder)");
  playCmd->add_option("--seed", play.seed, "Random seed")->capture_default_str();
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
  monkey.contentDir = PIMBLE_CONTENT_DIR;
  auto* monkeyCmd =
      cli.add_subcommand("monkey", "Send a seeded stream of random taps and drags through the game");
  monkeyCmd->add_option("--content", monkey.contentDir, "Content folder")->capture_default_str();
  monkeyCmd->add_option("--data-dir", monkey.dataDir,
                        "Writable data folder (default: the per-user data folder)");
  monkeyCmd->add_option("--seed", monkey.seed, "Random seed")->capture_default_str();
  monkeyCmd->add_option("--events", monkey.events, "Taps and drags to send")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app::ScreenSize monkeyScreen;
  AddScreenOption(monkeyCmd, monkeyScreen);

  CLI11_PARSE(cli, argc, argv);
  engine::SetConsoleLogLevel(engine::LogLevel::Warning);
  if (playCmd->parsed()) return app::RunPlay(play, std::cout);
  if (monkeyCmd->parsed()) {
    monkey.screenWidth = monkeyScreen.width;
    monkey.screenHeight = monkeyScreen.height;
    return app::RunMonkey(monkey, std::cout);
  }
  return app::RunWindowGame({PIMBLE_CONTENT_DIR, {}, 1});
}
