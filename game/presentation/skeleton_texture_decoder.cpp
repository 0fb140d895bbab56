/*
 * Makes one texture per text asset, loading the image bytes first and then setting wrap, filter
 * and name.
 */
#include "game/presentation/skeleton_texture_decoder.h"

#include <string>

#include "engine/render/image_decoder.h"
#include "engine/render/texture_2d.h"
#include "engine/storage/text_asset.h"

namespace game {
namespace {

std::string WithoutPng(std::string name) {
  // Each search restarts at the beginning, so a ".png" formed by an erasure goes too: "a.p.pngng"
  // becomes "a.png", then "a".
  for (auto at = name.find(".png"); at != std::string::npos; at = name.find(".png")) name.erase(at, 4);
  return name;
}

}  // namespace

std::vector<std::shared_ptr<engine::Texture2D>> DecodeSkeletonTextures(
    const std::vector<std::shared_ptr<engine::TextAsset>>& assets) {
  std::vector<std::shared_ptr<engine::Texture2D>> textures;
  textures.reserve(assets.size());
  for (const auto& asset : assets) {
    if (!asset) {
      // The empty entry keeps the indices aligned, so texture k still belongs to material k.
      textures.push_back(nullptr);
      continue;
    }
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    const auto& bytes = asset->bytes();
    texture->LoadImageAsync(engine::ImageBytes(bytes));
    texture->set_wrapMode(engine::TextureWrapMode::Clamp);
    texture->set_filterMode(engine::FilterMode::Bilinear);
    texture->set_name(WithoutPng(asset->name()));
    texture->Apply();
    textures.push_back(std::move(texture));
  }
  return textures;
}

}  // namespace game
