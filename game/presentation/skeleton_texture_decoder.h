#pragma once

// Textures of a run-time skeleton decoded from image bytes (PNG or JPEG)
// stored in text assets, one per atlas page material. Each texture takes
// the image's size, is clamped and bilinear, and is named after its asset
// with every ".png" removed. Bytes that do not decode leave a 2 x 2
// placeholder; a missing asset gives no texture.

#include <memory>
#include <vector>

namespace engine {
class TextAsset;
class Texture2D;
}  // namespace engine

namespace game {

std::vector<std::shared_ptr<engine::Texture2D>> DecodeSkeletonTextures(
    const std::vector<std::shared_ptr<engine::TextAsset>>& assets);

}  // namespace game
