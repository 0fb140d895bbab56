/*
 * Drives the engine frame by frame and feeds it touches aimed at objects found by name. StepUntil,
 * WaitForScene, Tap and DragTo all advance through Step, so the hook, the waits, the timing and
 * the watcher apply to each of their frames. Once the watcher returns false, stopped_ stays set
 * and further steps do nothing. PressScreenCentre, PressAt and Release only send input and leave
 * the stepping to the caller.
 */
#include "app/scripted_player.h"

#include <chrono>
#include <utility>

#include "app/frame_times.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/net/http_client.h"
#include "engine/render/camera.h"
#include "engine/render/image_arrivals.h"
#include "engine/render/screen.h"
#include "engine/storage/background_writer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace app {

void ScriptedPlayer::Step(int frames) {
  for (int i = 0; i < frames && !stopped_; ++i) {
    if (beforeFrame_) beforeFrame_();
    WaitForBackgroundWork();
    UseIdleTime();
    // The clock starts after the waits, so time spent on disk, decoding or network stays out of
    // the frame's figure.
    const auto before = std::chrono::steady_clock::now();
    engine_.Step(kFrame);
    ++frames_;
    if (frameTimes_ != nullptr) {
      const auto took = std::chrono::steady_clock::now() - before;
      // Idle time gathered before the first frame is added once and reset to zero: 300 µs of idle
      // and a 900 µs frame are recorded as 1200.
      frameTimes_->Add(engine_.scenes().activeSceneName(),
                       std::chrono::duration_cast<std::chrono::microseconds>(took).count() +
                           std::exchange(idleBeforeFirstFrame_, 0));
    }
    if (watcher_ != nullptr && !watcher_->AfterFrame()) stopped_ = true;
  }
}

bool ScriptedPlayer::StepUntil(const std::function<bool()>& done, int budget) {
  for (int i = 0; i < budget && !stopped_; ++i) {
    if (done()) return true;
    Step();
  }
  // The last frame of the budget may have fulfilled the condition, so it is asked once more: a
  // budget of 900 allows 901 checks. A stopped play gives false without asking.
  return !stopped_ && done();
}

void ScriptedPlayer::WaitForBackgroundWork() {
  engine_.writer().Flush();
  engine_.scenes().WaitForPendingRead();
  if (auto* images = engine::ImageArrivals::Current()) images->WaitUntilDecoded();
  if (auto* http = engine_.Get<engine::HttpClient>()) http->WaitUntilFinished();
}

void ScriptedPlayer::UseIdleTime() {
  const auto before = std::chrono::steady_clock::now();
  engine_.UseIdleTime();
  if (frameTimes_ == nullptr) return;
  const auto took =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before)
          .count();
  // Before the first frame there is no entry to add to, so the time is kept for Step to add.
  if (frames_ == 0) {
    idleBeforeFirstFrame_ += took;
  } else {
    frameTimes_->AddToLast(took);
  }
}

bool ScriptedPlayer::WaitForScene(std::string_view scene, int budget) {
  // The name alone would also match a scene about to be replaced or reloaded, so a pending load
  // keeps the wait going.
  return StepUntil(
      [&] { return engine_.scenes().activeSceneName() == scene && !engine_.scenes().loadPending(); }, budget);
}

engine::GameObject* ScriptedPlayer::Find(std::string_view name) const { return engine_.world().Find(name); }

std::vector<engine::GameObject*> ScriptedPlayer::FindAllStartingWith(std::string_view prefix) const {
  std::vector<engine::GameObject*> found;
  for (engine::GameObject* go : engine_.world().AllObjects()) {
    if (go->activeInHierarchy() && !go->pendingDestroy() && go->name().starts_with(prefix))
      found.push_back(go);
  }
  return found;
}

const std::string& ScriptedPlayer::LastLoadRequest() const { return engine_.scenes().lastRequest(); }

std::optional<engine::Vector2> ScriptedPlayer::ScreenPositionOf(const engine::GameObject& object) const {
  if (const auto* rect = dynamic_cast<const engine::RectTransform*>(object.transform())) {
    const auto corners = rect->GetWorldCorners();
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const auto* canvas = object.GetComponentInParent<engine::Canvas>();
    // On a screen-space canvas, or with no canvas, the world coordinates are taken as screen
    // pixels; other canvases stand in the scene and need the camera.
    if (canvas == nullptr || canvas->isScreenSpace()) return centre.xy();
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return std::nullopt;
    return camera->WorldToScreenPoint(centre).xy();
  }
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return std::nullopt;
  return camera->WorldToScreenPoint(object.transform()->position()).xy();
}

// True means the touch was sent, not that the object reacted to it.
bool ScriptedPlayer::Tap(const engine::GameObject& object) {
  engine::InputSystem* input = engine::InputSystem::current();
  const auto at = ScreenPositionOf(object);
  if (input == nullptr || !at) return false;
  input->Tap(*at);
  Step();
  return true;
}

bool ScriptedPlayer::DragTo(const engine::GameObject& object, engine::Vector3 worldTarget, int frames) {
  engine::InputSystem* input = engine::InputSystem::current();
  const auto from = ScreenPositionOf(object);
  const engine::Camera* camera = engine::Camera::main();
  if (input == nullptr || !from || camera == nullptr) return false;
  // Both ends become screen points before the drag starts, so it does not follow a camera that
  // moves meanwhile. A drag over 20 frames steps 22.
  input->Drag(*from, camera->WorldToScreenPoint(worldTarget).xy(), frames);
  Step(frames + 2);
  return true;
}

void ScriptedPlayer::PressScreenCentre() {
  if (engine::InputSystem* input = engine::InputSystem::current()) {
    input->Press({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f});
  }
}

void ScriptedPlayer::PressAt(engine::Vector3 worldPoint) {
  if (engine::InputSystem* input = engine::InputSystem::current()) input->PressWorld(worldPoint);
}

void ScriptedPlayer::Release() {
  if (engine::InputSystem* input = engine::InputSystem::current())
    input->Release(input->pointer().position());
}

}  // namespace app
