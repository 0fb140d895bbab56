/*
 * Places one new picture in the stored list with a single forward walk that changes records in
 * place; a flag, set once a record has taken the picture, decides whether later records may still
 * take it and whether it is appended.
 */
#include "game/decoration/snap_shot_merge.h"

#include <cstddef>

namespace game {
namespace {

bool SamePicture(const CarDecor& a, const CarDecor& b) {
  return a.NameCar == b.NameCar && a.NameCharactor == b.NameCharactor;
}

}  // namespace

void ParseCarDecor(CarDecor& target, const CarDecor& source) {
  target.NameCar = source.NameCar;
  target.NameCharactor = source.NameCharactor;
  target.ID = 1;
  target.p_ListCarPartDecor = source.p_ListCarPartDecor;
}

void MergeCarDecor(ListDecorSnapShot& stored, const CarDecor& picture) {
  std::vector<CarDecor>& list = stored.p_ListCarDecor;
  bool placed = false;
  for (std::size_t i = 0; i < list.size(); ++i) {
    CarDecor& record = list[i];
    if (record.NameCar != picture.NameCar) continue;
    if (record.NameCharactor == picture.NameCharactor) {
      if (!placed) ParseCarDecor(record, picture);
      placed = true;
    } else if (record.ID == 1) {
      record.ID = 2;
    } else if (record.ID == 2 && !placed) {
      bool found = false;
      // The search can start here because an earlier match would already have set placed. With
      // Olka at ID 1 and Mirel at ID 2, a Tansu picture finds no match and overwrites Mirel.
      for (std::size_t j = i; j < list.size(); ++j) {
        if (SamePicture(list[j], picture)) {
          ParseCarDecor(list[j], picture);
          found = true;
        }
      }
      // The older picture of another character gives way.
      if (!found) ParseCarDecor(record, picture);
      placed = true;
    }
  }
  if (!placed) list.push_back(picture);
}

}  // namespace game
