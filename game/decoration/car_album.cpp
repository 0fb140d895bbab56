/*
 * Exposes both fields to reflection under their member names, each with a short description.
 */
#include "game/decoration/car_album.h"

namespace game {

void CarAlbum::Reflect(engine::StructBuilder<CarAlbum>& b) {
  b.Field("p_NameCar", &CarAlbum::p_NameCar, "the vehicle")
      .Field("p_ListPimble", &CarAlbum::p_ListPimble, "one entry per character");
}

}  // namespace game
