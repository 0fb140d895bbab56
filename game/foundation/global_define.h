/*
 * Turns a CAR_TYPE into the name of its minigame scene or its choose scene, entirely at compile
 * time if the argument is constant. MinigameScene and ChooseScene each hand their own table to
 * detail::SceneOf, which does the range check and the lookup. The two tables are tied to the
 * enumeration only by position, so a vehicle that is added or moved must take the same index in
 * both. The remaining scene names and the frame rates stand alone and take no part in the lookup.
 */
#pragma once

// Scene names and frame rates shared by every scene.

#include <array>
#include <cstddef>
#include <string_view>

#include "game/foundation/enum_collection.h"

namespace game::GlobalDefine {

// These views point at string literals, so they stay valid for the whole run and can be copied
// freely without owning anything.
inline constexpr std::string_view PIMBLECAR_SCENE_INTRO = "PimbleCar_Intro";
inline constexpr std::string_view PIMBLECAR_SCENE_MENU = "PimbleCar_Menu";
inline constexpr std::string_view PIMBLECAR_SCENE_PUZZLE = "PimbleCar_PuzzleCar";
inline constexpr std::string_view PIMBLECAR_SCENE_DECOR = "PimbleCar_DecorCar";
inline constexpr std::string_view PIMBLECAR_SCENE_SNAPSHOT = "PimbleCar_SnapShotAllbum";
inline constexpr std::string_view PIMBLECAR_STB_FINAL = "PimbleCar_STB_Final";

// The order here carries no meaning; the position in kMinigameScenes decides which vehicle gets
// which name. The texts follow no single pattern ("School_Bus" but "FoodTruck"), so they cannot be
// built from a vehicle's name.
inline constexpr std::string_view PIMBLECAR_MINIGAME_POLICE = "PimbleCar_MG_Police";
inline constexpr std::string_view PIMBLECAR_MINIGAME_FOODTRUCK = "PimbleCar_MG_FoodTruck";
inline constexpr std::string_view PIMBLECAR_MINIGAME_SCHOOLBUS = "PimbleCar_MG_School_Bus";
inline constexpr std::string_view PIMBLECAR_MINIGAME_FIRETRUCK = "PimbleCar_MG_FireTruck";
inline constexpr std::string_view PIMBLECAR_MINIGAME_JEEP = "PimbleCar_MG_Jeep";
inline constexpr std::string_view PIMBLECAR_MINIGAME_STEAMROLLER = "PimbleCar_MG_Steamroller";
inline constexpr std::string_view PIMBLECAR_MINIGAME_GARBAGETRUCK = "PimbleCar_MG_GarbageTruck";
inline constexpr std::string_view PIMBLECAR_MINIGAME_AMBULANCE = "PimbleCar_MG_Ambulance";
inline constexpr std::string_view PIMBLECAR_MINIGAME_EXCAVATOR = "PimbleCar_MG_Excavator";
inline constexpr std::string_view PIMBLECAR_MINIGAME_AGITATOR = "PimbleCar_MG_Agitator";
inline constexpr std::string_view PIMBLECAR_MINIGAME_TANK = "PimbleCar_MG_Tank";
inline constexpr std::string_view PIMBLECAR_MINIGAME_CRANE = "PimbleCar_MG_Crane";

// The wording can differ from the minigame group: CHOOSE_TrashCar and
// PIMBLECAR_MINIGAME_GARBAGETRUCK both sit at index 6 of their tables and so belong to the same
// vehicle.
inline constexpr std::string_view CHOOSE_Police = "Choose_Police";
inline constexpr std::string_view CHOOSE_FoodTruck = "Choose_FoodTruck";
inline constexpr std::string_view CHOOSE_Schoolbus = "Choose_Schoolbus";
inline constexpr std::string_view CHOOSE_FireTruck = "Choose_FireTruck";
inline constexpr std::string_view CHOOSE_Jeep = "Choose_Jeep";
inline constexpr std::string_view CHOOSE_Steamroller = "Choose_Steamroller";
inline constexpr std::string_view CHOOSE_TrashCar = "Choose_TrashCar";
inline constexpr std::string_view CHOOSE_Ambulance = "Choose_Ambulance";
inline constexpr std::string_view CHOOSE_Excavator = "Choose_Excavator";
inline constexpr std::string_view CHOOSE_Agitator = "Choose_Agitator";
inline constexpr std::string_view CHOOSE_Tank = "Choose_Tank";
inline constexpr std::string_view CHOOSE_Crane = "Choose_Crane";

inline constexpr int HIGH_FPS_MODE = 60;
inline constexpr int LOW_FPS_MODE = 30;

// Indexed by CAR_TYPE value.
inline constexpr std::array<std::string_view, 12> kMinigameScenes{
    PIMBLECAR_MINIGAME_POLICE,       PIMBLECAR_MINIGAME_FOODTRUCK, PIMBLECAR_MINIGAME_SCHOOLBUS,
    PIMBLECAR_MINIGAME_FIRETRUCK,    PIMBLECAR_MINIGAME_JEEP,      PIMBLECAR_MINIGAME_STEAMROLLER,
    PIMBLECAR_MINIGAME_GARBAGETRUCK, PIMBLECAR_MINIGAME_AMBULANCE, PIMBLECAR_MINIGAME_EXCAVATOR,
    PIMBLECAR_MINIGAME_AGITATOR,     PIMBLECAR_MINIGAME_TANK,      PIMBLECAR_MINIGAME_CRANE};

// Indexed by CAR_TYPE value.
inline constexpr std::array<std::string_view, 12> kChooseScenes{
    CHOOSE_Police,   CHOOSE_FoodTruck, CHOOSE_Schoolbus, CHOOSE_FireTruck, CHOOSE_Jeep, CHOOSE_Steamroller,
    CHOOSE_TrashCar, CHOOSE_Ambulance, CHOOSE_Excavator, CHOOSE_Agitator,  CHOOSE_Tank, CHOOSE_Crane};

namespace detail {
constexpr std::string_view SceneOf(const std::array<std::string_view, 12>& scenes, CAR_TYPE car) {
  const auto index = static_cast<std::size_t>(car);
  // The unsigned index lets one comparison guard both ends: -1 would wrap to the largest size_t
  // and 12 fails 12 < 12, while 11 yields the crane entry. The fallback view has a null data
  // pointer, so test empty() before passing data() on as a C string.
  return index < scenes.size() ? scenes[index] : std::string_view{};
}
}  // namespace detail

/// The minigame scene of `car`; empty for a value that names no vehicle.
constexpr std::string_view MinigameScene(CAR_TYPE car) { return detail::SceneOf(kMinigameScenes, car); }

/// The choose-the-vehicle scene of `car`; empty for a value that names no vehicle.
constexpr std::string_view ChooseScene(CAR_TYPE car) { return detail::SceneOf(kChooseScenes, car); }

}  // namespace game::GlobalDefine
