#pragma once

// GameData: one vehicle's play progress, a flag (true = played) per key.
// Keys are character names (TANSU) and progress keys of character, vehicle
// and mode (TANSU_FIRE_TRUCK_PUZZLE).

#include <map>
#include <string>
#include <string_view>

#include "game/foundation/enum_collection.h"

namespace game {

class GameData {
 public:
  using Map = std::map<std::string, bool, std::less<>>;

  /// The flag under the character's name; false when absent.
  bool IsPlayedCharacter(CHARACTER_ENUM character) const;
  /// The flag under a progress key; false when absent.
  bool IsPlayedMode(std::string_view key) const;
  bool IsContainsCharacter(std::string_view key) const;
  /// Sets the flag, adding the key when absent.
  void SaveProcess(std::string_view key, bool played);
  const Map& GetValue() const { return Data; }

 private:
  bool Flag(std::string_view key) const;

  Map Data;
};

}  // namespace game
