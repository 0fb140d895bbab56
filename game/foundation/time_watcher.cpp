/*
 * Runs clocks from one component's per-frame Update, with the lists and settings held in shared
 * statics so the static functions can reach them. CreateClock starts the service on demand and
 * files the clock as listed or queued. Update ticks all listed clocks, then only the head of the
 * queue, then a looping one-second clock whose timeout calls Cleanup.
 */
#include "game/foundation/time_watcher.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/static_state.h"
#include "engine/core/time.h"

namespace game {
namespace {

using ClockList = std::vector<std::shared_ptr<Clock>>;

engine::Static<bool> g_autoCleanup{true};
engine::Static<TimeWatcher*> g_instance{nullptr};
engine::Static<ClockList> g_multiClock{};
engine::Static<std::deque<std::shared_ptr<Clock>>> g_queueClock{};
engine::Static<std::shared_ptr<Clock>> g_cleanupClock{};

}  // namespace

void TimeWatcher::Init() {
  // Guards against a second watcher, which would tick the clocks twice per frame.
  if (g_instance.get() != nullptr) return;
  g_autoCleanup = true;
  g_multiClock.get().clear();
  g_queueClock.get().clear();
  engine::GameObject* object = engine::GameObject::Create("~TimeWatcher");
  TimeWatcher* watcher = object->AddComponent<TimeWatcher>();
  g_instance = watcher;
  auto cleanup = std::make_shared<Clock>(1.0f, true);
  cleanup->OnTimeOut.Subscribe(&TimeWatcher::Cleanup);
  g_cleanupClock = cleanup;
  object->DontDestroyOnLoad();
  engine::Engine::current().scenes().sceneLoaded.Subscribe(watcher, [](const std::string&) {
    g_queueClock.get().clear();
    g_multiClock.get().clear();
  });
}

std::shared_ptr<Clock> TimeWatcher::CreateClock(float value, bool loop, bool inQueue) {
  // Must come before the clock is added, because a first Init empties both lists.
  Init();
  auto clock = std::make_shared<Clock>(value, loop);
  if (inQueue) {
    g_queueClock.get().push_back(clock);
  } else {
    g_multiClock.get().push_back(clock);
  }
  return clock;
}

void TimeWatcher::Cleanup() {
  // Collecting first keeps the list unchanged while it is iterated, and the copies keep each clock
  // alive during its own erase.
  std::vector<std::shared_ptr<Clock>> garbage;
  for (const auto& clock : g_multiClock.get()) {
    if (!clock->IsActive) garbage.push_back(clock);
  }
  for (const auto& clock : garbage) std::erase(g_multiClock.get(), clock);
}

bool TimeWatcher::AutoCleanup() { return g_autoCleanup; }
void TimeWatcher::SetAutoCleanup(bool value) { g_autoCleanup = value; }
std::size_t TimeWatcher::ListedCount() { return g_multiClock.get().size(); }
std::size_t TimeWatcher::QueuedCount() { return g_queueClock.get().size(); }

void TimeWatcher::Update() {
  const float dt = engine::Time::deltaTime();
  // Indexed, so a clock added by a handler is ticked in this same pass.
  for (std::size_t i = 0; i < g_multiClock.get().size(); ++i) {
    // A copy, not a reference: a handler may add clocks and reallocate the list, or clear it,
    // while this clock is still running.
    const std::shared_ptr<Clock> clock = g_multiClock.get()[i];
    clock->UpdateTime(dt);
  }
  auto& queue = g_queueClock.get();
  if (!queue.empty()) {
    const std::shared_ptr<Clock> head = queue.front();
    head->UpdateTime(dt);
    // The handler may have emptied the queue or changed its head, so only the clock just ticked is
    // removed. The next one starts ticking on the following frame.
    if (!head->IsActive && !queue.empty() && queue.front() == head) queue.pop_front();
  }
  const std::shared_ptr<Clock> cleanup = g_cleanupClock;
  if (g_autoCleanup && cleanup && cleanup->IsActive) cleanup->UpdateTime(dt);
}

void TimeWatcher::OnDestroy() {
  // Clearing the pointer lets a later Init build a new watcher.
  if (g_instance.get() == this) g_instance = nullptr;
}

}  // namespace game
