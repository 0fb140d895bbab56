/*
 * Cross-checks the content folder's data without running an engine: scenes are read as plain JSON
 * and walked recursively for components and object names. The helpers collect what closing
 * storyboards, decoration sets and choice scenes offer, and the test compares each character
 * playable in the menu against those sets, the reaction table and the bundle folders. Matching is
 * by exact text, so one spelling must be used throughout the scenes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/reflect/enum_info.h"
#include "game/foundation/enum_collection.h"
#include "game/foundation/global_define.h"
#include "game/journey/choose_reaction.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Pair = std::pair<std::string, std::string>;  // vehicle, character

const fs::path kContent(PIMBLE_CONTENT_DIR);

// Parse exceptions are turned off, so text that is not JSON comes back as a discarded value.
json Scene(const std::string& name) {
  std::ifstream in(kContent / "scenes" / (name + ".json"));
  return json::parse(in, nullptr, false);
}

// Calls `visit` on every object of the scene, children included.
void EachObject(const json& objects, const std::function<void(const json&)>& visit) {
  if (!objects.is_array()) return;
  for (const json& object : objects) {
    visit(object);
    // An object without children yields an empty array, which ends the recursion.
    EachObject(object.value("children", json::array()), visit);
  }
}

// Visits nested objects too and hands over only the component's fields, or an empty object when it
// has none.
void EachComponent(const json& scene, const std::string& type,
                   const std::function<void(const json&)>& visit) {
  EachObject(scene.value("objects", json::array()), [&](const json& object) {
    for (const json& component : object.value("components", json::array())) {
      if (component.value("type", "") == type) visit(component.value("fields", json::object()));
    }
  });
}

// Every (vehicle, character) a closing storyboard in any scene plays.
std::set<Pair> ClosingStoryboards() {
  std::set<Pair> pairs;
  for (const auto& entry : fs::directory_iterator(kContent / "scenes")) {
    EachComponent(Scene(entry.path().stem().string()), "STB_Data", [&](const json& f) {
      if (f.value("p_stbType", "") == "END")
        pairs.emplace(f.value("p_carType", ""), f.value("p_character", ""));
    });
  }
  return pairs;
}

// Pairs are stored vehicle first, as in ClosingStoryboards, so both sets answer the same lookup.
std::set<Pair> DecorationSets() {
  std::set<Pair> pairs;
  EachComponent(Scene(std::string(game::GlobalDefine::PIMBLECAR_SCENE_DECOR)), "DecorManager",
                [&](const json& f) {
                  for (const json& set : f.value("p_ListTextureDecor", json::array()))
                    pairs.emplace(set.value("p_NameCar", ""), set.value("p_NamePimble", ""));
                });
  return pairs;
}

// The enum's numeric value is the index into kChooseScenes, so that array must keep the enum's
// order. An object named "Char_OLKA" adds "OLKA".
std::set<std::string> AskingCharacters(game::CAR_TYPE car) {
  std::set<std::string> askers;
  const json scene = Scene(std::string(game::GlobalDefine::kChooseScenes[static_cast<std::size_t>(car)]));
  EachObject(scene.value("objects", json::array()), [&](const json& object) {
    const std::string name = object.value("name", "");
    if (name.starts_with("Char_")) askers.insert(name.substr(5));
  });
  return askers;
}

std::string Lower(std::string text) {
  // The cast to unsigned char matters because tolower is undefined for negative values other than
  // EOF.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A play's character is picked from the menu's list for the vehicle; every
// later step of the road must know that character with that vehicle.
TEST(journey, EveryPlayableCharacterOfEveryVehicleHasItsWholeRoadInTheShippedContent) {
  const std::set<Pair> storyboards = ClosingStoryboards();
  const std::set<Pair> decorations = DecorationSets();
  int vehicles = 0;
  EachComponent(Scene(std::string(game::GlobalDefine::PIMBLECAR_SCENE_MENU)), "MenuCar", [&](const json& f) {
    const std::string carName = f.value("p_carType", "");
    const auto car = engine::EnumParse<game::CAR_TYPE>(carName);
    // A failed assertion leaves only this lambda call, so the walk goes on with the next MenuCar
    // and this one is not counted.
    ASSERT_TRUE(car.has_value()) << carName;
    ++vehicles;
    const std::set<std::string> askers = AskingCharacters(*car);
    const json playable = f.value("p_characterPlayable", json::array());
    EXPECT_FALSE(playable.empty()) << carName;
    for (const json& entry : playable) {
      const std::string name = entry.get<std::string>();
      const auto character = engine::EnumParse<game::CHARACTER_ENUM>(name);
      ASSERT_TRUE(character.has_value()) << name;
      SCOPED_TRACE(carName + " with " + name);
      EXPECT_NE(game::ChooseReaction::Answer(*character, *car), nullptr) << "no reaction row";
      EXPECT_TRUE(askers.contains(name)) << "not asking in the choice scene";
      EXPECT_TRUE(storyboards.contains({carName, name})) << "no closing storyboard";
      EXPECT_TRUE(decorations.contains({carName, name})) << "no decoration texture set";
      // The folder puts the character first, the reverse of Pair: OLKA with TANK gives
      // "olka_tank".
      EXPECT_TRUE(fs::is_directory(kContent / "bundles/pimblecar" / Lower(name + "_" + carName)))
          << "no decoration bundle";
    }
  });
  // The checks above run only for components that were found, so this count keeps a menu without
  // them from passing.
  EXPECT_EQ(vehicles, 12);
}

}  // namespace
