/*
 * Builds a decoration scene as JSON and gives the tests the means to run and inspect it.
 * SceneOptions feeds DecorScene, whose result Open writes into the test content next to the copied
 * bundles before it loads the scene. Objects use their name as id, which is how the manager's
 * fields, the texture set and the photo button refer to them. After loading, tests look objects up
 * with Find and Shown, and use Settle to let running part effects end.
 */
#pragma once

// A small decoration scene for the tests: the manager with both
// alternatives of every part category, six buttons, a photo button and one
// texture set (the shipped OLKA_CRANE bundles and the configuration are
// copied into the test content).

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "game/decoration/decor_manager.h"
#include "game/foundation/game_manager.h"
#include "tests/support/engine_fixture.h"

namespace decor_test {

using nlohmann::json;

// The character and car here name the pair the texture set belongs to, not the pair being played,
// which is passed to Open. Making them differ gives a scene without a matching set.
struct SceneOptions {
  std::string character = "OLKA";
  std::string car = "CRANE";
  // Passed on as p_Making1. When true, parts fly between button and car; when false, the replaced
  // part disappears at once.
  bool making1 = false;
  bool withTextureSet = true;
  bool withSaveCar = true;
  // The index is the part's slot, so a test that wants a slot to fail replaces the name in place
  // and keeps the length of eight.
  std::vector<std::string> partNames = {"Wheel_1", "Wheel_2", "Upper_1", "Upper_2",
                                        "Under_1", "Under_2", "Body_1",  "Body_2"};
  /// World position of every button; the parts rest at (0, 0).
  std::vector<std::vector<float>> buttons = {{-600, 300},  {-600, 150},  {-600, 0},
                                             {-600, -150}, {-600, -300}, {-600, -450}};
};

// Leaves the component key out when none is given, so the reference then names just the object.
inline json Ref(const std::string& id, const std::string& component = "") {
  json r = {{"ref", id}};
  if (!component.empty()) r["component"] = component;
  return r;
}

// The name doubles as id, so names must be unique within the scene for Ref to find the right
// object.
inline json Part(const std::string& name, bool active) {
  return {{"name", name},
          {"id", name},
          {"active", active},
          {"components",
           json::array(
               {{{"type", "SpriteRenderer"}, {"fields", {{"sortingLayerName", "UI"}, {"sortingOrder", 4}}}},
                {{"type", "ImageAssetCar"}, {"fields", {{"m_TypeObject", "SPRITE"}}}}})}};
}

/// Set 1 shown, set 2 hidden; the wheel groups hold the wheels.
inline json DecorScene(const SceneOptions& o) {
  json objects = json::array();
  objects.push_back(
      {{"name", "Main Camera"},
       {"tag", "MainCamera"},
       {"transform", {{"position", {0, 0, -10}}}},
       {"components", json::array({{{"type", "Camera"}, {"fields", {{"orthographicSize", 540}}}}})}});
  json wheel = Part("Wheel", true);
  // The single wheels start inactive, so those a test finds shown were switched on by the set-up,
  // for example two per set for the crate-sized default would be wrong to assume: the number
  // depends on the vehicle.
  wheel["children"] = json::array({Part("Wheel_1", false), Part("Wheel_2", false), Part("Wheel_3", false)});
  json wheel2 = Part("Wheel2", false);
  wheel2["children"] =
      json::array({Part("Wheel2_1", false), Part("Wheel2_2", false), Part("Wheel2_3", false)});
  json uu1 = Part("UpperAndUnder1", true);
  uu1["children"] = json::array({Part("UpperPartCar", true), Part("UnderPartCar", true)});
  // The group is hidden while its children are active, so showing the group is enough to make both
  // parts visible.
  json uu2 = Part("UpperAndUnder2", false);
  uu2["children"] = json::array({Part("UpperPartCar2", true), Part("UnderPartCar2", true)});
  // The groups have no transform of their own and therefore stand at (0, -98) in world space, the
  // point a test uses for a button when it wants a flight of no length.
  json car = {{"name", "CarDecor"},
              {"id", "CarDecor"},
              {"transform", {{"position", {0, -98, 0}}}},
              {"children", json::array({wheel, wheel2, uu1, uu2, Part("VehicleBody", true),
                                        Part("VehicleBody2", false)})}};
  objects.push_back(car);
  objects.push_back(Part("Background", true));
  objects.push_back(Part("SampleCar", true));
  json buttons = json::array();
  // Object names count from 1 while the list counts from 0, so the first entry becomes BtnDecor_1.
  // An empty list gives a scene without buttons and an empty p_BtnDecor.
  for (std::size_t k = 0; k < o.buttons.size(); ++k) {
    const std::string name = "BtnDecor_" + std::to_string(k + 1);
    json button = Part(name, true);
    button["transform"] = {{"position", {o.buttons[k][0], o.buttons[k][1], 0}}};
    // The flag tells the two apart: true for BtnDecor_1, false for BtnDecor_2.
    if (k < 2) {  // the wheel buttons answer touches themselves
      button["components"].push_back({{"type", "BoxCollider2D"}, {"fields", {{"size", {100, 100}}}}});
      button["components"].push_back(
          {{"type", "OnClickDecor"},
           {"fields", {{"p_IsClick1", k == 0}, {"p_ManagerDecor", Ref("DecorManager")}}}});
    }
    objects.push_back(button);
    buttons.push_back(Ref(name));
  }
  // The position lists are indexed by part kind. Entry 1 is the upper part, which the tests expect
  // at y 60.
  json set = {{"p_NamePimble", o.character},
              {"p_NameCar", o.car},
              {"p_CarPartName", o.partNames},
              {"p_ListPositionPartCar1", {{0, 0, 0}, {0, 60, 0}, {0, -60, 0}, {0, 0, 0}}},
              {"p_ListPositionPartCar2", {{0, 0, 0}, {0, 60, 0}, {0, -60, 0}, {0, 0, 0}}},
              {"p_ListPositionWheelPartCar", {{-100, -150, 0}, {100, -150, 0}, {0, -150, 0}}},
              {"p_CarSample", Ref("SampleCar")}};
  // The keys must match the manager's field names exactly, while the values refer to the ids given
  // above. Without the texture set, the list is present but empty.
  json fields = {{"p_Wheel", Ref("Wheel")},
                 {"p_Wheel_1", Ref("Wheel_1")},
                 {"p_Wheel_2", Ref("Wheel_2")},
                 {"p_Wheel_3", Ref("Wheel_3")},
                 {"p_UpperAndUnder1", Ref("UpperAndUnder1")},
                 {"p_UpperPartCar", Ref("UpperPartCar")},
                 {"p_UnderPartCar", Ref("UnderPartCar")},
                 {"p_VehicleBody", Ref("VehicleBody")},
                 {"p_Wheel2", Ref("Wheel2")},
                 {"p_Wheel2_1", Ref("Wheel2_1")},
                 {"p_Wheel2_2", Ref("Wheel2_2")},
                 {"p_Wheel2_3", Ref("Wheel2_3")},
                 {"p_UpperAndUnder2", Ref("UpperAndUnder2")},
                 {"p_UpperPartCar2", Ref("UpperPartCar2")},
                 {"p_UnderPartCar2", Ref("UnderPartCar2")},
                 {"p_VehicleBody2", Ref("VehicleBody2")},
                 {"p_BtnSaveCar", Ref("BtnSaveCar")},
                 {"p_BackgroundPicture", Ref("Background")},
                 {"p_BtnDecor", buttons},
                 {"p_Making1", o.making1},
                 {"p_ListTextureDecor", o.withTextureSet ? json::array({set}) : json::array()}};
  // The manager must stay the first component, because a test reaches its fields through
  // components[0].
  objects.push_back({{"name", "DecorManager"},
                     {"id", "DecorManager"},
                     {"components", json::array({{{"type", "DecorManager"}, {"fields", fields}}})}});
  json parts = json::array();
  for (const char* name :
       {"Wheel_1", "Wheel_2", "Wheel_3", "Wheel2_1", "Wheel2_2", "Wheel2_3", "UpperPartCar", "UnderPartCar",
        "UpperPartCar2", "UnderPartCar2", "VehicleBody", "VehicleBody2"}) {
    parts.push_back(Ref(name));
  }
  // The Image is added in either case since the set-up colours the photo button. SaveCarDecor
  // follows only on request, which lets a test see what the manager does alone.
  json photo = json::array({{{"type", "Image"}}});
  if (o.withSaveCar) {
    photo.push_back(
        {{"type", "SaveCarDecor"},
         {"fields", {{"p_ListPartCar", parts}, {"p_Cardecor", Ref("CarDecor")}, {"p_Light", Ref("Light")}}}});
  }
  objects.push_back({{"name", "Light"}, {"id", "Light"}, {"active", false}});
  objects.push_back({{"name", "BtnSaveCar"}, {"id", "BtnSaveCar"}, {"components", photo}});
  return {{"objects", objects}};
}

// Creates missing parent folders first, because an output stream does not. Binary mode keeps line
// ends as given, and the temporary stream is closed at the end of the statement, so the text is
// written out before the function returns.
inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

/// The shipped configuration and the OLKA_CRANE bundles in the test content.
inline void CopyBundles(const std::filesystem::path& content) {
  // Overwriting makes repeated calls on the same content folder work. A missing source file throws
  // a filesystem error, so the test stops here and not later with an empty scene.
  const std::filesystem::path shipped(PIMBLE_CONTENT_DIR);
  std::filesystem::create_directories(content / "resources/Config");
  for (const char* file : {"resources/Config/General_Game_Config.json",
                           "resources/Config/PimbleApp_Runtime_Asset_Config.json"}) {
    std::filesystem::copy_file(shipped / file, content / file,
                               std::filesystem::copy_options::overwrite_existing);
  }
  std::filesystem::create_directories(content / "bundles/pimblecar");
  std::filesystem::copy(
      shipped / "bundles/pimblecar/olka_crane", content / "bundles/pimblecar/olka_crane",
      std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
}

/// The text of the shipped decoration scene.
inline std::string ReadShippedScene() {
  // Reads the whole stream up to the default end iterator. If the file cannot be opened, the
  // result is an empty text and no error is raised.
  std::ifstream in(std::filesystem::path(PIMBLE_CONTENT_DIR) / "scenes/PimbleCar_DecorCar.json");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

/// Writes the scene as "A", sets the play's vehicle and character and runs
/// the scene until its images have loaded.
inline void Open(testing_support::TestEngine& t, const SceneOptions& o, game::CAR_TYPE car,
                 game::CHARACTER_ENUM character) {
  // Files and play data must be in place before LoadScene, because the set-up reads both. The ten
  // frames afterwards give the part images time to arrive, so callers can check the result
  // directly.
  CopyBundles(t.content());
  t.WriteScene("A", DecorScene(o).dump());
  game::GameManager::Instance()->CarType = car;
  game::GameManager::Instance()->CharacterName = character;
  t.engine().scenes().LoadScene("A");
  t.Frames(10);
}

// Finds inactive objects as well and skips those about to be destroyed. Returns null for an
// unknown name, so callers that use the result directly must name an object of the scene.
inline engine::GameObject* Find(testing_support::TestEngine& t, const std::string& name) {
  for (engine::GameObject* go : t.engine().world().AllObjects()) {
    if (go->name() == name && !go->pendingDestroy()) return go;
  }
  return nullptr;
}

// Reads the object's own flag and ignores its parents, so a wheel in a hidden group can count as
// shown. An object that does not exist counts as not shown.
inline bool Shown(testing_support::TestEngine& t, const std::string& name) {
  engine::GameObject* go = Find(t, name);
  return go != nullptr && go->activeSelf();
}

/// Steps until no part effect runs (at most `frames` frames).
inline void Settle(testing_support::TestEngine& t, int frames = 300) {
  // Covers fly-in, pop and fly-back, and returns at once without a manager. Reaching the limit is
  // not reported, so callers check the outcome themselves. The manager is fetched once, so the
  // scene must not be replaced while this runs.
  game::DecorManager* d = game::DecorManager::ST_Instance();
  for (int i = 0; i < frames && d != nullptr &&
                  (d->IsMovePartCarEnlargement() || d->IsEnlargementPartCar() || d->IsMovePartCarAbatement());
       ++i) {
    t.Frame();
  }
}

}  // namespace decor_test
