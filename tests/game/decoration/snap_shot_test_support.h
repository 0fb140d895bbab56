#pragma once

// Small builders shared by the snapshot tests: a picture is told apart from
// others by the sorting order of its one part.

#include <cstdint>
#include <string>
#include <vector>

#include "game/decoration/car_decor.h"
#include "game/decoration/list_decor_snap_shot.h"

namespace snap_shot_test {

/// A picture of `car` by `character` whose single part has order `marker`.
inline game::CarDecor Picture(const std::string& car, const std::string& character, std::int32_t marker,
                              std::int32_t id = 1) {
  game::CarDecor picture;
  picture.NameCar = car;
  picture.NameCharactor = character;
  picture.ID = id;
  game::CarPartDecor part;
  part.SortingLayer = marker;
  part.PathMainBinary = character + "_" + car + "/part";
  picture.p_ListCarPartDecor.push_back(part);
  return picture;
}

/// "JEEP OLKA 1 #3" per record: vehicle, character, ID and marker.
inline std::vector<std::string> Summary(const game::ListDecorSnapShot& list) {
  std::vector<std::string> out;
  for (const game::CarDecor& record : list.p_ListCarDecor) {
    std::string line = record.NameCar + " " + record.NameCharactor + " " + std::to_string(record.ID);
    for (const game::CarPartDecor& part : record.p_ListCarPartDecor)
      line += " #" + std::to_string(part.SortingLayer);
    out.push_back(line);
  }
  return out;
}

}  // namespace snap_shot_test
