// Content loaders for the asset kinds that the run-time skeleton builders
// and the texture pack name in scene data ({"asset": "<content path>"}):
//
// - TextAsset: any file, as its bytes, named after the file ("car.png");
// - Atlas: an atlas file (docs/skeleton-format.md);
// - Material: {"shader": "<name>", "color": [r, g, b, a]}, both optional,
//   named after the file without its extension. One content path gives
//   one shared material (assets are cached by path), so builders that
//   name the same file write into the same material, as they must.
//
// The engine registers loaders for its other asset kinds; these three have
// none yet, so the game registers them here.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/skeleton/atlas.h"
#include "engine/storage/file_io.h"
#include "engine/storage/resources.h"
#include "engine/storage/text_asset.h"

namespace game {
namespace {

std::shared_ptr<void> LoadTextAsset(const std::filesystem::path& file) {
  auto bytes = engine::ReadWholeFile(file);
  if (!bytes) return nullptr;
  return std::make_shared<engine::TextAsset>(file.filename().string(), std::move(*bytes));
}

std::shared_ptr<void> LoadAtlas(const std::filesystem::path& file) {
  auto text = engine::ReadWholeFile(file);
  std::string error = file.string() + ": cannot read the atlas";
  auto atlas = text ? engine::Atlas::Parse(*text, file.string(), error) : nullptr;
  if (!atlas) {
    engine::LogError("{}", error);
    return nullptr;
  }
  return std::const_pointer_cast<engine::Atlas>(atlas);
}

std::shared_ptr<void> MaterialFromText(const std::filesystem::path& file, const std::string& text) {
  const auto doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) {
    engine::LogError("{}: a material file is a JSON object", file.string());
    return nullptr;
  }
  std::shared_ptr<const engine::Shader> shader;
  if (doc.contains("shader") && doc["shader"].is_string())
    shader = engine::Shader::Find(doc["shader"].get<std::string>());
  auto material = std::make_shared<engine::Material>(shader);
  material->set_name(file.stem().string());
  if (doc.contains("color") && doc["color"].is_array() && doc["color"].size() >= 3) {
    const auto& c = doc["color"];
    const auto at = [&c](std::size_t i, float fallback) {
      return i < c.size() && c[i].is_number() ? c[i].get<float>() : fallback;
    };
    material->set_color({at(0, 1), at(1, 1), at(2, 1), at(3, 1)});
  }
  return material;
}

// Text and atlases are plain reads, safe on a scene read's worker; a
// material finds its shader, which stays on the frame thread, but its file
// can be read with the scene.
[[maybe_unused]] const bool kRegistered = [] {
  engine::RegisterAssetLoader(typeid(engine::TextAsset), LoadTextAsset, LoadTextAsset);
  engine::RegisterAssetLoader(typeid(engine::Atlas), LoadAtlas, LoadAtlas);
  engine::RegisterFileAssetLoader(typeid(engine::Material), MaterialFromText);
  return true;
}();

}  // namespace
}  // namespace game
