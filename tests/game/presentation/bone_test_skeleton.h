#pragma once

// The skeleton of the bone-spawner tests: a decoy branch searched first,
// then body > arm > (hand, thumb), and a wheel on the root; one looping
// animation "Idle" of 0.1 s.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/skeleton/skeleton_utility.h"
#include "engine/storage/text_asset.h"
#include "game/presentation/skeleton_create_runtime_car.h"

namespace bone_test {

inline const char* kSkeleton = R"({
  "skeleton": {"name": "Spawner"},
  "bones": [
    {"name": "root"},
    {"name": "decoy", "parent": "root", "x": -40},
    {"name": "decoy_tip", "parent": "decoy", "x": -5},
    {"name": "body", "parent": "root", "y": 10},
    {"name": "arm", "parent": "body", "x": 5},
    {"name": "hand", "parent": "arm", "x": 3},
    {"name": "thumb", "parent": "arm", "y": 2},
    {"name": "wheel", "parent": "root", "x": 30, "y": 4}
  ],
  "animations": {
    "Idle": {"duration": 0.1, "bones": {"body": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.1, "angle": 0}]}}},
    "Run": {"duration": 0.1, "bones": {"wheel": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.1, "angle": -90}]}}}
  }
})";

/// An object with the test skeleton built.
inline engine::GameObject* MakeSkeleton(const std::string& name) {
  auto* go = engine::GameObject::Create(name);
  auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
  skeleton->SetSkeletonDataAsset(engine::SkeletonDataAsset::FromText(kSkeleton, name));
  skeleton->Initialize();
  return go;
}

struct Built {
  engine::GameObject* go = nullptr;
  engine::SkeletonAnimation* skeleton = nullptr;
  game::SkeletonCreateRuntimeCar* car = nullptr;
};

/// An object whose skeleton a run-time builder makes when asked
/// (ManualCreate), with the animations "Idle" and "Run" listed.
inline Built MakeBuilt(const std::string& name) {
  Built b;
  b.go = engine::GameObject::Create(name);
  b.go->SetActive(false);
  b.skeleton = b.go->AddComponent<engine::SkeletonAnimation>();
  b.car = b.go->AddComponent<game::SkeletonCreateRuntimeCar>();
  b.car->m_JsonFile = std::make_shared<engine::TextAsset>(name + ".json", kSkeleton);
  b.car->m_animations = {"Idle", "Run"};
  b.go->SetActive(true);
  return b;
}

inline engine::BoneFollower* Follower(engine::GameObject* go) {
  return go != nullptr ? go->GetComponent<engine::BoneFollower>() : nullptr;
}

/// The followers of the skeleton's utility whose object has that name.
inline std::vector<engine::BoneFollower*> FollowersNamed(engine::GameObject& skeletonObject,
                                                         const std::string& name) {
  std::vector<engine::BoneFollower*> out;
  auto* utility = skeletonObject.GetComponent<engine::SkeletonUtility>();
  if (utility == nullptr) return out;
  for (engine::BoneFollower* f : utility->followers()) {
    if (f->gameObject()->name() == name) out.push_back(f);
  }
  return out;
}

}  // namespace bone_test
