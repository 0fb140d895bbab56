#pragma once

// CarPartDecor: one part object of a saved picture: where it stood, its
// scale, its drawing order and the bundle path of the image it showed.

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/decoration/position_decor.h"

namespace game {

class CarPartDecor {
 public:
  /// Drawing orders read back from the file are kept within this range.
  static constexpr std::int32_t kMinSortingOrder = -32768;
  static constexpr std::int32_t kMaxSortingOrder = 32767;

  /// Appends the part's compact JSON object to `out`.
  void SaveJson(std::string& out) const;
  /// Fills the part from a parsed JSON object; absent or unreadable members
  /// keep their defaults.
  void ReadJson(const nlohmann::json& object);

  PositionDecor Position;         ///< world position
  PositionDecor Scale;            ///< local scale
  std::string SortingLayerName;   ///< sorting layer of the part's renderer
  std::int32_t SortingLayer = 0;  ///< sorting order of that renderer (not the layer)
  std::string PathMainBinary;     ///< "CHARACTER_VEHICLE/image" bundle path, or ""
};

}  // namespace game
