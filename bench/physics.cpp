// One fixed step of the physics world: 200 kinematic triggers moving by
// their transforms among 200 static colliders (our sync and trigger pass;
// Box2D has nothing to simulate), beside 200 dynamic boxes falling onto a
// ground and each other (Box2D's own step with its sub-steps).

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/contact_handlers_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace {

constexpr int kCount = 200;
constexpr float kFixedStep = 0.02f;

class Counter : public engine::Component, public engine::ITriggerHandler2D {
 public:
  void OnTriggerEnter2D(engine::Collider2D*) override { benchmark::DoNotOptimize(++contacts_); }
  void OnTriggerExit2D(engine::Collider2D*) override { benchmark::DoNotOptimize(++contacts_); }

 private:
  int contacts_ = 0;
};

std::filesystem::path BenchContent() {
  const auto dir = std::filesystem::temp_directory_path() / "pimble-bench-content";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "project.json") << R"({"scenes": []})";
  return dir;
}

engine::GameObject* BoxObject(float x, float y, float size, bool trigger) {
  auto* go = engine::GameObject::Create("box");
  go->transform()->set_position({x, y, 0});
  auto* box = go->AddComponent<engine::BoxCollider2D>();
  box->set_size({size, size});
  box->set_isTrigger(trigger);
  return go;
}

// A 20 x 10 grid of static boxes 100 units apart; the triggers sweep across
// it on circles, so some enter and leave at every step.
void BM_TriggerPass(benchmark::State& state) {
  const auto content = BenchContent();
  engine::Engine engine({content, content / "data", 1});
  for (int i = 0; i < kCount; ++i)
    BoxObject(static_cast<float>(i % 20) * 100.0f, static_cast<float>(i / 20) * 100.0f, 60, false);
  std::vector<engine::Transform*> movers;
  for (int i = 0; i < kCount; ++i) {
    engine::GameObject* go = BoxObject(0, 0, 40, true);
    go->AddComponent<engine::Rigidbody2D>()->set_bodyType(engine::RigidbodyType2D::Kinematic);
    go->AddComponent<Counter>();
    movers.push_back(go->transform());
  }
  engine::PhysicsWorld& physics = *engine.Get<engine::PhysicsWorld>();
  float t = 0.0f;
  for (auto _ : state) {
    t += kFixedStep;
    for (std::size_t i = 0; i < movers.size(); ++i) {
      const float phase = static_cast<float>(i) * 0.37f;
      const float cx = static_cast<float>(i % 20) * 100.0f;
      const float cy = static_cast<float>(i / 20 % 10) * 100.0f;
      movers[i]->set_position(
          {cx + 80.0f * std::cos(t * 3.0f + phase), cy + 80.0f * std::sin(t * 3.0f + phase), 0});
    }
    physics.FixedStep(kFixedStep);
  }
}
BENCHMARK(BM_TriggerPass)->Unit(benchmark::kMicrosecond);

// 200 dynamic boxes dropped in 10 columns onto a static ground.
void BM_Box2DStep(benchmark::State& state) {
  const auto content = BenchContent();
  engine::Engine engine({content, content / "data", 1});
  engine::GameObject* ground = BoxObject(1000, -50, 1, false);
  ground->GetComponent<engine::BoxCollider2D>()->set_size({4000, 100});
  for (int i = 0; i < kCount; ++i) {
    engine::GameObject* go =
        BoxObject(static_cast<float>(i % 10) * 200.0f, 30.0f + static_cast<float>(i / 10) * 45.0f, 40, false);
    go->AddComponent<engine::Rigidbody2D>();
  }
  engine::PhysicsWorld& physics = *engine.Get<engine::PhysicsWorld>();
  for (int i = 0; i < 50; ++i) physics.FixedStep(kFixedStep);  // let the stacks settle into contact
  for (auto _ : state) physics.FixedStep(kFixedStep);
}
BENCHMARK(BM_Box2DStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
