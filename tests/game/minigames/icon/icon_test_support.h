#pragma once

// Shared by the icon and mixer tests: a main camera at the origin (one
// world unit per pixel of the default screen), icons built as the scenes
// build them (a trigger collider at z -5, a slot per kind, tick and cross
// marks) and materials with "Idle" and "Wrong".

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/reflect/enum_info.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/foundation/box_utils.h"
#include "game/minigames/construction_food_jeep/agitator/item.h"
#include "game/minigames/construction_food_jeep/icon/cache_items.h"
#include "game/minigames/construction_food_jeep/icon/touching_icon.h"
#include "game/presentation/mark_drawner.h"
#include "tests/game/minigames/kit/kit_test_support.h"
#include "tests/support/engine_fixture.h"

namespace icon_test {

/// Drawing a mark takes this long.
inline constexpr float kMarkSeconds = 1.0f;
inline constexpr float kIconZ = -5.0f;

inline engine::GameObject* MakeCamera() {
  auto* go = engine::GameObject::Create("Main Camera");
  go->set_tag("MainCamera");
  go->transform()->set_position({0, 0, -10});
  go->AddComponent<engine::Camera>()->set_orthographicSize(engine::Screen::height() * 0.5f);
  return go;
}

/// A drop box of `size` around `centre`.
inline game::BoxUtils* MakeBox(engine::Vector3 centre, engine::Vector2 size) {
  auto* go = kit_test::At("Box", centre);
  auto* collider = go->AddComponent<engine::BoxCollider2D>();
  collider->set_size(size);
  collider->set_isTrigger(true);
  return go->AddComponent<game::BoxUtils>();
}

/// A mark carrier (active, as in the scene data) whose skeleton draws in
/// kMarkSeconds; without `animation`, one that has nothing to draw.
template <typename Mark>
engine::GameObject* MakeMark(engine::Transform* parent, bool animation = true) {
  engine::GameObject* go =
      engine::GameObject::Create(std::is_same_v<Mark, game::V_Drawner> ? "MarkV" : "MarkX", parent);
  auto* mark = go->AddComponent<Mark>();
  mark->p_skeAnim =
      kit_test::AddSkeleton(go, animation ? std::vector<std::string>{"Draw"} : std::vector<std::string>{});
  if (animation) mark->p_skeAnim->SetAnimationName("Draw");
  return go;
}

/// A material of `type` with "Idle" and "Wrong", drawn at `order`.
inline game::Item* MakeItem(game::ITEM_TYPE type, int order = 7) {
  auto* go = engine::GameObject::Create("Item_" + std::string(engine::EnumName(type)));
  auto* item = go->AddComponent<game::Item>();
  item->p_type = type;
  item->p_skeAnim = kit_test::AddSkeleton(go, {"Idle", "Wrong"});
  item->p_skeAnim->renderer().sortingOrder = order;
  item->p_skeAnim->state()->SetAnimation(0, "Idle", true);
  return item;
}

struct IconRig {
  engine::GameObject* root = nullptr;  ///< at the origin, scale 1
  engine::GameObject* row = nullptr;   ///< the icons' parent
  std::vector<game::TouchingIcon*> icons;
};

/// `count` icons in a row under a root at the origin, 300 apart along y
/// -300, each with one slot per material kind (a little above its centre)
/// and both marks.
inline IconRig MakeIcons(int count) {
  IconRig rig;
  rig.root = engine::GameObject::Create("Minigame");
  rig.row = engine::GameObject::Create("Icons", rig.root->transform());
  rig.row->transform()->set_localPosition({0, -300, 0});
  for (int i = 0; i < count; ++i) {
    auto* go = engine::GameObject::Create("Icon_" + std::to_string(i + 1), rig.row->transform());
    go->transform()->set_localPosition({-450.0f + 300.0f * static_cast<float>(i), 0, kIconZ});
    auto* collider = go->AddComponent<engine::BoxCollider2D>();
    collider->set_size({200, 200});
    collider->set_isTrigger(true);
    auto* icon = go->AddComponent<game::TouchingIcon>();
    icon->p_drawV = MakeMark<game::V_Drawner>(go->transform());
    icon->p_drawX = MakeMark<game::X_Drawner>(go->transform());
    auto* slots = go->AddComponent<game::CacheItems>();
    for (const auto& member : engine::EnumDeclared<game::ITEM_TYPE>()) {
      const game::ITEM_TYPE type = member.value;
      auto* slot = engine::GameObject::Create("Slot_" + std::string(engine::EnumName(type)), go->transform());
      slot->transform()->set_localPosition({0, 10, 0});
      auto* marker = slot->AddComponent<game::Item>();
      marker->p_type = type;
      slots->p_itemPositons.emplace_back(marker);
    }
    rig.icons.push_back(icon);
  }
  return rig;
}

/// Puts `item` into `icon` as a manager does.
inline void Fill(game::TouchingIcon& icon, game::Item& item) {
  item.transform()->SetParent(icon.transform(), false);
  item.transform()->set_localPosition({0, 10, 0});
  icon.SetIconObject(item.gameObject());
  icon.SaveMesh(item.p_skeAnim.get());
}

inline void Seconds(testing_support::TestEngine& t, float seconds) {
  t.Frames(static_cast<int>(seconds * 100.0f + 0.5f), 0.01f);
}

}  // namespace icon_test
