// pimblecar: the game's program. Headless for now.

#include <CLI/CLI.hpp>

#include <iostream>

#include "app/monkey_command.h"
#include "app/play_command.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
  CLI::App cli{"pimblecar: a vehicle game for children, run headless on its content"};
  cli.require_subcommand(1);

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

  CLI11_PARSE(cli, argc, argv);
  engine::SetConsoleLogLevel(engine::LogLevel::Warning);
  if (playCmd->parsed()) return app::RunPlay(play, std::cout);
  if (monkeyCmd->parsed()) return app::RunMonkey(monkey, std::cout);
  return 0;
}
