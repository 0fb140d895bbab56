#pragma once

// Shared by the actor-kit tests: objects placed in the world, and a
// skeleton whose animations have the names under test.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data_asset.h"

namespace kit_test {

/// One fixed step of game time per frame.
inline constexpr float kStep = 0.02f;

inline engine::GameObject* At(const std::string& name, engine::Vector3 position) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform()->set_position(position);
  return go;
}

/// A one-bone skeleton on `go` with a one-second animation per name.
inline engine::SkeletonAnimation* AddSkeleton(engine::GameObject* go, const std::vector<std::string>& names) {
  std::string animations;
  for (const auto& name : names) {
    if (!animations.empty()) animations += ", ";
    animations += "\"" + name + "\": {\"duration\": 1}";
  }
  auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
  skeleton->SetSkeletonDataAsset(engine::SkeletonDataAsset::FromText(
      R"({"bones": [{"name": "root"}], "animations": {)" + animations + "}}", "kit.json"));
  skeleton->Initialize();
  return skeleton;
}

/// The live object of that name, or null.
inline engine::GameObject* FindByName(const std::string& name) {
  for (engine::GameObject* go : engine::Engine::current().world().AllObjects()) {
    if (go->name() == name && !go->pendingDestroy()) return go;
  }
  return nullptr;
}

inline std::string Current(engine::SkeletonComponent* skeleton) {
  auto entry = skeleton->state()->GetCurrent(0);
  return entry ? entry->animationName() : std::string();
}

}  // namespace kit_test
