#pragma once

// Shared pieces of the texture-pack and run-time skeleton tests: the
// sample images and skeletons of content/ as assets, objects whose fields
// are set before their creation callbacks run, a texture pack of a given
// number of images and a builder of the sample vehicle.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/storage/file_io.h"
#include "engine/storage/text_asset.h"
#include "game/presentation/loading_texture.h"
#include "game/presentation/skeleton_create_runtime_car.h"
#include "tests/support/engine_fixture.h"

namespace runtime_test {

inline std::filesystem::path Content(const std::string& relative) {
  return std::filesystem::path(PIMBLE_CONTENT_DIR) / relative;
}

inline std::filesystem::path Data(const std::string& file) {
  return std::filesystem::path(PIMBLE_CONTENT_DIR) / ".." / "tests" / "game" / "presentation" / "data" / file;
}

/// A file of the content folder as a text asset named after the file.
inline std::shared_ptr<engine::TextAsset> Asset(const std::string& relative) {
  auto bytes = engine::ReadWholeFile(Content(relative));
  EXPECT_TRUE(bytes.has_value()) << relative;
  return std::make_shared<engine::TextAsset>(Content(relative).filename().string(), bytes.value_or(""));
}

inline std::shared_ptr<const engine::Atlas> AtlasOf(const std::string& relative) {
  std::string error;
  auto atlas = engine::Atlas::Parse(Asset(relative)->text(), relative, error);
  EXPECT_TRUE(atlas) << error;
  return atlas;
}

/// An inactive object: components added to it wait for Activate.
inline engine::GameObject* Inactive(const std::string& name) {
  auto* go = engine::GameObject::Create(name);
  go->SetActive(false);
  return go;
}

/// A texture pack of `count` copies of a 32 x 16 image, ids 1..count.
inline game::LoadingTexture* MakePack(int count,
                                      const std::function<void(game::LoadingTexture&)>& configure = {}) {
  auto* go = Inactive("Pack");
  auto* pack = go->AddComponent<game::LoadingTexture>();
  for (int i = 0; i < count; ++i) {
    pack->m_ListTextAssetTexture.push_back(Asset("images/texture_pack/pack_sign.png"));
    pack->m_ListSizeTex.push_back({32, 16});
    pack->m_listNameTextAssetTexture.push_back("Image_" + std::to_string(i + 1));
    pack->m_listIsSprite.push_back(true);
  }
  if (configure) configure(*pack);
  go->SetActive(true);
  return pack;
}

struct Built {
  engine::GameObject* go = nullptr;
  engine::SkeletonAnimation* skeleton = nullptr;
  game::SkeletonCreateRuntimeCar* car = nullptr;
};

using Configure = std::function<void(game::SkeletonCreateRuntimeCar&)>;
using AddMore = std::function<void(engine::GameObject&)>;

/// The sample vehicle's builder (skeleton, atlas and one fresh material),
/// configured before its creation callbacks run; `addMore` adds further
/// components after the builder.
inline Built MakeBus(const std::string& name, const Configure& configure = {}, const AddMore& addMore = {}) {
  Built b;
  b.go = Inactive(name);
  b.skeleton = b.go->AddComponent<engine::SkeletonAnimation>();
  b.car = b.go->AddComponent<game::SkeletonCreateRuntimeCar>();
  if (addMore) addMore(*b.go);
  b.car->m_JsonFile = Asset("skeletons/runtime/SchoolBus.json");
  b.car->atlas = {AtlasOf("skeletons/runtime/SchoolBus_atlas.json")};
  b.car->listMaterial = {std::make_shared<engine::Material>()};
  b.car->m_animations = {"Fun", "Sch_lac", "Run", "Idle", "Stop"};
  if (configure) configure(*b.car);
  b.go->SetActive(true);
  return b;
}

/// The sample character's builder, fed from image bytes.
inline Built MakeOlka(const std::string& name, const Configure& configure = {}, const AddMore& addMore = {}) {
  return MakeBus(
      name,
      [&configure](game::SkeletonCreateRuntimeCar& car) {
        car.m_JsonFile = Asset("skeletons/runtime/Olka.json");
        car.atlas = {AtlasOf("skeletons/runtime/Olka_atlas.json")};
        car.listTextureAsset = {Asset("images/runtime/olka.png")};
        car.m_animations = {"Olka_Stand", "Olka_Walk", "Olka_Happy"};
        if (configure) configure(car);
      },
      addMore);
}

}  // namespace runtime_test
