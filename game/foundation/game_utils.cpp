/*
 * Wraps engine services for scene loads, delayed calls, skeleton timing and random lists. Most
 * delays pass the callback to one of the small routines below, which is then started on a
 * component or run by the shared scheduler. That choice decides how a pending call can be
 * cancelled, so callers should pick the variant by the lifetime they need.
 */
#include "game/foundation/game_utils.h"

#include <numeric>

#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_component.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/routines/scheduler.h"
#include "engine/storage/resources.h"
#include "game/foundation/tag_layer_data.h"

namespace game {
namespace {

// Parameters are taken by value because the routine outlives the call that creates it; a reference
// to the caller's function could dangle once the wait begins. The other routines here do the same.
engine::Routine AfterSeconds(float delay, std::function<void()> callback) {
  co_await engine::WaitForSeconds{delay};
  if (callback) callback();
}

engine::Routine AtEndOfFrame(std::function<void()> callback) {
  co_await engine::WaitEndOfFrame{};
  if (callback) callback();
}

engine::Routine AfterOneFrame(std::function<void()> callback) {
  co_await engine::WaitNextFrame{};
  if (callback) callback();
}

// Once the scheduler has the callback, stopping the owner no longer cancels it. The handle that
// DelayCallBackV1 returns belongs to this short routine, not to the scheduled call.
engine::Routine HandOverToScheduler(float delay, std::function<void()> callback) {
  engine::Engine::current().scheduler().Delay(delay, std::move(callback));
  co_await engine::WaitNextFrame{};
}

// The main camera's orthographic size, or 0 when there is none.
float MainCameraOrthographicSize() {
  const engine::Camera* camera = engine::Camera::main();
  return camera != nullptr ? camera->orthographicSize() : 0.0f;
}

}  // namespace

void GameUtils::LoadScene(std::string_view sceneName) { engine::LoadScene(sceneName); }

engine::RoutineHandle GameUtils::DelayCallBack(engine::Component& owner, float delay,
                                               std::function<void()> callback) {
  return owner.StartRoutine(AfterSeconds(delay, std::move(callback)));
}

engine::RoutineHandle GameUtils::DelayOneFrameCallback(engine::Component& owner, std::function<void()> callback) {
  return owner.StartRoutine(AtEndOfFrame(std::move(callback)));
}

// The shared tag lets StopWaitCallAction cancel this call, together with everything else that is
// pending under the same tag.
engine::RoutineHandle GameUtils::DelayCallBackSched(float delay, std::function<void()> callback) {
  return engine::Engine::current().scheduler().Run(AfterSeconds(delay, std::move(callback)),
                                                   std::string(CTagLayerData::SCHED_CAN_BE_KILLED_TAG));
}

engine::RoutineHandle GameUtils::EndFrameCallBackSched(std::function<void()> callback) {
  return engine::Engine::current().scheduler().Delay(0.0f, std::move(callback));
}

// The old position is stored before the camera check, so a caller can restore it even when nothing
// moved. With an orthographic size of 5, an object at y = 1 goes to y = -19.
void GameUtils::SetOutofCamera(engine::Component* component, engine::Vector3& oldPosition) {
  if (component == nullptr) return;
  oldPosition = component->transform()->position();
  const float size = MainCameraOrthographicSize();
  if (size <= 0.0f) return;
  component->transform()->set_position(oldPosition - engine::Vector3(0, 4 * size, 0));
}

// No tag is given, so keep the handle if the call may have to be cancelled through KillSched.
engine::RoutineHandle GameUtils::DelayCallBackV2(float delay, std::function<void()> callback) {
  return engine::Engine::current().scheduler().Delay(delay, std::move(callback));
}

void GameUtils::KillSched(engine::RoutineHandle handle) { engine::Engine::current().scheduler().Kill(handle); }

engine::RoutineHandle GameUtils::WaitCallAction(float seconds, std::function<void()> action, std::string_view tag) {
  return engine::Engine::current().scheduler().Run(AfterSeconds(seconds, std::move(action)), std::string(tag));
}

void GameUtils::StopWaitCallAction(std::string_view tag) { engine::Engine::current().scheduler().KillAll(tag); }

engine::RoutineHandle GameUtils::WaitForOneFrameCallback(engine::Component& owner, std::function<void()> callback) {
  return owner.StartRoutine(AfterOneFrame(std::move(callback)));
}

engine::Routine GameUtils::WaitEndFram() { co_await engine::WaitNextFrame{}; }

engine::Routine GameUtils::Delay(float /*delay*/) { co_await engine::WaitNextFrame{}; }

engine::RoutineHandle GameUtils::DelayCallBackV1(engine::Component& owner, float delay,
                                                 std::function<void()> callback) {
  return owner.StartRoutine(HandOverToScheduler(delay, std::move(callback)));
}

// A missing skeleton, missing data and an unknown name all give -1, which keeps them apart from a
// real duration of 0. Check for a negative result before using it as a delay.
float GameUtils::GetAnimDuration(engine::SkeletonComponent* skeleton, std::string_view name) {
  if (skeleton == nullptr || skeleton->skeleton() == nullptr) return -1.0f;
  const engine::Animation* animation = skeleton->skeleton()->data().FindAnimation(name);
  return animation != nullptr ? animation->duration : -1.0f;
}

void GameUtils::CleanMemory() { engine::Engine::current().resources().UnloadUnusedAssets(); }

// Swaps a random remaining element into each of the first slots, then cuts off the rest. For count
// 5 and wanted 2, drawing index 3 twice turns 0 1 2 3 4 into 3 1 2 0 4 and then 3 0 2 1 4, which
// returns 3, 0. A negative count is treated as 0.
std::vector<int> GameUtils::GetListRandom(int count, int wanted) {
  std::vector<int> pool(static_cast<std::size_t>(std::max(count, 0)));
  std::iota(pool.begin(), pool.end(), 0);
  const auto n = static_cast<std::size_t>(std::clamp(wanted, 0, std::max(count, 0)));
  // A partial shuffle draws without repeats and always ends.
  for (std::size_t i = 0; i < n; ++i) {
    const auto j = static_cast<std::size_t>(engine::Random::Range(static_cast<int>(i), static_cast<int>(pool.size())));
    std::swap(pool[i], pool[j]);
  }
  pool.resize(n);
  return pool;
}

// Relies on the enum running from 1 to 9, row by row from the top left. Value 6 gives column 2 and
// row 1, hence (1, 0.5); y falls as the row number grows.
engine::Vector2 GameUtils::PivotToVecter(PIVOT pivot) {
  const int v = static_cast<int>(pivot);
  if (v < 1 || v > 9) return {-1, -1};
  const int column = (v - 1) % 3;  // LEFT, CENTER, RIGHT
  const int row = (v - 1) / 3;     // TOP, MID, BOT
  return {static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
}

}  // namespace game
