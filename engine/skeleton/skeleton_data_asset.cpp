#include "engine/skeleton/skeleton_data_asset.h"

#include <filesystem>

#include "engine/core/log.h"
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

std::shared_ptr<const AnimationStateData> SkeletonDataAsset::GetAnimationStateData() {
  if (stateData_) return stateData_;
  auto data = GetSkeletonData();
  if (!data) return nullptr;
  auto stateData = std::make_shared<AnimationStateData>(data);
  stateData->defaultMix = defaultMix;
  for (const AnimationMix& m : mixes) stateData->SetMix(m.from, m.to, m.seconds);
  stateData_ = std::move(stateData);
  return stateData_;
}

void SkeletonDataAsset::Clear() {
  data_.reset();
  stateData_.reset();
  failed_ = false;
}

namespace {

// A skeleton file of the content folder. Its optional "skeleton" header may
// list atlas files (relative to the skeleton file) and a default mix.
std::shared_ptr<void> LoadSkeletonFile(const std::filesystem::path& file) {
  auto text = ReadWholeFile(file);
  if (!text) {
    LogError("{}: cannot read the skeleton file", file.string());
    return nullptr;
  }
  auto asset = SkeletonDataAsset::FromText(std::move(*text), file.string());
  const auto header = nlohmann::json::parse(asset->skeletonText, nullptr, false);
  if (header.is_object() && header.contains("skeleton") && header["skeleton"].is_object()) {
    const auto& h = header["skeleton"];
    if (h.contains("defaultMix") && h["defaultMix"].is_number())
      asset->defaultMix = h["defaultMix"].get<float>();
    if (h.contains("atlases") && h["atlases"].is_array()) {
      for (const auto& a : h["atlases"]) {
        if (!a.is_string() || !IsContainedRelativePath(a.get<std::string>())) {
          LogError("{}: atlas entries must be relative paths", file.string());
          return nullptr;
        }
        const auto atlasFile = file.parent_path() / a.get<std::string>();
        auto atlasText = ReadWholeFile(atlasFile);
        std::string error = atlasFile.string() + ": cannot read the atlas";
        auto atlas = atlasText ? Atlas::Parse(*atlasText, atlasFile.string(), error) : nullptr;
        if (!atlas) {
          LogError("{}", error);
          return nullptr;
        }
        asset->atlases.push_back(std::move(atlas));
      }
    }
  }
  if (!asset->GetSkeletonData()) return nullptr;
  return asset;
}

[[maybe_unused]] const bool kLoaderRegistered = [] {
  RegisterAssetLoader(typeid(SkeletonDataAsset), LoadSkeletonFile);
  return true;
}();

}  // namespace

}  // namespace engine
