// Loaders for images under content/: a PNG or JPEG file as a texture
// (named after the file), or as a sprite over the whole image with its
// pivot at the centre and 100 pixels per unit. The pixels are decoded in
// the background; the size, all a sprite needs, is known at once.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/image_decoder.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

std::shared_ptr<Texture2D> TextureFromBytes(const std::filesystem::path& file, const std::string& bytes) {
  auto texture = std::make_shared<Texture2D>(1, 1);
  if (!texture->LoadImageAsync(ImageBytes(bytes))) return nullptr;
  texture->set_name(file.stem().string());
  return texture;
}

std::shared_ptr<Sprite> SpriteFromBytes(const std::filesystem::path& file, const std::string& bytes) {
  auto texture = TextureFromBytes(file, bytes);
  if (!texture) return nullptr;
  const Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return Sprite::Create(texture, whole, {0.5f, 0.5f}, 100.0f, SpriteMeshType::Tight);
}

[[maybe_unused]] const bool kRegistered = [] {
  // Both make engine objects, so on the frame thread; scene reads read
  // their files ahead.
  RegisterFileAssetLoader(typeid(Texture2D), TextureFromBytes);
  RegisterFileAssetLoader(typeid(Sprite), SpriteFromBytes);
  return true;
}();

}  // namespace
}  // namespace engine
