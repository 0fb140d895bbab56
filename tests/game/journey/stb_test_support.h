#pragma once

// Shared by the storyboard and choose-step tests: skeletons whose
// animations have the names under test, objects carrying them, and a HUD
// with a NEXT button.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "game/presentation/ui_button.h"
#include "game/presentation/ui_manager.h"
#include "game/presentation/ui_screen_main.h"

namespace stb_test {

inline constexpr float kAnimSeconds = 0.1f;

/// A one-bone skeleton with an animation of kAnimSeconds per name.
inline std::shared_ptr<engine::SkeletonDataAsset> Asset(const std::vector<std::string>& names) {
  std::string animations;
  for (const auto& name : names) {
    if (!animations.empty()) animations += ", ";
    animations += "\"" + name + "\": {\"duration\": " + std::to_string(kAnimSeconds) + "}";
  }
  return engine::SkeletonDataAsset::FromText(
      R"({"bones": [{"name": "root"}], "animations": {)" + animations + "}}", "test.json");
}

/// A built skeleton on a new object, playing `start` (none when empty).
inline engine::SkeletonAnimation* Skeleton(const std::string& name,
                                           const std::vector<std::string>& animations,
                                           const std::string& start = "", bool loop = false) {
  auto* skeleton = engine::GameObject::Create(name)->AddComponent<engine::SkeletonAnimation>();
  skeleton->SetSkeletonDataAsset(Asset(animations));
  skeleton->loop = loop;
  if (!start.empty()) skeleton->SetAnimationName(start);
  skeleton->Initialize();
  return skeleton;
}

inline std::string Current(engine::SkeletonComponent* skeleton) {
  auto entry = skeleton->state()->GetCurrent(0);
  return entry ? entry->animationName() : std::string();
}

/// A manager and a HUD whose NEXT button starts hidden.
struct Hud {
  game::UIManager* manager = nullptr;
  game::UIButton* next = nullptr;
  bool NextShown() const { return next->gameObject()->activeSelf(); }
};

inline Hud MakeHud() {
  Hud hud;
  hud.manager = engine::GameObject::Create("UIManager")->AddComponent<game::UIManager>();
  auto* root = engine::GameObject::Create("HUD");
  auto* screen = root->AddComponent<game::UIScreenMain>();
  auto* go = engine::GameObject::Create("NEXT", root->transform());
  hud.next = go->AddComponent<game::UIButton>();
  hud.next->p_buttonName = game::BUTTON_FUNTION::NEXT;
  hud.next->p_group = game::GROUP_TYPE::RIGHT;
  hud.next->p_screenMain = screen;
  screen->p_groupButtons.emplace_back(hud.next);
  go->SetActive(false);
  return hud;
}

}  // namespace stb_test
