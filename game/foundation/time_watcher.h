#pragma once

// TimeWatcher: the hidden service ("~TimeWatcher", kept across loads) that
// ticks every clock each frame: the listed clocks side by side, the queued
// clocks one after another. Finished clocks leave the list within a second;
// every scene load drops all clocks, so their handlers never run again.

#include <deque>
#include <memory>

#include "engine/core/component.h"
#include "game/foundation/clock.h"

namespace game {

class TimeWatcher : public engine::Component, public engine::IUpdate {
 public:
  /// Starts the service when needed and adds a clock of `value` seconds to
  /// the queue or the list.
  static std::shared_ptr<Clock> CreateClock(float value, bool loop, bool inQueue);
  /// Starts the service once; later calls do nothing.
  static void Init();
  /// Removes every inactive clock from the list.
  static void Cleanup();

  /// Whether the once-a-second cleanup runs.
  static bool AutoCleanup();
  static void SetAutoCleanup(bool value);
  /// Clocks currently listed and queued (for inspection).
  static std::size_t ListedCount();
  static std::size_t QueuedCount();

  void Update() override;
  void OnDestroy() override;
};

}  // namespace game
