#pragma once

// ObjectSpawner: one row of roadside objects of the scrolling street. At
// its start it takes over the items already placed in the scene; then,
// after a first wait, it brings an item in at its own x every random
// delay: the oldest of its pool when that one has left the view, else a
// new copy of a random template. The pool is capped, so items that never
// leave (standing ones) cannot make it grow for ever: at the cap the
// oldest is brought in again wherever it is.

#include <cstddef>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"

namespace game {

class ItemEnviromentCar;

class ObjectSpawner : public engine::Component, public engine::IUpdate {
 public:
  static constexpr std::size_t kMaxPool = 32;

  /// Run once when the items placed in the scene have been taken over.
  std::function<void()> OnInitFinish;
  std::vector<engine::Ref<engine::GameObject>> p_templateObjects;  ///< each carries an ItemEnviromentCar
  float p_speed = 1.0f;                                            ///< handed to every item
  int p_sortingOderLayer = 0;                                      ///< sorting order of every item
  engine::Vector2 p_minMaxSize{1.0f, 1.0f};                        ///< range of the uniform scale
  engine::Vector2 p_spawnMinMaxY{0.0f, 0.0f};                      ///< range of the world y
  engine::Vector2 p_minMaxDelayTime{1.0f, 1.0f};                   ///< range of the wait between items
  float p_firstTimeDelay = 0.0f;                                   ///< wait before the first item
  std::vector<engine::Ref<ItemEnviromentCar>> m_recycleObjects;    ///< items placed in the scene

  bool IsInitFinish() const { return _isInitFinish; }
  bool IsPaused() const { return m_pause; }
  /// Every item of the spawner, oldest first.
  const std::deque<engine::Ref<ItemEnviromentCar>>& Pool() const { return m_pool; }

  /// Takes over the scene's items; then runs OnInitFinish.
  void init();
  /// Brings the next item in (see above).
  void Spawn();
  /// A random template; null when there is none.
  engine::GameObject* RandomTemplate() const;
  /// Places the item at a random height and scale and switches it on, and
  /// draws the wait before the next one.
  void ActiveRecycleObject(ItemEnviromentCar& item);
  /// Freezes the active items and the countdown.
  void Pause();
  void Resume();

  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<ObjectSpawner>& t);

 private:
  void Adopt(ItemEnviromentCar& item);
  void SetActiveItemsPaused(bool paused);

  bool _isInitFinish = false;
  std::deque<engine::Ref<ItemEnviromentCar>> m_pool;
  float m_delayTime = 0.0f;
  bool m_isFirstTimeRun = true;
  bool m_pause = false;
};

}  // namespace game
