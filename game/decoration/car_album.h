#pragma once

// CarAlbum: the character images and captions of one vehicle's pictures,
// one PimbleAlbum per character.

#include <vector>

#include "engine/reflect/field_traits.h"
#include "game/decoration/pimble_album.h"
#include "game/foundation/enum_collection.h"

namespace game {

struct CarAlbum {
  CAR_TYPE p_NameCar = CAR_TYPE::POLICE_CAR;  ///< the vehicle
  std::vector<PimbleAlbum> p_ListPimble;      ///< one entry per character

  static void Reflect(engine::StructBuilder<CarAlbum>& b);
};

}  // namespace game
