/*
 * Registers the fields of PimbleAlbum with the reflection builder, pairing each name with its
 * member and a short description.
 */
#include "game/decoration/pimble_album.h"

#include "engine/storage/text_asset.h"

namespace game {

// A field added to the struct is not reflected until it gets its own entry here, and the name
// string has to be kept in step by hand.
void PimbleAlbum::Reflect(engine::StructBuilder<PimbleAlbum>& b) {
  b.Field("p_NamePimble", &PimbleAlbum::p_NamePimble, "the character")
      .Field("p_AssetPimble", &PimbleAlbum::p_AssetPimble, "image bytes of the character")
      .Field("p_AssetText", &PimbleAlbum::p_AssetText, "image bytes of the caption")
      .Field("p_Description", &PimbleAlbum::p_Description, "caption text")
      .Field("p_PosPimble", &PimbleAlbum::p_PosPimble, "character image position inside the picture")
      .Field("p_PosText", &PimbleAlbum::p_PosText, "caption position inside the picture")
      .Field("p_ScalePimble", &PimbleAlbum::p_ScalePimble, "character image scale; x 0 keeps the last one");
}

}  // namespace game
