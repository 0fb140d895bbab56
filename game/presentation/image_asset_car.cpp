#include "game/presentation/image_asset_car.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/image_decoder.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/storage/text_asset.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(ImageAssetCar);

namespace {

/// A size from scene data as whole pixels within 1 .. the decoder's limit
/// (NaN and negative sizes give 1).
int TextureSide(float side) {
  if (!(side >= 1.0f)) return 1;
  return static_cast<int>(std::min(side, static_cast<float>(engine::kMaxImageDimension)));
}

}  // namespace

void ImageAssetCar::Reflect(engine::TypeBuilder<ImageAssetCar>& t) {
  t.Field("ReusedAssetLoad", &ImageAssetCar::ReusedAssetLoad, "another instance whose sprite is reused")
      .Field("m_sprite", &ImageAssetCar::m_sprite, "the sprite made (or reused)")
      .Field("m_TypeObject", &ImageAssetCar::m_TypeObject, "where the decoded image goes")
      .Field("m_mainBinary", &ImageAssetCar::m_mainBinary, "the image bytes")
      .Field("m_Pivot", &ImageAssetCar::m_Pivot, "sprite pivot")
      .Field("m_PixelPerUnit", &ImageAssetCar::m_PixelPerUnit, "sprite pixels per unit")
      .Field("m_BinaryFile", &ImageAssetCar::m_BinaryFile, "not used at run time")
      .Field("m_texture", &ImageAssetCar::m_texture, "the decoded texture")
      .Field("m_SizeTexture", &ImageAssetCar::m_SizeTexture, "size of the texture made before decoding")
      .Method("SetTextAsset", &ImageAssetCar::SetTextAsset);
}

void ImageAssetCar::Start() {
  if (ImageAssetCar* reused = ReusedAssetLoad.get()) {
    if (!reused->m_sprite) return;
    m_sprite = reused->m_sprite;
    if (auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>()) renderer->set_sprite(m_sprite);
    return;
  }
  if (m_mainBinary || !m_texture) SetTextAsset();
}

void ImageAssetCar::CreateTexture() { ReplaceTexture(EmptyTexture()); }

std::shared_ptr<engine::Texture2D> ImageAssetCar::EmptyTexture() const {
  return std::make_shared<engine::Texture2D>(TextureSide(m_SizeTexture.x), TextureSide(m_SizeTexture.y),
                                             engine::TextureFormat::RGBA32);
}

void ImageAssetCar::ReplaceTexture(std::shared_ptr<engine::Texture2D> texture) {
  const std::shared_ptr<engine::Texture2D> previous = m_ownsTexture ? m_texture : nullptr;
  m_texture = std::move(texture);
  m_ownsTexture = true;
  // Whatever showed the old texture is given the new one by the caller.
  if (previous) engine::Destroy(previous);
}

std::shared_ptr<engine::Texture2D> ImageAssetCar::DecodedTexture() const {
  if (m_mainBinary) {
    // An accepted image gives the texture its own size at once (and its
    // pixels a frame later), so it starts at the smallest size rather than
    // filling the listed one with zeros for nothing.
    auto texture = std::make_shared<engine::Texture2D>(1, 1, engine::TextureFormat::RGBA32);
    const std::string& bytes = m_mainBinary->bytes();
    if (texture->LoadImageAsync(engine::ImageBytes(bytes))) return texture;
  }
  // No bytes, or bytes the decoder rejects (or an image over its size
  // limit): the empty texture of the listed size.
  return EmptyTexture();
}

void ImageAssetCar::SetTextAsset() {
  if (m_TypeObject == Type::NONE) return;
  ReplaceTexture(DecodedTexture());
  switch (m_TypeObject) {
    case Type::SPRITE:
      SetSprite();
      break;
    case Type::IMAGE:
      SetImage();
      break;
    case Type::RAW_IMAGE:
      SetRawImage();
      break;
    case Type::TEXTURE:
      SetTexture();
      break;
    default:
      engine::LogError("Error because something !!!");
      break;
  }
  m_texture->Apply();
}

std::shared_ptr<engine::Sprite> ImageAssetCar::MakeSprite(engine::Vector2 size) const {
  return engine::Sprite::Create(m_texture, engine::Rect{0.0f, 0.0f, size.x, size.y}, m_Pivot, m_PixelPerUnit,
                                engine::SpriteMeshType::FullRect);
}

void ImageAssetCar::SetSprite() {
  if (!m_texture) return;
  m_SizeTexture = {static_cast<float>(m_texture->width()), static_cast<float>(m_texture->height())};
  m_sprite = MakeSprite(m_SizeTexture);
  if (auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>()) renderer->set_sprite(m_sprite);
  if (ImageAssetCar* reused = ReusedAssetLoad.get()) reused->m_sprite = m_sprite;
}

void ImageAssetCar::SetImage() {
  if (!m_texture) return;
  // The listed size, not the decoded one: the layout asks for that cut.
  m_sprite = MakeSprite(m_SizeTexture);
  if (auto* image = gameObject()->GetComponent<engine::Image>()) image->set_sprite(m_sprite);
}

void ImageAssetCar::SetRawImage() {
  if (auto* raw = gameObject()->GetComponent<engine::RawImage>()) raw->set_texture(m_texture);
}

void ImageAssetCar::SetTexture() {
  auto* renderer = gameObject()->GetComponent<engine::Renderer>();
  if (renderer == nullptr || !renderer->sharedMaterial()) return;
  renderer->sharedMaterial()->set_mainTexture(m_texture);
}

}  // namespace game
