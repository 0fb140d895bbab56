/*
 * Keeps boolean flags in one map, where a missing key reads the same as a stored false; only the
 * containment query tells the two apart.
 */
#include "game/foundation/game_data.h"

#include "engine/reflect/enum_info.h"

namespace game {

bool GameData::Flag(std::string_view key) const {
  auto it = Data.find(key);
  return it != Data.end() && it->second;
}

bool GameData::IsPlayedCharacter(CHARACTER_ENUM character) const { return Flag(engine::EnumName(character)); }
bool GameData::IsPlayedMode(std::string_view key) const { return Flag(key); }
bool GameData::IsContainsCharacter(std::string_view key) const { return Data.find(key) != Data.end(); }

// Looks the key up first, so a std::string is built only for a new entry.
void GameData::SaveProcess(std::string_view key, bool played) {
  auto it = Data.find(key);
  if (it == Data.end()) {
    Data.emplace(std::string(key), played);
  } else {
    it->second = played;
  }
}

}  // namespace game
