#pragma once

// GameUtils: the scene-load, delayed-call and list helpers every scene
// uses. Two kinds of delay exist side by side: engine routines started on
// the caller's own component (they die with that object) and scheduler
// calls tied to no object (they run until done or killed by tag/handle).

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "game/foundation/enum_collection.h"

namespace engine {
class SkeletonComponent;
}

namespace game {

class GameUtils {
 public:
  /// Requests a single-mode load; it completes in the next frame.
  static void LoadScene(std::string_view sceneName);

  /// Engine routine on `owner`: after `delay` seconds of game time, runs the
  /// callback (when set). Dies with the owner's object.
  static engine::RoutineHandle DelayCallBack(engine::Component& owner, float delay, std::function<void()> callback);
  /// Engine routine on `owner`: at the end of this frame, after rendering.
  static engine::RoutineHandle DelayOneFrameCallback(engine::Component& owner, std::function<void()> callback);
  /// Scheduler routine under "CANBEKILLED": after `delay` seconds.
  static engine::RoutineHandle DelayCallBackSched(float delay, std::function<void()> callback);
  /// Scheduler call, no tag: in the scheduler's next pass.
  static engine::RoutineHandle EndFrameCallBackSched(std::function<void()> callback);

  /// Switch every listed object on (off), in list order.
  template <typename T>
  static void ActiveAll(const std::vector<T>& list) {
    for (const auto& item : list) SetObjectActive(item, true);
  }
  template <typename T>
  static void DeactiveAll(const std::vector<T>& list) {
    for (const auto& item : list) SetObjectActive(item, false);
  }
  template <typename T>
  static void SetLocalScaleValue(const std::vector<T>& list, engine::Vector3 scale) {
    for (const auto& item : list) {
      if (engine::GameObject* go = ObjectOf(item)) go->transform()->set_localScale(scale);
    }
  }
  /// A new list with the same elements in the same order.
  template <typename T>
  static std::vector<T> CloneList(const std::vector<T>& list) {
    return list;
  }
  /// Stores the world position in `oldPosition`, then moves the object down
  /// by four orthographic sizes of the main camera (out of view). Without a
  /// main camera the position is still stored and nothing moves.
  static void SetOutofCamera(engine::Component* component, engine::Vector3& oldPosition);

  /// Switches on the first listed object that is off.
  template <typename T>
  static void ShowNext(const std::vector<T>& list) {
    for (const auto& item : list) {
      if (engine::GameObject* go = ObjectOf(item); go != nullptr && !go->activeSelf()) {
        go->SetActive(true);
        return;
      }
    }
  }
  /// Switches off the first listed object that is on.
  template <typename T>
  static void HideNext(const std::vector<T>& list) {
    for (const auto& item : list) {
      if (engine::GameObject* go = ObjectOf(item); go != nullptr && go->activeSelf()) {
        go->SetActive(false);
        return;
      }
    }
  }

  static engine::RoutineHandle DelayCallBackV2(float delay, std::function<void()> callback);
  static void KillSched(engine::RoutineHandle handle);
  static engine::RoutineHandle WaitCallAction(float seconds, std::function<void()> action, std::string_view tag);
  static void StopWaitCallAction(std::string_view tag);
  static engine::RoutineHandle WaitForOneFrameCallback(engine::Component& owner, std::function<void()> callback);
  /// Engine routines that end after one frame.
  static engine::Routine WaitEndFram();
  static engine::Routine Delay(float delay);
  /// Engine routine that hands the callback to the scheduler as a delayed
  /// call of `delay` seconds and ends one frame later.
  static engine::RoutineHandle DelayCallBackV1(engine::Component& owner, float delay, std::function<void()> callback);
  static void CleanMemory();
  /// Seconds of the named animation in the skeleton's data; -1 when none.
  static float GetAnimDuration(engine::SkeletonComponent* skeleton, std::string_view name);

  template <typename K, typename V>
  static std::optional<std::map<K, V>> ToDictionary(const std::map<K, V>* object) {
    if (object == nullptr) return std::nullopt;
    return *object;
  }

  /// `wanted` distinct integers drawn uniformly from [0, count), in draw
  /// order; `wanted` is clamped to the range, so the call always ends.
  static std::vector<int> GetListRandom(int count, int wanted);
  /// The pivot's normalised anchor; (-1, -1) for a value that is no pivot.
  static engine::Vector2 PivotToVecter(PIVOT pivot);

 private:
  static engine::GameObject* ObjectOf(engine::GameObject* go) { return go; }
  static engine::GameObject* ObjectOf(const engine::Ref<engine::GameObject>& r) { return r.get(); }
  template <typename C>
  static engine::GameObject* ObjectOf(const engine::Ref<C>& r) {
    return r ? r->gameObject() : nullptr;
  }
  template <typename C>
  static engine::GameObject* ObjectOf(C* c) {
    return c != nullptr ? c->gameObject() : nullptr;
  }
  template <typename T>
  static void SetObjectActive(const T& item, bool active) {
    if (engine::GameObject* go = ObjectOf(item)) go->SetActive(active);
  }
};

}  // namespace game
