/*
 * Runs the moving roadside in small hand-built worlds: spawners that bring items in and reuse them
 * from a pool, the manager that freezes and resumes them, the scrolling street line and the
 * delayed rain. Most tests build a TestEngine first, then a Street for the view and manager, then
 * spawners and items, and count frames of 0.125 s to know exactly when something is due. The
 * engine has to come first because the helpers create their objects in its world.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/reflect/enum_info.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/scene_io/scene_builder.h"
#include "game/foundation/camera_utils.h"
#include "game/minigames/road_rescue/street/animated_texture.h"
#include "game/minigames/road_rescue/street/environment_manager.h"
#include "game/minigames/road_rescue/street/item_enviroment_car.h"
#include "game/minigames/road_rescue/street/object_spawner.h"
#include "game/minigames/road_rescue/street/stormbringer.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::DIRECTION;
using game::EnvironmentManager;
using game::ItemEnviromentCar;
using game::ObjectSpawner;

// Exact in binary, so countdowns land on 0 where the arithmetic says.
constexpr float kFrame = 0.125f;

// A 1920-wide view centred on the origin and a street measuring with it.
struct Street {
  Street() {
    engine::Screen::SetResolution(1920, 1080);
    GameObject* camera = GameObject::Create("Main Camera");
    // The orthographic size is half the view's height, so 540 gives 1080 units; at 1920 to 1080
    // the view then runs from x -960 to 960.
    camera->AddComponent<engine::Camera>()->set_orthographicSize(540);
    camUtils = camera->AddComponent<game::CameraUtils>();
    manager = GameObject::Create("Street")->AddComponent<EnvironmentManager>();
    manager->p_camUtils = camUtils;
  }
  game::CameraUtils* camUtils;
  EnvironmentManager* manager;
};

// A roadside item 100 units wide moving along `dir`.
ItemEnviromentCar* Item(const char* name, DIRECTION dir, Vector3 at = {}) {
  GameObject* go = GameObject::Create(name);
  go->transform()->set_position(at);
  auto* renderer = go->AddComponent<engine::SpriteRenderer>();
  // At one pixel per unit the 100 by 50 texture measures 100 by 50 world units, which the leaving
  // limits in the tests rely on.
  renderer->set_sprite(engine::Sprite::Create(std::make_shared<engine::Texture2D>(100, 50), {0, 0, 100, 50},
                                              {0.5f, 0.5f}, 1.0f));
  auto* item = go->AddComponent<ItemEnviromentCar>();
  item->p_sprite = renderer;
  item->p_dir = dir;
  return item;
}

// The default x of 1100 lies 140 units beyond the right edge of the view, so items moving left
// enter from outside. A null template leaves the template list empty.
ObjectSpawner* Spawner(GameObject* itemTemplate, float x = 1100) {
  GameObject* go = GameObject::Create("Spawner");
  go->transform()->set_position({x, 0, 0});
  auto* spawner = go->AddComponent<ObjectSpawner>();
  if (itemTemplate != nullptr) spawner->p_templateObjects.emplace_back(itemTemplate);
  return spawner;
}

// A template from scene data (copies are rebuilt from it), out of play,
// with no picture: it leaves the view at x beyond 960.
GameObject* Template(DIRECTION dir) {
  const nlohmann::json item = {
      {"name", "Template"},
      {"active", false},
      {"components",
       {{{"type", "ItemEnviromentCar"}, {"fields", {{"p_dir", std::string(engine::EnumName(dir))}}}}}}};
  engine::SceneBuilder::BuildScene({{"objects", {item}}}, "street_test");
  GameObject* found = nullptr;
  // The new object is found again by name. Were there several called "Template", the last one
  // would win, so each test builds just one.
  for (GameObject* go : engine::Engine::current().world().AllObjects()) {
    if (go->name() == "Template") found = go;
  }
  return found;
}

std::size_t ActiveItems(const ObjectSpawner& spawner) {
  std::size_t n = 0;
  // An empty reference in the pool counts as not active instead of being followed.
  for (const auto& item : spawner.Pool()) n += item && item->isActive ? 1 : 0;
  return n;
}

TEST(minigames, SpawnerBringsTheFirstItemTheFrameAfterItsFirstWaitThenOneEveryDelay) {
  testing_support::TestEngine t;
  Street street;
  ObjectSpawner* spawner = Spawner(Template(DIRECTION::LEFT));
  // Two frames of 0.125 s bring this wait to exactly 0, which is not yet below it; that is why the
  // third frame is the one that ends it.
  spawner->p_firstTimeDelay = 0.25f;
  spawner->p_speed = 10;
  std::vector<std::size_t> counts;
  for (int i = 0; i < 5; ++i) {
    t.Frame(kFrame);
    counts.push_back(spawner->Pool().size());
  }
  // The wait drops below 0 in the third frame, which spawns nothing; the
  // fourth brings the first item (the delay starts at 0).
  EXPECT_EQ(counts, (std::vector<std::size_t>{0, 0, 0, 1, 1}));
  ASSERT_FALSE(spawner->Pool().empty());
  ItemEnviromentCar* first = spawner->Pool().front().get();
  EXPECT_FLOAT_EQ(first->p_speed, 10.0f);
  EXPECT_EQ(first->transform()->parent(), spawner->transform());
  // This reaches frame 12, eight frames or exactly 1 s after the first item came in frame 4. The
  // second item is due in frame 13.
  t.Frames(7, kFrame);  // the (1, 1) delay has not run out yet
  EXPECT_EQ(spawner->Pool().size(), 1u);
  t.Frame(kFrame);
  EXPECT_EQ(spawner->Pool().size(), 2u);
}

TEST(minigames, SpawnedItemsTakeScaleAndHeightFromTheirRanges) {
  testing_support::TestEngine t;
  Street street;
  ObjectSpawner* spawner = Spawner(Template(DIRECTION::LEFT));
  spawner->p_minMaxSize = {0.5f, 2.0f};
  spawner->p_spawnMinMaxY = {-350.0f, -250.0f};
  // The longest wait, 0.05 s, is shorter than a frame, so the delay hardly holds spawning back and
  // twelve frames give enough samples.
  spawner->p_minMaxDelayTime = {0.0f, 0.05f};
  t.Frames(12, kFrame);
  // Without this minimum an empty pool would skip the loop and pass unchecked.
  ASSERT_GE(spawner->Pool().size(), 5u);
  for (const auto& item : spawner->Pool()) {
    const Vector3 scale = item->transform()->localScale();
    EXPECT_GE(scale.x, 0.5f);
    EXPECT_LE(scale.x, 2.0f);
    // One random factor serves both axes, so an item keeps its proportions.
    EXPECT_EQ(scale.x, scale.y);
    EXPECT_GE(item->transform()->position().y, -350.0f);
    EXPECT_LE(item->transform()->position().y, -250.0f);
  }
}

TEST(minigames, ItemsLeaveTheViewByTwiceTheirWidthAndComeBackFromThePool) {
  struct Case {
    const char* name;
    DIRECTION dir;
    float x;        // where it stands before one step of 10 units
    bool shutDown;  // the view is 1920 wide, the item 100: out beyond 960 + 200
  };
  // The limit is 960 + 200 = 1160. From -1150 a step ends at -1160, exactly on it, and the item
  // stays; from -1155 it ends at -1165 and the item is shut down. The right side mirrors this.
  const Case cases[] = {
      {"left, still inside", DIRECTION::LEFT, -1150, false},
      {"left, out", DIRECTION::LEFT, -1155, true},
      {"right, still inside", DIRECTION::RIGHT, 1150, false},
      {"right, out", DIRECTION::RIGHT, 1155, true},
      {"standing items never leave", DIRECTION::Up, -5000, false},
      {"standing items never leave", DIRECTION::DOWN, 5000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestEngine t;
    Street street;
    ItemEnviromentCar* item = Item("Item", c.dir, {c.x, 0, 0});
    item->p_speed = 80;  // 10 units a frame
    t.Frame(kFrame);
    EXPECT_EQ(!item->isActive, c.shutDown);
    EXPECT_EQ(!item->gameObject()->activeSelf(), c.shutDown);
    const bool moves = c.dir == DIRECTION::LEFT || c.dir == DIRECTION::RIGHT;
    // Only LEFT and RIGHT move the item; Up and DOWN leave x untouched even at a speed of 80.
    EXPECT_EQ(item->transform()->position().x == c.x, !moves);
  }

  // The oldest item is reused once it is out; while it is in view a new
  // copy is made. At 1000 units a second an item spawned at 1100 is out
  // past -960 in its 17th frame; one comes every eight or nine frames.
  testing_support::TestEngine t;
  Street street;
  ObjectSpawner* spawner = Spawner(Template(DIRECTION::LEFT));
  spawner->p_speed = 1000;
  t.Frames(12, kFrame);
  ASSERT_EQ(spawner->Pool().size(), 2u);
  EXPECT_EQ(ActiveItems(*spawner), 2u);
  ItemEnviromentCar* first = spawner->Pool().front().get();
  t.Frames(8, kFrame);
  EXPECT_EQ(spawner->Pool().size(), 2u);
  // The first item was at the front and is now at the back: reuse moves an item to the end, so the
  // front stays the oldest.
  EXPECT_EQ(spawner->Pool().back().get(), first);
  EXPECT_TRUE(first->isActive);
  // A frame moves the item 125 units, so one step from 1100 gives 975 and two give 850. Above 900
  // means it was placed again no more than one step ago.
  EXPECT_GT(first->transform()->position().x, 900.0f);  // back at the spawner
}

TEST(minigames, StandingItemsCannotGrowThePoolBeyondItsCap) {
  testing_support::TestEngine t;
  Street street;
  // Items with direction Up never leave the view, so none is ever free for reuse and each spawn
  // has to ask for a new copy.
  ObjectSpawner* spawner = Spawner(Template(DIRECTION::Up));
  spawner->p_minMaxDelayTime = {0.0f, 0.0f};
  // Three frames for each place in the pool are enough to fill it and then go on trying at the
  // cap.
  t.Frames(static_cast<int>(ObjectSpawner::kMaxPool) * 3, kFrame);
  EXPECT_EQ(spawner->Pool().size(), ObjectSpawner::kMaxPool);
  EXPECT_EQ(ActiveItems(*spawner), ObjectSpawner::kMaxPool);
}

TEST(minigames, SpawnerWithoutTemplatesOnlyReusesItsItems) {
  testing_support::TestEngine t;
  Street street;
  ObjectSpawner* spawner = Spawner(nullptr);
  // At -2000 the item is already past the left limit of -1160, so its first update shuts it down
  // and frees it for the spawner.
  ItemEnviromentCar* placed = Item("Placed", DIRECTION::LEFT, {-2000, 0, 0});
  spawner->m_recycleObjects.emplace_back(placed);
  spawner->p_speed = 5;
  t.Frames(3, kFrame);  // the placed item is out at once, then reused
  ASSERT_EQ(spawner->Pool().size(), 1u);
  EXPECT_TRUE(placed->isActive);
  // At speed 5 a frame moves it 0.625 units, so even three frames stay within the tolerance of 2.
  EXPECT_NEAR(placed->transform()->position().x, 1100.0f, 2.0f);
  EXPECT_FLOAT_EQ(placed->p_speed, 5.0f);
}

TEST(minigames, StreetFrozenBeforeItsSpawnersStartPausesEachAsItStarts) {
  testing_support::TestEngine t;
  Street street;
  auto* line = GameObject::Create("StreetLine")->AddComponent<game::AnimatedTexture>();
  street.manager->p_streetLine = line;
  street.manager->p_scrollSpeed = 0.5f;
  ObjectSpawner* spawner = Spawner(Template(DIRECTION::LEFT));
  street.manager->p_spawners.emplace_back(spawner);
  // The freeze has to be remembered: the spawner has not taken over its items yet, so it can only
  // pause once its own start has run.
  street.manager->Freeze();  // before any start
  EXPECT_FALSE(spawner->IsInitFinish());
  t.Frame(kFrame);
  // The line stays still through the street's own start; the spawner
  // paused as soon as it had taken over its items.
  EXPECT_EQ(line->speed, (Vector2{0.0f, 0.0f}));
  EXPECT_TRUE(spawner->IsInitFinish());
  EXPECT_TRUE(spawner->IsPaused());
  // This is 3.75 s, long enough for items to appear if the pause did not hold the spawner back.
  t.Frames(30, kFrame);
  EXPECT_TRUE(spawner->Pool().empty());

  street.manager->Resume();
  // The scroll speed goes into the x part alone; the line has no vertical movement.
  EXPECT_EQ(line->speed, (Vector2{0.5f, 0.0f}));
  EXPECT_FALSE(spawner->IsPaused());
  t.Frames(2, kFrame);
  EXPECT_EQ(spawner->Pool().size(), 1u);
}

TEST(minigames, ResumeGivesTheSpeedBackToActiveItemsOnly) {
  testing_support::TestEngine t;
  Street street;
  ObjectSpawner* spawner = Spawner(nullptr);
  ItemEnviromentCar* moving = Item("Moving", DIRECTION::LEFT, {0, 0, 0});
  ItemEnviromentCar* parked = Item("Parked", DIRECTION::LEFT, {0, 0, 0});
  spawner->m_recycleObjects = {engine::Ref<ItemEnviromentCar>(moving),
                               engine::Ref<ItemEnviromentCar>(parked)};
  spawner->p_speed = 40;
  spawner->p_firstTimeDelay = 100;  // nothing spawns during the test
  street.manager->p_spawners.emplace_back(spawner);
  t.Frame(kFrame);
  // The item is shut down only after the first frame, when the spawner has already started with
  // both items in its pool.
  parked->Shutdown();
  parked->p_speed = 7;  // the speed it last had
  street.manager->Freeze();
  EXPECT_TRUE(moving->p_isPause);
  EXPECT_FLOAT_EQ(moving->p_speed, 0.0f);
  // The position is read after the freeze because the item has already moved during the first
  // frame.
  const float frozenAt = moving->transform()->position().x;
  t.Frames(5, kFrame);
  EXPECT_FLOAT_EQ(moving->transform()->position().x, frozenAt);

  street.manager->Resume();
  EXPECT_FALSE(moving->p_isPause);
  EXPECT_FLOAT_EQ(moving->p_speed, 40.0f);
  // Neither the freeze nor the resume may leave a mark on an inactive item: it keeps its 7 and
  // takes neither 0 nor the spawner's 40.
  EXPECT_FLOAT_EQ(parked->p_speed, 7.0f);
}

TEST(minigames, SecondStreetRemovesItselfAndTheFirstKeepsWorking) {
  testing_support::TestEngine t;
  Street street;
  // The Ref turns false once its object is destroyed, which a raw pointer could not show.
  engine::Ref<GameObject> copy(GameObject::Create("Street copy"));
  copy->AddComponent<EnvironmentManager>();
  t.Frame(kFrame);
  // The street built first stays the instance; the later copy must not take its place.
  EXPECT_EQ(EnvironmentManager::Instance(), street.manager);
  EXPECT_FALSE(copy);  // destroyed
}

TEST(minigames, StreetLineScrollsItsOwnMaterialOffset) {
  testing_support::TestEngine t;
  GameObject* go = GameObject::Create("StreetLine");
  auto* renderer = go->AddComponent<engine::SpriteRenderer>();
  auto shared = std::make_shared<engine::Material>();
  shared->set_mainTextureOffset({0.25f, 0.0f});
  renderer->set_sharedMaterial(shared);
  auto* line = go->AddComponent<game::AnimatedTexture>();
  line->speed = {2.0f, 0.0f};
  t.Frame(kFrame);  // start: takes the offset it finds
  t.Frames(2, kFrame);
  ASSERT_TRUE(line->material);
  // The line scrolls a material of its own, so other users of the shared one keep their offset.
  EXPECT_NE(line->material, shared);
  // The start frame scrolls too, so three frames count: 0.25 + 2 * 3 * 0.125 = 1.0.
  EXPECT_NEAR(line->material->mainTextureOffset().x, 0.25f + 2.0f * 3.0f * kFrame, 1e-5f);
  EXPECT_FLOAT_EQ(shared->mainTextureOffset().x, 0.25f);
}

TEST(minigames, RainShowsAfterItsDelayEachTimeItIsEnabled) {
  testing_support::TestEngine t;
  GameObject* rain = GameObject::Create("Rain");
  GameObject* sky = GameObject::Create("Sky");
  // The sky is inactive while the rain and delay are set, so the first enable already finds both.
  sky->SetActive(false);
  auto* storm = sky->AddComponent<game::Stormbringer>();
  storm->rain = rain;
  storm->delayTime = 0.5f;
  sky->SetActive(true);
  // Enabling hides the rain at once, before any frame has run.
  EXPECT_FALSE(rain->activeSelf());
  // Three frames are 0.375 s, short of the 0.5 s delay; the two after them make 0.625 s.
  t.Frames(3, kFrame);
  EXPECT_FALSE(rain->activeSelf());
  t.Frames(2, kFrame);
  EXPECT_TRUE(rain->activeSelf());

  // Switching the sky off and on must start the whole delay afresh, hiding rain that was already
  // showing.
  sky->SetActive(false);
  sky->SetActive(true);
  EXPECT_FALSE(rain->activeSelf());
  t.Frames(6, kFrame);
  EXPECT_TRUE(rain->activeSelf());
}

}  // namespace
