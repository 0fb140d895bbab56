#pragma once

// ListDecorSnapShot: the in-memory content of the snapshot file, every
// saved picture in file order.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/decoration/car_decor.h"

namespace game {

class ListDecorSnapShot {
 public:
  /// The whole list as one compact JSON array.
  std::string SaveJsonText() const;
  /// Replaces the file with SaveJsonText(); false (logged) when the write
  /// failed, and then the old file is whole.
  bool SaveJson(const std::filesystem::path& file) const;
  /// Appends every object element of a parsed array, in order; anything
  /// else adds nothing.
  void ReadJson(const nlohmann::json& array);

  std::vector<CarDecor> p_ListCarDecor;
};

}  // namespace game
