/*
 * Writes one picture as JSON by hand in a fixed member order and reads it back by key from a
 * parsed object. Each part writes and reads its own object inside the ListPartCar array.
 */
#include "game/decoration/car_decor.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/decoration/snap_shot_json_reader.h"
#include "game/decoration/snap_shot_json_writer.h"

namespace game {

void CarDecor::SaveJson(std::string& out) const {
  out += '{';
  WriteJsonKey(out, "NameCar");
  WriteJsonString(out, NameCar);
  out += ',';
  WriteJsonKey(out, "NameCharactor");
  WriteJsonString(out, NameCharactor);
  out += ',';
  WriteJsonKey(out, "ID");
  WriteJsonInt(out, ID);
  out += ',';
  WriteJsonKey(out, "ListPartCar");
  out += '[';
  for (std::size_t i = 0; i < p_ListCarPartDecor.size(); ++i) {
    if (i > 0) out += ',';
    p_ListCarPartDecor[i].SaveJson(out);
  }
  out += "]}";
}

void CarDecor::ReadJson(const nlohmann::json& object) {
  NameCar = ReadJsonText(object, "NameCar");
  NameCharactor = ReadJsonText(object, "NameCharactor");
  ID = ReadJsonInt(object, "ID");
  const auto parts = object.find("ListPartCar");
  // Without a usable array the part list stays as it was; it is not cleared.
  if (parts == object.end() || !parts->is_array()) return;
  for (const nlohmann::json& element : *parts) {
    // Elements that are not objects are skipped and do not count towards the limit.
    if (!element.is_object()) continue;
    // Tested before appending, so exactly 64 parts fit and a 65th object ends the reading with a
    // warning.
    if (p_ListCarPartDecor.size() == kMaxParts) {
      engine::LogWarning("Snapshot: a picture holds more than {} parts; the rest are dropped", kMaxParts);
      return;
    }
    // Parts are appended, so reading into a picture that already has parts adds to them.
    p_ListCarPartDecor.emplace_back().ReadJson(element);
  }
}

}  // namespace game
