/*
 * Checks the tank minigame's manager as a whole: where placed and spawned bots end up, which
 * balloons a shell pops, when the game is won, and how the street and the seated character depend
 * on the tank. A test creates its TestEngine first, because objects are built in the current
 * engine's world, then calls MakeScene, which leaves the manager inactive. The test fills in what
 * else it needs, calls Awaken, and steps frames of 0.02 s. Expected positions and counts follow
 * from the number of frames and the speeds set here.
 */
#include "game/minigames/road_rescue/tank/minigame_tank_manager.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "game/foundation/box_utils.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "game/journey/stb_loader.h"
#include "game/minigames/kit/character_type.h"
#include "game/minigames/road_rescue/street/animated_texture.h"
#include "game/minigames/road_rescue/street/environment_manager.h"
#include "tests/game/minigames/kit/kit_test_support.h"
#include "tests/game/minigames/tank/tank_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Vector3;
using game::BOT_COLOR;
using game::Bots_Tank;
using game::MinigameTankManager;
using kit_test::kStep;

// At the default size an arena centred on x = -100 spans -200 to 0, so the arenas below, 200
// apart, touch without overlapping and Inside can tell them apart.
game::BoxUtils* Arena(const char* name, Vector3 centre, float w = 200, float h = 100) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform()->set_position(centre);
  go->AddComponent<engine::BoxCollider2D>()->set_size({w, h});
  return go->AddComponent<game::BoxUtils>();
}

// The borders count as inside, since a random place may fall exactly on an edge.
bool Inside(Vector3 p, const game::BoxUtils& arena) {
  return p.x >= arena.Left() && p.x <= arena.Right() && p.y >= arena.Bottom() && p.y <= arena.Top();
}

struct Scene {
  game::CameraUtils* camera = nullptr;
  tank_test::Tank tank;
  MinigameTankManager* manager = nullptr;
};

// The manager comes last, as the scene lists it after the objects it names.
Scene MakeScene(const std::vector<Bots_Tank*>& placed, bool spawnInstant = true) {
  Scene s;
  s.camera = tank_test::MainCamera();
  s.tank = tank_test::MakeTank();
  engine::GameObject* go = engine::GameObject::Create("MinigameTankManager");
  // Inactive while it is wired, so the manager cannot wake with empty fields. Tests may still add
  // arenas, counts or characters after MakeScene returns.
  go->SetActive(false);
  auto* manager = go->AddComponent<MinigameTankManager>();
  manager->p_cameUtils = s.camera;
  manager->p_tank = s.tank.tank;
  // A falling bot lands somewhere between these two heights, so a test can rely on a landed bot
  // being below -250 but not on an exact height.
  manager->p_minRoadHeight = -350;
  manager->p_maxRoadHeight = -250;
  manager->p_spawnInstant = spawnInstant;
  for (Bots_Tank* bot : placed) manager->m_bots.emplace_back(bot);
  s.manager = manager;
  return s;
}

// Must come after the last field is set and before the first frame, because activation is what
// lets the manager start.
void Awaken(Scene& s) { s.manager->gameObject()->SetActive(true); }

TEST(minigames, TankSceneBotsTakeTheirArenasAndTheFifthBlackKeepsItsPlace) {
  testing_support::TestEngine t;
  std::vector<Bots_Tank*> bots;
  for (int i = 0; i < 5; ++i)
    bots.push_back(tank_test::MakeBot(BOT_COLOR::BLACK, {1000.0f + 10.0f * static_cast<float>(i), 400, 0}));
  bots.push_back(tank_test::MakeBot(BOT_COLOR::PINK, {2000, 400, 0}));
  Scene s = MakeScene(bots);
  // One arena for each of the first four black bots, in list order. The fifth has none left and
  // the pink one belongs to the colour arena.
  game::BoxUtils* arenas[] = {Arena("A1", {-100, 300, 0}), Arena("A2", {100, 300, 0}),
                              Arena("A3", {300, 300, 0}), Arena("A4", {500, 300, 0})};
  game::BoxUtils* colour = Arena("Colour", {0, 0, 0});
  s.manager->p_spawnBotArena_1 = arenas[0];
  s.manager->p_spawnBotArena_2 = arenas[1];
  s.manager->p_spawnBotArena_3 = arenas[2];
  s.manager->p_spawnBotArena_4 = arenas[3];
  s.manager->p_spawnArena = colour;
  s.manager->p_botTemplate = tank_test::BotTemplate();
  Awaken(s);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Inside(bots[i]->InitPosition, *arenas[i])) << i;
    EXPECT_EQ(bots[i]->transform()->position(), bots[i]->InitPosition) << i;  // placed at once
    EXPECT_EQ(bots[i]->transform()->parent(), s.manager->transform());
  }
  // The fifth bot was made at 1000 + 10 * 4 = 1040, and that start remains its place.
  EXPECT_EQ(bots[4]->InitPosition, (Vector3{1040, 400, 0}));
  EXPECT_TRUE(Inside(bots[5]->InitPosition, *colour));
  t.Frames(5, kStep);
  EXPECT_EQ(s.manager->Bots().size(), 6u);  // placed bots suppress spawning
}

TEST(minigames, TankSceneWithoutPlacedBotsSpawnsOneOfEachKindAFrame) {
  testing_support::TestEngine t;
  // With instant placing off the bots travel to their places, so the checks below look at
  // InitPosition, the goal, and not at where a bot is now.
  Scene s = MakeScene({}, false);
  s.manager->p_numBotColor = 2;
  s.manager->P_numBotBlack = 3;
  game::BoxUtils* colour = Arena("Colour", {0, 0, 0});
  game::BoxUtils* black = Arena("Black", {400, 300, 0});
  s.manager->p_spawnArena = colour;
  s.manager->p_spawnBotArena = black;
  engine::GameObject* spawn = engine::GameObject::Create("SpawnPosition");
  spawn->transform()->set_position({1200, 600, 0});
  s.manager->p_spawnPosition = spawn->transform();
  s.manager->p_botTemplate = tank_test::BotTemplate();
  Awaken(s);
  std::vector<std::size_t> counts;
  for (int i = 0; i < 4; ++i) {
    t.Frame(kStep);
    counts.push_back(s.manager->Bots().size());
  }
  // Nothing on the first frame, then one coloured and one black bot on each of the next two. By
  // then both coloured bots exist, so the fourth frame adds just the third black one: 2 + 3 = 5.
  EXPECT_EQ(counts, (std::vector<std::size_t>{0, 2, 4, 5}));
  int blacks = 0;
  for (const auto& bot : s.manager->Bots()) {
    const bool isBlack = bot->p_botColor == BOT_COLOR::BLACK;
    blacks += isBlack ? 1 : 0;
    EXPECT_TRUE(Inside(bot->InitPosition, isBlack ? *black : *colour));
    EXPECT_EQ(bot->gameObject()->activeSelf(), true);
  }
  EXPECT_EQ(blacks, 3);
  // Coloured bots draw a colour of their own, never BLACK; black bots a
  // type of 1 or 2.
  for (const auto& bot : s.manager->Bots()) {
    EXPECT_TRUE(bot->p_botType == game::BOT_TYPE::TYPE_1 || bot->p_botType == game::BOT_TYPE::TYPE_2);
  }
}

TEST(minigames, TankShellPopsBlackBalloonsOnlyAndAShellInTwoIsPooledOnce) {
  testing_support::TestEngine t;
  engine::GameObject* balloonA = nullptr;
  engine::GameObject* balloonB = nullptr;
  engine::GameObject* balloonC = nullptr;
  // Two black bots hang with their balloons in one place in the shell's
  // way (the muzzle's height, -300); a coloured one before them.
  Bots_Tank* black1 = tank_test::MakeBot(BOT_COLOR::BLACK, {0, -380, 0}, &balloonA);
  Bots_Tank* black2 = tank_test::MakeBot(BOT_COLOR::BLACK, {0, -380, 0}, &balloonB);
  Bots_Tank* pink = tank_test::MakeBot(BOT_COLOR::PINK, {-300, -380, 0}, &balloonC);
  Scene s = MakeScene({black1, black2, pink});
  Awaken(s);
  t.Frames(3, kStep);
  // Aimed straight ahead, the shell leaves the muzzle at (-500, -300).
  s.tank.tank->RotateMainCannon({500, -240, 0});
  // The aim is level because the cannon bone sits at -300 + 40 + 20 = -240, the same height as the
  // target.
  s.tank.tank->ShootProjectile();
  // 1.2 s: the shell leaves after 0.4 s and flies up to 800 units. It meets the black balloons
  // after 500 - 40 - 10 = 450 units, having passed through the pink one on the way.
  t.Frames(60, kStep);
  EXPECT_FALSE(pink->p_onHit);
  EXPECT_TRUE(balloonC->activeSelf());
  // Both balloons hear the shell in the same step.
  EXPECT_TRUE(black1->p_onHit || black1->p_onGround);
  // Either flag will do: landing replaces p_onHit with p_onGround, and these bots start at -380,
  // already below the road, so the fall may be over.
  EXPECT_TRUE(black2->p_onHit || black2->p_onGround);
  EXPECT_FALSE(balloonA->activeSelf());
  EXPECT_FALSE(balloonB->activeSelf());
  // Back to the full ten. Had each of the two balloons returned the shell, the pool would hold
  // eleven entries with one shell listed twice.
  EXPECT_EQ(s.tank.tank->PooledShells(), 10u);
  // Ten distinct shells: two more shots use two different shells.
  s.tank.tank->ShootProjectile();
  t.Frames(21, kStep);
  s.tank.tank->ShootProjectile();
  t.Frames(21, kStep);
  // Each wait of 0.42 s just covers the 0.4 s before a shell leaves. The earlier shell has flown
  // about 440 units by now and is still in view, so both are missing from the pool.
  EXPECT_EQ(s.tank.tank->PooledShells(), 8u);
}

TEST(minigames, TankBlackBotsFallToTheRoadDriftOffAndWinOnce) {
  testing_support::TestEngine t;
  game::GameManager* game = game::GameManager::Instance();
  game->CarType = game::CAR_TYPE::TANK;
  game->RandomCharacter({game::CHARACTER_ENUM::DREK}, false);
  Bots_Tank* first = tank_test::MakeBot(BOT_COLOR::BLACK, {0, 200, 0});
  Bots_Tank* second = tank_test::MakeBot(BOT_COLOR::BLACK, {300, 200, 0});
  Bots_Tank* blue = tank_test::MakeBot(BOT_COLOR::BLUE, {600, 200, 0});
  Scene s = MakeScene({first, second, blue});
  s.manager->p_scrollSpeed = 2000;  // off the view quickly
  s.manager->p_sloader = engine::GameObject::Create("Loader")->AddComponent<game::STB_Loader>();
  Awaken(s);
  t.Frames(3, kStep);
  first->HitAmmo();
  // The fall of at most 550 units takes about 0.92 s, which leaves over a second of drifting at
  // 2000 units a second, more than the 960 from the centre to the side of the view.
  t.Frames(100, kStep);  // 200 to at most -350 at 600 a second
  ASSERT_TRUE(first->p_onGround);
  EXPECT_FALSE(first->p_onHit);
  EXPECT_LT(first->transform()->position().y, -250.0f);
  EXPECT_EQ(kit_test::Current(first->p_skeAnim.get()), "Bot_Dark_Tank_Den_Fall");
  EXPECT_FALSE(first->gameObject()->activeSelf());  // drifted out of the view
  // One black bot still hangs, so one landing is not yet a win.
  EXPECT_FALSE(s.manager->IsFinished());

  second->HitAmmo();
  // The second bot lands after 0.75 to 0.92 s. These 1.2 s therefore end after the win but less
  // than one second after it, which the check on the scene request below depends on.
  t.Frames(60, kStep);
  ASSERT_TRUE(second->p_onGround);
  EXPECT_TRUE(s.manager->IsFinished());  // the first still counts, the blue never does
  const game::GameData* record = game->GetData("TANK");
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->IsPlayedCharacter(game::CHARACTER_ENUM::DREK));
  // No storyboard for the pair: the decoration one second after the win.
  EXPECT_NE(t.engine().scenes().lastRequest(), game::GlobalDefine::PIMBLECAR_SCENE_DECOR);
  t.Frames(60, kStep);
  EXPECT_EQ(t.engine().scenes().lastRequest(), game::GlobalDefine::PIMBLECAR_SCENE_DECOR);
  s.manager->CheckFinish();  // again: nothing more
  EXPECT_TRUE(s.manager->IsFinished());
}

TEST(minigames, TankSceneFreezesTheStreetUntilTheTankHasDrivenIn) {
  testing_support::TestEngine t;
  Scene s = MakeScene({tank_test::MakeBot(BOT_COLOR::BLACK, {0, 200, 0})});
  auto* street = engine::GameObject::Create("Street")->AddComponent<game::EnvironmentManager>();
  auto* line = engine::GameObject::Create("StreetLine")->AddComponent<game::AnimatedTexture>();
  street->p_streetLine = line;
  street->p_scrollSpeed = 0.5f;
  s.manager->p_enviroment = street;
  auto* mover = s.tank.tank->gameObject()->AddComponent<game::Movement>();
  mover->p_speed = 500;
  // 1000 units before the stop, which takes 2 s at speed 500. The first check comes at 0.4 s,
  // while the tank is driving, and the second at 2.4 s, after it has arrived.
  s.tank.tank->transform()->set_position({-1500, -300, 0});
  engine::GameObject* stop = engine::GameObject::Create("MoveInBgPos");
  stop->transform()->set_position({-500, -300, 0});
  s.manager->p_moveInBgPos = stop->transform();
  Awaken(s);
  t.Frames(20, kStep);
  EXPECT_EQ(line->speed.x, 0.0f);
  EXPECT_TRUE(mover->IsMoving());
  t.Frames(100, kStep);
  EXPECT_FALSE(mover->IsMoving());
  // The street takes up its own p_scrollSpeed once the tank stands.
  EXPECT_EQ(line->speed.x, 0.5f);
}

TEST(minigames, TankSeatsTheCurrentCharacterOnTheLastBoneEvenWhenTheBonesComeLate) {
  for (bool late : {false, true}) {
    SCOPED_TRACE(late ? "bones spawned later" : "bones spawned at the start");
    testing_support::TestEngine t;
    game::GameManager::Instance()->RandomCharacter({game::CHARACTER_ENUM::NUVIK}, false);
    Scene s = MakeScene({tank_test::MakeBot(BOT_COLOR::BLACK, {0, 200, 0})});
    game::BoneSpawner* bones = s.tank.tank->p_boneSpawner.get();
    // Set before the first frame, while the spawner has not started. When false, no bone exists
    // until the test calls SpawnBone itself.
    bones->p_runOnStart = !late;
    // The order fixes the indexes used below: 0 is the character that was not chosen, 1 is the
    // current one. Both start hidden, so an active figure was switched on by the manager.
    for (game::CHARACTER_ENUM who : {game::CHARACTER_ENUM::OLKA, game::CHARACTER_ENUM::NUVIK}) {
      engine::GameObject* figure = engine::GameObject::Create("Figure");
      figure->SetActive(false);
      figure->AddComponent<game::CharacterType>()->p_character = who;
      s.manager->p_characters.emplace_back(figure->GetComponent<game::CharacterType>());
    }
    Awaken(s);
    t.Frames(3, kStep);
    if (late) {
      EXPECT_FALSE(s.manager->p_characters[1]->gameObject()->activeSelf());
      bones->SpawnBone("Cannon");
    }
    // No frame passes between SpawnBone and these checks, so in the late case the seating has to
    // happen within the SpawnBone call and not on a later update.
    engine::GameObject* nuvik = s.manager->p_characters[1]->gameObject();
    EXPECT_TRUE(nuvik->activeSelf());
    ASSERT_NE(bones->LastBone(), nullptr);
    EXPECT_EQ(nuvik->transform()->parent(), bones->LastBone()->transform());
    EXPECT_FALSE(s.manager->p_characters[0]->gameObject()->activeSelf());
  }
}

}  // namespace
