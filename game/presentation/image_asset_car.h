#pragma once

// ImageAssetCar: turns image bytes (a PNG or JPEG kept in a text asset)
// into a texture of its own and shows it on its object: as the sprite of
// the sprite renderer, the sprite of the UI image, the texture of the raw
// UI image or the main texture of the renderer's shared material. Decoding
// again releases the texture it made before.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/enum_info.h"
#include "engine/reflect/type_registry.h"

namespace engine {
class Sprite;
class TextAsset;
class Texture2D;
}  // namespace engine

namespace game {

class ImageAssetCar : public engine::Component {
 public:
  /// Where the decoded image goes.
  enum class Type : std::int32_t { NONE = 0, SPRITE = 1, IMAGE = 2, RAW_IMAGE = 3, TEXTURE = 4 };

  engine::Ref<ImageAssetCar> ReusedAssetLoad;       ///< another instance whose sprite this one reuses
  std::shared_ptr<engine::Sprite> m_sprite;         ///< the sprite made (or reused)
  Type m_TypeObject = Type::NONE;                   ///< where the decoded image goes
  std::shared_ptr<engine::TextAsset> m_mainBinary;  ///< the image bytes
  engine::Vector2 m_Pivot{0.5f, 0.5f};              ///< sprite pivot
  float m_PixelPerUnit = 1.0f;                      ///< sprite pixels per unit
  std::vector<std::uint8_t> m_BinaryFile;           ///< kept for scene data; not used at run time
  std::shared_ptr<engine::Texture2D> m_texture;     ///< the decoded texture
  engine::Vector2
      m_SizeTexture;  ///< size of the texture made before decoding; the decoded size once a sprite is made

  /// Decodes m_mainBinary into a new texture and shows it by m_TypeObject.
  void SetTextAsset();
  void SetSprite();
  void SetImage();
  void SetRawImage();
  void SetTexture();
  /// A new empty RGBA texture of m_SizeTexture (1 to the decoder's limit
  /// per side), replacing (and releasing) the one made before.
  void CreateTexture();

  void Start() override;

  static void Reflect(engine::TypeBuilder<ImageAssetCar>& t);

 private:
  std::shared_ptr<engine::Sprite> MakeSprite(engine::Vector2 size) const;
  /// An empty RGBA texture of m_SizeTexture.
  std::shared_ptr<engine::Texture2D> EmptyTexture() const;
  /// A texture asked to decode m_mainBinary; the empty one when it cannot.
  std::shared_ptr<engine::Texture2D> DecodedTexture() const;
  /// Makes `texture` the component's own, releasing the one made before.
  void ReplaceTexture(std::shared_ptr<engine::Texture2D> texture);

  bool m_ownsTexture = false;  // m_texture was made here (not handed in by scene data)
};

}  // namespace game

template <>
struct engine::EnumInfo<game::ImageAssetCar::Type> {
  static constexpr std::array<engine::EnumMember<game::ImageAssetCar::Type>, 5> members{
      {{game::ImageAssetCar::Type::NONE, "NONE"},
       {game::ImageAssetCar::Type::SPRITE, "SPRITE"},
       {game::ImageAssetCar::Type::IMAGE, "IMAGE"},
       {game::ImageAssetCar::Type::RAW_IMAGE, "RAW_IMAGE"},
       {game::ImageAssetCar::Type::TEXTURE, "TEXTURE"}}};
};
