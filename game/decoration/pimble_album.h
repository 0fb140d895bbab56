#pragma once

// PimbleAlbum: where the album shows the decorating character's image and
// the caption of one character's pictures, and what they show.

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/reflect/field_traits.h"
#include "game/foundation/enum_collection.h"

namespace engine {
class TextAsset;
}

namespace game {

struct PimbleAlbum {
  CHARACTER_ENUM p_NamePimble = CHARACTER_ENUM::OLKA;  ///< the character
  std::shared_ptr<engine::TextAsset> p_AssetPimble;    ///< image bytes of the character
  std::shared_ptr<engine::TextAsset> p_AssetText;      ///< image bytes of the caption
  std::string p_Description;                           ///< caption text
  engine::Vector3 p_PosPimble;                         ///< character image position inside the picture
  engine::Vector3 p_PosText;                           ///< caption position inside the picture
  engine::Vector3 p_ScalePimble;                       ///< character image scale; x 0: not set

  static void Reflect(engine::StructBuilder<PimbleAlbum>& b);
};

}  // namespace game
