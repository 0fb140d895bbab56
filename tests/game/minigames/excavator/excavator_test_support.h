/*
 * Builds the objects the excavator tests need, entirely in code. Skeleton makes an animated
 * skeleton out of names and durations, and the Make functions put excavators, figures and rocks on
 * top of it. MakeRig then joins them with a camera and a manager. A test creates rocks and figures
 * first and passes them to MakeRig, and the first frame it runs afterwards starts the scene.
 */
#pragma once

// Shared by the excavator tests: a 1920 x 1080 view, rocks with their own
// second excavator and overlays, trapped characters built from scene data
// (so that the kit wires their skeletons as in a scene).

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "game/foundation/box_utils.h"
#include "game/foundation/camera_utils.h"
#include "game/minigames/construction_food_jeep/excavator/character_excavator.h"
#include "game/minigames/construction_food_jeep/excavator/excavator.h"
#include "game/minigames/construction_food_jeep/excavator/minigame_excavator.h"
#include "game/minigames/construction_food_jeep/excavator/stone.h"
#include "game/minigames/kit/movement.h"

namespace excavator_test {

constexpr float kStep = 0.02f;

// Writes a minimal skeleton as JSON text, with one bone and animations that have a length but no
// movement, and loads it. The pair {"Run", 1} becomes "Run": {"duration": 1.000000}. Names are
// inserted without escaping, so they must not contain quotes or backslashes.
inline engine::SkeletonAnimation* Skeleton(engine::GameObject* go,
                                           const std::vector<std::pair<std::string, float>>& animations) {
  std::string list;
  for (const auto& [name, seconds] : animations) {
    if (!list.empty()) list += ", ";
    list += "\"" + name + "\": {\"duration\": " + std::to_string(seconds) + "}";
  }
  auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
  skeleton->SetSkeletonDataAsset(engine::SkeletonDataAsset::FromText(
      R"({"bones": [{"name": "root"}], "animations": {)" + list + "}}", "excavator_test.json"));
  skeleton->Initialize();
  return skeleton;
}

// Also used for the two overlays of a rock, which are Excavator components with other animations.
// Only the main excavator is made with a mover; for the others p_movement stays unset.
inline game::Excavator* MakeExcavator(const std::string& name, engine::Vector3 at,
                                      const std::vector<std::pair<std::string, float>>& animations,
                                      bool withMover = false) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform()->set_position(at);
  auto* excavator = go->AddComponent<game::Excavator>();
  excavator->p_skeAnim = Skeleton(go, animations);
  if (withMover) excavator->p_movement = go->AddComponent<game::Movement>();
  return excavator;
}

/// A trapped (or standing) figure; every animation lasts `seconds`.
inline game::CharacterExcavator* MakeCharacter(game::CHARACTER_ENUM who, engine::Vector3 at,
                                               float seconds = 0.5f) {
  engine::GameObject* go = engine::GameObject::Create("Figure");
  go->transform()->set_position(at);
  std::vector<std::pair<std::string, float>> names;
  // Every figure gets the animations of all the characters, so a figure that picks another
  // character's animation really plays it, and the name check shows the mix-up. The list must
  // contain each name that the tests or the figures ask for.
  for (const char* n : {"Olka_Hurt", "Olka_Stand", "Olka_Walk", "Olka_Happy", "Drek_QuayMongMong",
                        "Drek_QuayMongMong_Up", "Drek_Fun", "Drek_Xoay", "Drek_Run", "Dr_foodtruck_walk",
                        "Tan_Faint", "Tan_Happy", "Tan_Happy_Up", "Decor_Car_Move"}) {
    names.emplace_back(n, seconds);
  }
  auto* skeleton = Skeleton(go, names);
  auto* character = go->AddComponent<game::CharacterExcavator>();
  character->p_charName = who;
  character->p_skeAnim = skeleton;
  character->p_speed = 2000;
  return character;
}

// Plain pointers to objects of the running test scene. The rig owns none of them and deletes
// nothing.
struct Rig {
  game::CameraUtils* camera = nullptr;
  game::MinigameExcavator* manager = nullptr;
  game::Excavator* main = nullptr;
  std::vector<game::Stone*> stones;
};

/// A rock at `at`, 200 x 200, with its second excavator 150 units toward
/// the side it is dug from, overlays, spawn points and an exit point
/// 300 units beyond.
inline game::Stone* MakeStone(int id, game::DIRECTION side, engine::Vector3 at) {
  engine::GameObject* go = engine::GameObject::Create("Stone_" + std::to_string(id));
  go->transform()->set_position(at);
  // The box reaches 100 units from the centre each way: a rock at (0, -200) is hit for x from -100
  // to 100 and y from -300 to -100. Tap positions in the tests rely on these numbers.
  go->AddComponent<engine::BoxCollider2D>()->set_size({200, 200});
  auto* stone = go->AddComponent<game::Stone>();
  stone->p_stoneId = id;
  stone->p_direction = side;
  stone->p_box = go->AddComponent<game::BoxUtils>();
  // Every direction but LEFT counts as right here, Up included. For a rock at x = 200 dug from the
  // left, the second excavator stands at 50 and the exit point at -250.
  const float toward = side == game::DIRECTION::LEFT ? -1.0f : 1.0f;
  auto* sub = MakeExcavator("SubExcavator", at + engine::Vector3{150 * toward, 0, 0},
                            {{"Xe_MucDa_1", 0.4f}, {"Xe_Wait_2", 0.4f}, {"Xe_XaDa_3", 0.4f}});
  // Before digging, only the first overlay shows. The second excavator and the second overlay
  // start hidden, so a test can tell that the dig has switched them.
  sub->gameObject()->SetActive(false);
  stone->p_subExcavator = sub;
  stone->p_subStone = MakeExcavator("SubStone", at, {{"Da_Muc_LopTren", 0.4f}});
  stone->p_subStone2 = MakeExcavator("SubStone2", at, {{"XaDa_Final", 0.4f}});
  stone->p_subStone2->gameObject()->SetActive(false);
  // All three spawn points lie on the same spot, 40 units below the centre, so the place where a
  // figure appears does not depend on who is trapped. There is one for each of Olka, Drek and
  // Tansu.
  for (engine::Ref<engine::Transform>* spot :
       {&stone->p_spawnOlkaPosition, &stone->p_spawnDrekPosition, &stone->p_spawnTansuPosition}) {
    engine::GameObject* point = engine::GameObject::Create("Spawn");
    point->transform()->set_position(at + engine::Vector3{0, -40, 0});
    *spot = point->transform();
  }
  engine::GameObject* exit = engine::GameObject::Create("ExitPoint");
  exit->transform()->set_position(at + engine::Vector3{450 * toward, 0, 0});
  stone->p_exitPoint = exit->transform();
  return stone;
}

/// The manager over the given rocks and trapped characters, with the main
/// excavator driving in from the left to (-700, -300); the camera zooms at
/// 1000 size units a second.
inline Rig MakeRig(const std::vector<game::Stone*>& stones,
                   const std::vector<game::CharacterExcavator*>& trapped,
                   const std::vector<game::CharacterExcavator*>& standing = {}) {
  Rig rig;
  engine::Screen::SetResolution(1920, 1080);
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->set_tag("MainCamera");
  camera->transform()->set_position({0, 0, -10});
  // Half the view height. At 1920 x 1080 the camera at the origin therefore sees x from -960 to
  // 960 and y from -540 to 540, the edges that the zoom test measures against.
  camera->AddComponent<engine::Camera>()->set_orthographicSize(540);
  rig.camera = camera->AddComponent<game::CameraUtils>();
  rig.camera->p_zoomSpeed = 1000;
  // Starts outside the left view edge at -960 and has 500 units to drive to the stop point. Both
  // are at y = -300, so the drive is level.
  rig.main = MakeExcavator("MainExcavator", {-1200, -300, 0}, {{"Idle", 1}, {"Run", 1}, {"Fun", 1}}, true);
  engine::GameObject* stop = engine::GameObject::Create("StopPoint");
  stop->transform()->set_position({-700, -300, 0});
  engine::GameObject* go = engine::GameObject::Create("MinigameExcavator");
  // The object stays inactive while its references are filled in and is switched on last, so
  // whatever runs on activation finds the excavator, camera, rocks and figures in place. A new
  // field belongs before the SetActive(true) below.
  go->SetActive(false);
  auto* manager = go->AddComponent<game::MinigameExcavator>();
  manager->p_mainExcavator = rig.main;
  manager->p_camUtils = rig.camera;
  manager->stopPoint = stop->transform();
  for (game::Stone* s : stones) manager->p_stones.emplace_back(s);
  for (game::CharacterExcavator* c : trapped) manager->p_mainCharacters.emplace_back(c);
  for (game::CharacterExcavator* c : standing) manager->p_subCharacters.emplace_back(c);
  go->SetActive(true);
  rig.manager = manager;
  rig.stones = stones;
  return rig;
}

}  // namespace excavator_test
