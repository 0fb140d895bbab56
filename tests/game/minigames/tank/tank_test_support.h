/*
 * Builds the camera, tank, shell and bots that the tank tests share, with sizes and times chosen
 * so that results can be worked out by hand. MainCamera gives the view, MakeTank and MakeBot
 * return objects wired but not yet started, and the first frame starts them. A test can therefore
 * still change fields after these calls. Templates come from scene data through FromData and stay
 * inactive, while the tank and the bots are put together directly.
 */
#pragma once

// Shared by the tank tests: a 1920 x 1080 view, a tank whose cannon bone is
// spawned from its skeleton, a shell template, and bots under balloons.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene_io/scene_builder.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "game/foundation/camera_utils.h"
#include "game/minigames/kit/movement.h"
#include "game/minigames/road_rescue/tank/balloom.h"
#include "game/minigames/road_rescue/tank/bots_tank.h"
#include "game/minigames/road_rescue/tank/projectile.h"
#include "game/minigames/road_rescue/tank/tank_manager.h"
#include "game/presentation/bone_spawner.h"

namespace tank_test {

inline game::CameraUtils* MainCamera() {
  // With a half height of 540 over 1080 pixels, one world unit is one pixel, and the view reaches
  // from -960 to 960 in x and from -540 to 540 in y.
  engine::Screen::SetResolution(1920, 1080);
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->set_tag("MainCamera");
  camera->transform()->set_position({0, 0, -10});
  camera->AddComponent<engine::Camera>()->set_orthographicSize(540);
  return camera->AddComponent<game::CameraUtils>();
}

/// A skeleton with the given JSON bones and one-pass animations.
inline engine::SkeletonAnimation* Skeleton(engine::GameObject* go, const std::string& bones,
                                           const std::string& animations) {
  auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
  // The animations are passed as the inside of a JSON object, without outer braces, while the
  // bones are a complete array.
  skeleton->SetSkeletonDataAsset(engine::SkeletonDataAsset::FromText(
      R"({"bones": )" + bones + R"(, "animations": {)" + animations + "}}", "tank_test.json"));
  skeleton->Initialize();
  return skeleton;
}

/// One object built from scene data, so that copies of it can be made.
inline engine::GameObject* FromData(const nlohmann::json& node) {
  engine::SceneBuilder::BuildScene({{"objects", {node}}}, "tank_test");
  engine::GameObject* found = nullptr;
  // The builder's result is looked up by name. With two objects of one name the later in the list
  // is returned, so template names should stay unique; with no match the result is null.
  for (engine::GameObject* go : engine::Engine::current().world().AllObjects()) {
    if (go->name() == node["name"]) found = go;
  }
  return found;
}

/// An inactive template of a spawned bot: it flies in with its mover.
inline engine::GameObject* BotTemplate() {
  // The reference "bot" is this object's own id, so p_movement points at the Movement beside it.
  return FromData(
      {{"name", "BotTemplate"},
       {"id", "bot"},
       {"active", false},
       {"components",
        {{{"type", "Movement"}},
         {{"type", "Bots_Tank"},
          {"fields", {{"p_movement", {{"ref", "bot"}, {"component", "Movement"}}}, {"p_gravity", 600}}}}}}});
}

struct Tank {
  game::TankManager* tank = nullptr;
  engine::SkeletonAnimation* cannon = nullptr;
  engine::Transform* muzzle = nullptr;
};

/// The tank at (-500, -300); its cannon bone sits 60 units up. The cannon
/// fires in 0.5 s and misses in 0.6 s.
inline Tank MakeTank(int shells = 10) {
  engine::GameObject* go = engine::GameObject::Create("Tank");
  go->transform()->set_position({-500, -300, 0});
  Skeleton(go,
           R"([{"name": "root"}, {"name": "Turret", "parent": "root", "y": 40},
               {"name": "Cannon", "parent": "Turret", "y": 20}])",
           R"("Idle": {"duration": 1})");
  auto* bones = go->AddComponent<game::BoneSpawner>();
  // Names the bone in the skeleton above. At 40 + 20 = 60 units up, it puts the cannon at (-500,
  // -240) in the world.
  bones->p_nameBone = "Cannon";
  engine::GameObject* cannonGo = engine::GameObject::Create("CannonSkeleton");
  cannonGo->transform()->SetParent(go->transform(), false);
  auto* cannon = Skeleton(cannonGo, R"([{"name": "root"}])",
                          R"("NongSung": {"duration": 0.5}, "Tank_BanSai": {"duration": 0.6},
                             "NongSung_Lac": {"duration": 1})");
  engine::GameObject* muzzle = engine::GameObject::Create("Muzzle");
  // Parented without keeping its world place, the muzzle takes the tank's own position, so shells
  // start at (-500, -300), 60 units below the cannon bone.
  muzzle->transform()->SetParent(go->transform(), false);
  engine::GameObject* shell =
      FromData({{"name", "Shell"},
                {"tag", "Ammo"},
                {"active", false},
                {"components",
                 {{{"type", "CircleCollider2D"}, {"fields", {{"radius", 10}, {"isTrigger", true}}}},
                  {{"type", "Projectile"}}}}});
  // Added to an active object, but it does not start before the next frame, so the fields below
  // are still set in time.
  auto* tank = go->AddComponent<game::TankManager>();
  tank->p_boneSpawner = bones;
  tank->p_skeAnimCannon = cannon;
  tank->p_projectileTemplates = shell;
  tank->p_spawnPos = muzzle->transform();
  // The field is a float, hence the cast. Zero is a valid size and gives a tank that never has a
  // shell to fire.
  tank->m_poolSize = static_cast<float>(shells);
  // Degrees, with 0 pointing along positive x: ten below level and sixty above.
  tank->p_minRotateCannon = -10;
  tank->p_maxRotateCannon = 60;
  return {tank, cannon, muzzle->transform()};
}

/// A bot hovering at `at` under a balloon 80 units up (a kinematic body
/// with a trigger circle of radius 40).
inline game::Bots_Tank* MakeBot(game::BOT_COLOR color, engine::Vector3 at,
                                engine::GameObject** balloonOut = nullptr) {
  engine::GameObject* go = engine::GameObject::Create("Bot");
  go->transform()->set_position(at);
  auto* bot = go->AddComponent<game::Bots_Tank>();
  bot->p_botColor = color;
  // Equal to the starting place, so a bot that gets no arena has its own position as its goal.
  bot->InitPosition = at;
  bot->p_gravity = 600;
  // Every animation lasts one second. The names have to match those the bot asks for, and a test
  // reads the current one back after a fall.
  bot->p_skeAnim =
      Skeleton(go, R"([{"name": "root"}])",
               R"("Bot_Color_Tank_SoHai_1": {"duration": 1}, "Bot_Color_Tank_SoHai_2": {"duration": 1},
                               "Bot_Color_Tank_SoHai_3": {"duration": 1}, "Bot_Dark_Tank_Den_Angry_1": {"duration": 1},
                               "Bot_Dark_Tank_Den_Angry_2": {"duration": 1}, "Bot_Dark_Tank_Den_Fall": {"duration": 1})");
  bot->p_movement = go->AddComponent<game::Movement>();
  engine::GameObject* balloon = engine::GameObject::Create("Balloon");
  balloon->transform()->SetParent(go->transform(), false);
  // With a radius of 40 the balloon covers 40 to 120 units above the bot. A bot at y = -380 thus
  // has its balloon centred on the muzzle's height of -300.
  balloon->transform()->set_localPosition({0, 80, 0});
  balloon->AddComponent<engine::Rigidbody2D>()->set_bodyType(engine::RigidbodyType2D::Kinematic);
  auto* circle = balloon->AddComponent<engine::CircleCollider2D>();
  circle->set_radius(40);
  circle->set_isTrigger(true);
  auto* balloom = balloon->AddComponent<game::Balloom>();
  // Linked both ways: the balloon needs its bot to report a hit, and the bot needs its balloon.
  balloom->p_bot = bot;
  bot->p_balloon = balloom;
  if (balloonOut != nullptr) *balloonOut = balloon;
  return bot;
}

}  // namespace tank_test
