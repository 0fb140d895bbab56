#pragma once

// SetSpriteObj: shows the image bytes of one text asset from scene data as
// the sprite of its object's ImageAssetCar at start.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"

namespace engine {
class SpriteRenderer;
class TextAsset;
}  // namespace engine

namespace game {

class ImageAssetCar;

class SetSpriteObj : public engine::Component {
 public:
  std::shared_ptr<engine::TextAsset> p_Asset;  ///< image bytes to show

  /// Decodes the asset's bytes into the component's texture (made when it
  /// has none) and makes its sprite; nothing without an asset.
  void SetTextAsset(const std::shared_ptr<engine::TextAsset>& _TextAsset, ImageAssetCar& _ImageAsset);

  void Awake() override;
  void Start() override;

  static void Reflect(engine::TypeBuilder<SetSpriteObj>& t) {
    t.Field("p_Asset", &SetSpriteObj::p_Asset, "text asset with the image bytes");
  }

 private:
  engine::Ref<ImageAssetCar> m_ImageAsset;
};

}  // namespace game
