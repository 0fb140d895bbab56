// Loaders for images under content/: a PNG or JPEG file as a texture
// (named after the file), or as a sprite over the whole image with its
// pivot at the centre and 100 pixels per unit. The pixels are decoded in
// the background; the size, all a sprite needs, is known at once.

#include <cstdint>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/storage/file_io.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

std::shared_ptr<Texture2D> LoadTexture(const std::filesystem::path& file) {
  const auto text = ReadWholeFile(file);
  if (!text) return nullptr;
  const std::vector<std::uint8_t> bytes(text->begin(), text->end());
  auto texture = std::make_shared<Texture2D>(1, 1);
  if (!texture->LoadImageAsync(bytes)) return nullptr;
  texture->set_name(file.stem().string());
  return texture;
}

std::shared_ptr<Sprite> LoadSprite(const std::filesystem::path& file) {
  auto texture = LoadTexture(file);
  if (!texture) return nullptr;
  const Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return Sprite::Create(texture, whole, {0.5f, 0.5f}, 100.0f, SpriteMeshType::Tight);
}

[[maybe_unused]] const bool kRegistered = [] {
  RegisterAssetLoader(typeid(Texture2D),
                      [](const std::filesystem::path& f) { return std::shared_ptr<void>(LoadTexture(f)); });
  RegisterAssetLoader(typeid(Sprite),
                      [](const std::filesystem::path& f) { return std::shared_ptr<void>(LoadSprite(f)); });
  return true;
}();

}  // namespace
}  // namespace engine
