#pragma once

// CarDecor: one saved picture of a vehicle, the parts it showed in the
// order they were recorded. ID 1 is the vehicle's latest picture, ID 2 the
// previous one (of another character).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/decoration/car_part_decor.h"

namespace game {

class CarDecor {
 public:
  /// A picture never holds more parts than this when read back; the scene
  /// has far fewer part objects, so more means a damaged file.
  static constexpr std::size_t kMaxParts = 64;

  /// Appends the picture's compact JSON object to `out`.
  void SaveJson(std::string& out) const;
  /// Fills the picture from a parsed JSON object; absent or unreadable
  /// members keep their defaults.
  void ReadJson(const nlohmann::json& object);

  std::string NameCar;        ///< CAR_TYPE member name
  std::string NameCharactor;  ///< CHARACTER_ENUM member name of the decorating character
  std::int32_t ID = 0;        ///< 1 latest, 2 previous picture
  std::vector<CarPartDecor> p_ListCarPartDecor;
};

}  // namespace game
