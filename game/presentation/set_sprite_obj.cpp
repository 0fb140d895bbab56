/*
 * Awake looks up the image component, and Start passes it with the asset to SetTextAsset, which
 * fills the texture and then makes the sprite.
 */
#include "game/presentation/set_sprite_obj.h"


#include "engine/core/game_object.h"
#include "engine/render/image_decoder.h"
#include "engine/render/texture_2d.h"
#include "engine/storage/text_asset.h"
#include "game/presentation/image_asset_car.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(SetSpriteObj);

void SetSpriteObj::Awake() { m_ImageAsset = gameObject()->GetComponent<ImageAssetCar>(); }

void SetSpriteObj::Start() {
  if (ImageAssetCar* image = m_ImageAsset.get()) SetTextAsset(p_Asset, *image);
}

void SetSpriteObj::SetTextAsset(const std::shared_ptr<engine::TextAsset>& _TextAsset,
                                ImageAssetCar& _ImageAsset) {
  // The texture must exist before the load below uses it; it is made even when no asset is given.
  if (!_ImageAsset.m_texture) _ImageAsset.CreateTexture();
  if (!_TextAsset) return;
  const std::string& bytes = _TextAsset->bytes();
  if (!bytes.empty()) {
    _ImageAsset.m_texture->LoadImageAsync(engine::ImageBytes(bytes));
  }
  _ImageAsset.SetSprite();
}

}  // namespace game
