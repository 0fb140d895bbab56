/*
 * Turns the list of pictures into one JSON array and back, with each CarDecor handling its own
 * element; reading does not clear the list first, so a second read adds to it.
 */
#include "game/decoration/list_decor_snap_shot.h"

#include <nlohmann/json.hpp>

#include "engine/storage/file_io.h"

namespace game {

std::string ListDecorSnapShot::SaveJsonText() const {
  std::string out = "[";
  for (std::size_t i = 0; i < p_ListCarDecor.size(); ++i) {
    // The comma precedes every element but the first, so an empty list gives [].
    if (i > 0) out += ',';
    p_ListCarDecor[i].SaveJson(out);
  }
  out += ']';
  return out;
}

bool ListDecorSnapShot::SaveJson(const std::filesystem::path& file) const {
  return engine::WriteFileAtomically(file, SaveJsonText());
}

void ListDecorSnapShot::ReadJson(const nlohmann::json& array) {
  if (!array.is_array()) return;
  for (const nlohmann::json& element : array) {
    if (element.is_object()) p_ListCarDecor.emplace_back().ReadJson(element);
  }
}

}  // namespace game
