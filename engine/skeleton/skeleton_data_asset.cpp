/*
 * Loads skeleton files into assets and parses their text on demand. The registered loaders read
 * the file, take the default mix and atlas list from its header, create a material per atlas page,
 * then parse the skeleton so that a bad file fails at load. GetSkeletonData and
 * GetAnimationStateData cache their results, and the second builds on the first; Clear drops both
 * caches.
 */
#include "engine/skeleton/skeleton_data_asset.h"

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture_2d.h"
#include "engine/skeleton/animation_state_data.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_json.h"
#include "engine/storage/file_io.h"
#include "engine/storage/resources.h"

namespace engine {

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::FromText(
    std::string text, std::string sourceName, float scale,
    std::vector<std::shared_ptr<const Atlas>> atlases) {
  auto asset = std::make_shared<SkeletonDataAsset>();
  asset->skeletonText = std::move(text);
  asset->sourceName = std::move(sourceName);
  asset->scale = scale;
  asset->atlases = std::move(atlases);
  return asset;
}

std::shared_ptr<const SkeletonData> SkeletonDataAsset::GetSkeletonData() {
  // A failed read is remembered, so the error is logged once and later calls return null without
  // parsing again until Clear.
  if (data_ || failed_) return data_;
  SkeletonReadResult result = ReadSkeletonJson(skeletonText, sourceName, scale, atlases);
  if (!result.data) {
    failed_ = true;
    LogError("{}", result.error);
    return nullptr;
  }
  data_ = std::move(result.data);
  return data_;
}

std::shared_ptr<Material> SkeletonDataAsset::PageMaterial(int page) const {
  if (page < 0 || static_cast<std::size_t>(page) >= materials.size()) return nullptr;
  return materials[static_cast<std::size_t>(page)];
}

std::shared_ptr<const AnimationStateData> SkeletonDataAsset::GetAnimationStateData() {
  // defaultMix and mixes are copied in when the state data is first built; changing them later has
  // no effect until Clear.
  if (stateData_) return stateData_;
  auto data = GetSkeletonData();
  if (!data) return nullptr;
  auto stateData = std::make_shared<AnimationStateData>(data);
  stateData->defaultMix = defaultMix;
  for (const AnimationMix& m : mixes) stateData->SetMix(m.from, m.to, m.seconds);
  stateData_ = std::move(stateData);
  return stateData_;
}

// Drops this asset's references only: skeletons already built hold their own shared pointer and
// keep the old data.
void SkeletonDataAsset::Clear() {
  data_.reset();
  stateData_.reset();
  failed_ = false;
}

namespace {

constexpr const char* kPageShader = "Skeleton/Default";

// A page's material with the page's image of the content folder; without
// that image it stays untextured (and the page draws nothing).
std::shared_ptr<Material> PageMaterialOf(const AtlasPage& page, const std::filesystem::path& atlasFile) {
  auto material = std::make_shared<Material>(Shader::Find(kPageShader));
  material->set_name(page.name);
  Resources& resources = Engine::current().resources();
  const auto image = resources.ContentFile(page.texturePath);
  std::error_code ec;
  if (image && std::filesystem::exists(*image, ec)) {
    material->set_mainTexture(resources.Load<Texture2D>(page.texturePath));
  } else {
    LogWarning("{}: page '{}' has no image '{}'; it draws nothing", atlasFile.string(), page.name,
               page.texturePath);
  }
  return material;
}

// Where a load runs: atlas pages get materials holding textures, which only
// the frame thread may make, so a worker leaves such files to it.
enum class LoadThread { Frame, Worker };

// A skeleton file of the content folder. Its optional "skeleton" header may
// list atlas files (relative to the skeleton file) and a default mix.
std::shared_ptr<void> LoadSkeletonFile(const std::filesystem::path& file, LoadThread thread) {
  auto text = ReadWholeFile(file);
  if (!text) {
    LogError("{}: cannot read the skeleton file", file.string());
    return nullptr;
  }
  auto asset = SkeletonDataAsset::FromText(std::move(*text), file.string());
  // Parsing is told not to throw. Malformed text gives a value that is not an object, so the
  // header is skipped and the text goes on to GetSkeletonData below.
  const auto header = nlohmann::json::parse(asset->skeletonText, nullptr, false);
  if (header.is_object() && header.contains("skeleton") && header["skeleton"].is_object()) {
    const auto& h = header["skeleton"];
    if (h.contains("defaultMix") && h["defaultMix"].is_number())
      asset->defaultMix = h["defaultMix"].get<float>();
    if (h.contains("atlases") && h["atlases"].is_array()) {
      // An empty atlas list needs no materials, so a worker can still finish such a file.
      if (thread == LoadThread::Worker && !h["atlases"].empty()) return nullptr;
      for (const auto& a : h["atlases"]) {
        if (!a.is_string() || !IsContainedRelativePath(a.get<std::string>())) {
          LogError("{}: atlas entries must be relative paths", file.string());
          return nullptr;
        }
        const auto atlasFile = file.parent_path() / a.get<std::string>();
        auto atlasText = ReadWholeFile(atlasFile);
        // Prepared before parsing so that an unreadable file also has a message; Parse receives
        // the same string for its own errors.
        std::string error = atlasFile.string() + ": cannot read the atlas";
        auto atlas = atlasText ? Atlas::Parse(*atlasText, atlasFile.string(), error) : nullptr;
        if (!atlas) {
          LogError("{}", error);
          return nullptr;
        }
        // Materials are appended in atlas order, then page order, to match RegionAttachment's page
        // index, which counts across all atlases. If the first atlas has 2 pages, page 0 of the
        // second is materials[2].
        for (const AtlasPage& page : atlas->pages)
          asset->materials.push_back(PageMaterialOf(page, atlasFile));
        asset->atlases.push_back(std::move(atlas));
      }
    }
  }
  // Has to come after the atlases are added, because the reader resolves attachments against them.
  if (!asset->GetSkeletonData()) return nullptr;
  return asset;
}

// Initialising this constant runs the lambda, which registers the frame and worker loaders at
// program start; the value itself is not read.
[[maybe_unused]] const bool kLoaderRegistered = [] {
  RegisterAssetLoader(
      typeid(SkeletonDataAsset),
      [](const std::filesystem::path& file) { return LoadSkeletonFile(file, LoadThread::Frame); },
      [](const std::filesystem::path& file) { return LoadSkeletonFile(file, LoadThread::Worker); });
  return true;
}();

}  // namespace

}  // namespace engine
