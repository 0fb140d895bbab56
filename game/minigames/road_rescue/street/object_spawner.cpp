/*
 * Feeds one row of the street from m_pool, a queue whose front is the item brought in longest ago.
 * Start fills it through init(), then Update counts down the first wait and after it m_delayTime,
 * calling Spawn when that drops below zero. Spawn reuses the front item or copies a template, and
 * either way ActiveRecycleObject places the item and draws the next wait.
 */
#include "game/minigames/road_rescue/street/object_spawner.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/scene_io/scene_builder.h"
#include "game/minigames/road_rescue/street/item_enviroment_car.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(ObjectSpawner);

void ObjectSpawner::Reflect(engine::TypeBuilder<ObjectSpawner>& t) {
  t.Field("p_templateObjects", &ObjectSpawner::p_templateObjects, "templates, each with an ItemEnviromentCar")
      .Field("p_speed", &ObjectSpawner::p_speed, "speed of every item, world units per second")
      .Field("p_sortingOderLayer", &ObjectSpawner::p_sortingOderLayer, "sorting order of every item")
      .Field("p_minMaxSize", &ObjectSpawner::p_minMaxSize, "range of the uniform item scale")
      .Field("p_spawnMinMaxY", &ObjectSpawner::p_spawnMinMaxY, "range of the item's world y")
      .Field("p_minMaxDelayTime", &ObjectSpawner::p_minMaxDelayTime,
             "range of the wait between items, seconds")
      .Field("p_firstTimeDelay", &ObjectSpawner::p_firstTimeDelay, "wait before the first item, seconds")
      .Field("m_recycleObjects", &ObjectSpawner::m_recycleObjects, "items placed in the scene");
}

void ObjectSpawner::Start() { init(); }

void ObjectSpawner::init() {
  for (const auto& item : m_recycleObjects) {
    if (item) Adopt(*item);
  }
  // The flag is raised before the callback runs, so code in the callback that asks IsInitFinish()
  // already gets true.
  _isInitFinish = true;
  if (OnInitFinish) OnInitFinish();
}

// Height and scale are left alone here; they are drawn only when Spawn brings the item in again.
void ObjectSpawner::Adopt(ItemEnviromentCar& item) {
  item.SetSortingLayer(p_sortingOderLayer);
  item.p_speed = p_speed;
  item.transform()->SetParent(transform());
  m_pool.emplace_back(&item);
}

void ObjectSpawner::Update() {
  if (m_pause) return;
  const float dt = engine::Time::deltaTime();
  if (m_isFirstTimeRun) {
    p_firstTimeDelay -= dt;
    if (p_firstTimeDelay < 0.0f) {
      p_firstTimeDelay = 0.0f;
      m_isFirstTimeRun = false;
    }
    // The frame that ends the first wait spawns nothing. m_delayTime starts at 0, so the next
    // unpaused frame with a positive dt takes it below zero and brings in the first item.
    return;
  }
  m_delayTime -= dt;
  if (m_delayTime < 0.0f) Spawn();
}

void ObjectSpawner::Spawn() {
  // Items destroyed from outside leave the pool.
  std::erase_if(m_pool, [](const engine::Ref<ItemEnviromentCar>& item) { return !item; });
  // Only the front is looked at: if it is still active, a new copy is made even when an item
  // further back is free. With 32 items in the pool the front is reused, active or not.
  const bool oldestFree = !m_pool.empty() && !m_pool.front()->isActive;
  if (!oldestFree && m_pool.size() < kMaxPool) {
    engine::GameObject* original = RandomTemplate();
    // No new wait has been drawn at this point, so m_delayTime stays below zero and Update tries
    // again on its next run.
    if (original == nullptr) return;
    engine::GameObject* copy = engine::Instantiate(*original, transform());
    auto* item = copy != nullptr ? copy->GetComponent<ItemEnviromentCar>() : nullptr;
    if (item == nullptr) return;
    item->p_speed = p_speed;
    item->SetSortingLayer(p_sortingOderLayer);
    ActiveRecycleObject(*item);
    m_pool.emplace_back(item);
    return;
  }
  if (m_pool.empty()) return;
  engine::Ref<ItemEnviromentCar> item = m_pool.front();
  m_pool.pop_front();
  ActiveRecycleObject(*item);
  m_pool.push_back(item);
}

engine::GameObject* ObjectSpawner::RandomTemplate() const {
  if (p_templateObjects.empty()) return nullptr;
  if (p_templateObjects.size() == 1) return p_templateObjects.front().get();
  const int index = engine::Random::Range(0, static_cast<int>(p_templateObjects.size()));
  return p_templateObjects[static_cast<std::size_t>(index)].get();
}

void ObjectSpawner::ActiveRecycleObject(ItemEnviromentCar& item) {
  m_delayTime = engine::Random::Range(p_minMaxDelayTime.x, p_minMaxDelayTime.y);
  const float scale = engine::Random::Range(p_minMaxSize.x, p_minMaxSize.y);
  item.transform()->set_localScale({scale, scale, 1.0f});
  const engine::Vector3 at = transform()->position();
  item.transform()->set_position({at.x, engine::Random::Range(p_spawnMinMaxY.x, p_spawnMinMaxY.y), at.z});
  // Restart comes last, so the item is switched on with its new scale and position already set.
  item.Restart();
}

void ObjectSpawner::SetActiveItemsPaused(bool paused) {
  for (const auto& item : m_pool) {
    if (!item || !item->isActive) continue;
    item->p_isPause = paused;
    // Resuming writes the spawner's p_speed back, so a speed given to a single item does not
    // survive a pause.
    item->p_speed = paused ? 0.0f : p_speed;
  }
}

void ObjectSpawner::Pause() {
  SetActiveItemsPaused(true);
  m_pause = true;
}

void ObjectSpawner::Resume() {
  SetActiveItemsPaused(false);
  m_pause = false;
}

}  // namespace game
