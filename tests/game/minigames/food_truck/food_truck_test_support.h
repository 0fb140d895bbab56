/*
 * Builds a playable food truck out of plain objects, so that tests need no scene file. MakeTruck
 * is the way in: it makes the serving and leaving points, the icons, one food per kind, the places
 * and the customers, and wires them into the minigame's fields before any frame runs. The returned
 * TruckRig keeps direct pointers to those parts and finds icons by the food they hold at that
 * moment. MakeCustomer also works alone, for tests that need no queue.
 */
#pragma once

// Shared by the food truck's tests: a queue of customers on their places
// beside a serving point, a row of food icons (a slot per kind, tick and
// cross marks) and one food object per kind, built as the scene builds
// them but in code.

#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/reflect/enum_info.h"
#include "game/foundation/anim_collection_characters.h"
#include "game/foundation/box_utils.h"
#include "game/minigames/construction_food_jeep/food_truck/character_food.h"
#include "game/minigames/construction_food_jeep/food_truck/food.h"
#include "game/minigames/construction_food_jeep/food_truck/minigame_food_truck.h"
#include "game/minigames/construction_food_jeep/icon/cache_food.h"
#include "game/minigames/construction_food_jeep/icon/food_type.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/mark_drawner.h"
#include "tests/game/minigames/icon/icon_test_support.h"
#include "tests/game/minigames/kit/kit_test_support.h"
#include "tests/game/presentation/sound_test_support.h"

namespace food_truck_test {

using game::CHARACTER_ENUM;
using game::FOOD_TYPE;

// The other points are laid out around this one: the first place, at x 100, is 400 to its right,
// and the default leaving point is 900 to its left, at x -1200.
inline constexpr engine::Vector3 kServing{-300, 0, 0};
inline constexpr float kSpeed = 1000.0f;  ///< customers' walking speed

/// The names of every member of an animation enumeration.
template <typename E>
std::vector<std::string> NamesOf() {
  std::vector<std::string> names;
  for (const auto& member : engine::EnumDeclared<E>()) names.emplace_back(engine::EnumName(member.value));
  return names;
}

// A character without a case of its own gets MIREL's names; OLKA, for one, is built that way.
inline std::vector<std::string> CustomerAnimations(CHARACTER_ENUM character) {
  switch (character) {
    case CHARACTER_ENUM::NUVIK:
      return NamesOf<game::AnimCollection::NUVIK_FOOD_TRUCK>();
    case CHARACTER_ENUM::DREK:
      return NamesOf<game::AnimCollection::DREK_FOOD_TRUCK>();
    default:
      return NamesOf<game::AnimCollection::MIREL_FOOD_TRUCK>();
  }
}

/// The animation stem of each kind ("FoodTruck_<stem>_Wait").
inline std::string Stem(FOOD_TYPE type) {
  // Needs an entry for each member of FOOD_TYPE: the builders below loop over the whole
  // enumeration, and at() throws for a kind that is not listed.
  static const std::map<FOOD_TYPE, std::string> stems = {
      {FOOD_TYPE::HAMBURGER, "Hamburger"}, {FOOD_TYPE::XUCXICH, "XucXich"},   {FOOD_TYPE::KEM, "Kem"},
      {FOOD_TYPE::KHOAI, "Khoai"},         {FOOD_TYPE::CHAINUOC, "ChaiNuoc"}, {FOOD_TYPE::COCA, "Coca"}};
  return stems.at(type);
}

inline game::Food* MakeFood(FOOD_TYPE type, const std::string& prefix = "Food_") {
  // The prefix keeps the names apart, such as "Food_COCA" for the icons' food and "Hand_COCA" for
  // a customer's. The skeleton of that kind knows "FoodTruck_Coca_Wait" and
  // "FoodTruck_Coca_Wrong".
  auto* go = kit_test::At(prefix + std::string(engine::EnumName(type)), {0, -900, 0});
  auto* food = go->AddComponent<game::Food>();
  food->p_type = type;
  food->p_skeAnim =
      kit_test::AddSkeleton(go, {"FoodTruck_" + Stem(type) + "_Wait", "FoodTruck_" + Stem(type) + "_Wrong"});
  // A known starting order, which lets a test see the food change to the hand's order later.
  food->p_skeAnim->renderer().sortingOrder = 10;
  return food;
}

inline game::CharacterFood* MakeCustomer(CHARACTER_ENUM character, engine::Vector3 at) {
  auto* go = kit_test::At("Customer_" + std::string(engine::EnumName(character)), at);
  auto* customer = go->AddComponent<game::CharacterFood>();
  customer->p_charName = character;
  customer->p_speed = kSpeed;
  customer->p_skeAnim = kit_test::AddSkeleton(go, CustomerAnimations(character));
  auto* collider = go->AddComponent<engine::BoxCollider2D>();
  collider->set_size({160, 260});
  customer->p_bound = go->AddComponent<game::BoxUtils>();
  // The food position is a child of the bubble, so whatever is attached there grows along with it.
  // The scale set here is the size the bubble must return to after growing from nothing, and it
  // starts hidden because the customer has not asked yet.
  auto* bubble = engine::GameObject::Create("WishBox", go->transform());
  bubble->transform()->set_localPosition({0, 200, 0});
  bubble->transform()->set_localScale({2, 2, 1});
  auto* foodAt = engine::GameObject::Create("FoodPosition", bubble->transform());
  bubble->SetActive(false);
  customer->p_wishBox = bubble;
  customer->p_foodPosition = foodAt->transform();
  // One hand food per kind, as the wish is not known yet when the customer is built.
  for (const auto& member : engine::EnumDeclared<FOOD_TYPE>()) {
    game::Food* hand = MakeFood(member.value, "Hand_");
    hand->transform()->SetParent(go->transform(), false);
    customer->p_foodSprites.emplace_back(hand);
  }
  return customer;
}

/// `count` icons under a root at the origin, each with a slot per food kind.
inline std::vector<game::TouchingIcon*> MakeFoodIcons(int count) {
  std::vector<game::TouchingIcon*> icons;
  auto* root = engine::GameObject::Create("Minigame");
  auto* row = engine::GameObject::Create("PanelIcons", root->transform());
  row->transform()->set_localPosition({0, -300, 0});
  for (int i = 0; i < count; ++i) {
    auto* go = engine::GameObject::Create("Icon_" + std::to_string(i + 1), row->transform());
    // Four icons stand at x -450, -150, 150 and 450, centred on the row; with fewer the right end
    // stays bare. Colliders 200 wide on a step of 300 leave gaps of 100, so a tap on one icon
    // cannot touch its neighbour.
    go->transform()->set_localPosition({-450.0f + 300.0f * static_cast<float>(i), 0, icon_test::kIconZ});
    auto* collider = go->AddComponent<engine::BoxCollider2D>();
    collider->set_size({200, 200});
    collider->set_isTrigger(true);
    auto* icon = go->AddComponent<game::TouchingIcon>();
    icon->p_drawV = icon_test::MakeMark<game::V_Drawner>(go->transform());
    icon->p_drawX = icon_test::MakeMark<game::X_Drawner>(go->transform());
    auto* slots = go->AddComponent<game::CacheFood>();
    for (const auto& member : engine::EnumDeclared<FOOD_TYPE>()) {
      auto* slot =
          engine::GameObject::Create("Slot_" + std::string(engine::EnumName(member.value)), go->transform());
      slot->transform()->set_localPosition({0, 10, 0});
      auto* marker = slot->AddComponent<game::FoodType>();
      marker->p_foodType = member.value;
      slots->p_foodPositons.emplace_back(marker);
    }
    icons.push_back(icon);
  }
  return icons;
}

// Only borrows its pointers and frees nothing. The customers stay in the order they were passed
// in, and a served one remains listed here after it has left the truck's queue.
struct TruckRig {
  game::MinigameFoodTruck* truck = nullptr;
  std::vector<game::CharacterFood*> customers;
  std::vector<engine::Transform*> places;
  std::vector<game::TouchingIcon*> icons;
  std::map<FOOD_TYPE, game::Food*> foods;

  /// The icon holding that kind, or null.
  game::TouchingIcon* IconWith(FOOD_TYPE type) const {
    // Asks the icons afresh on each call, so the answer changes as the row is emptied and
    // refilled. An item found in an icon must carry a Food.
    for (game::TouchingIcon* icon : icons) {
      const engine::GameObject* item = icon->IconObject();
      if (item != nullptr && item->GetComponent<game::Food>()->p_type == type) return icon;
    }
    return nullptr;
  }
  // Empty icons are skipped, so the result does hold a food, just of another kind. Null if there
  // is none.
  game::TouchingIcon* IconWithout(FOOD_TYPE type) const {
    for (game::TouchingIcon* icon : icons) {
      const engine::GameObject* item = icon->IconObject();
      if (item != nullptr && item->GetComponent<game::Food>()->p_type != type) return icon;
    }
    return nullptr;
  }
  // Needs a front customer with a wish. After a serve it speaks of the next customer, so read it
  // before the tap if the old wish still matters.
  FOOD_TYPE FrontWish() const { return truck->GetTopOfQueue()->FoodObject->p_type; }
};

/// Customers of `characters` on as many places 200 apart from x 100, the
/// leave point `leaveDistance` left of the serving point, `iconCount`
/// icons and a food per kind. Started, not yet stepped.
inline TruckRig MakeTruck(const std::vector<CHARACTER_ENUM>& characters, int iconCount = 4,
                          float leaveDistance = 900.0f, int placeCount = -1) {
  game::AudioManager* sounds = game::AudioManager::Instance();
  sounds->AddAudioClip(sound_test::Clip("fall", 1.0f));
  sounds->AddAudioClip(sound_test::Clip("Success-Cute", 1.0f));
  TruckRig rig;
  icon_test::MakeCamera();
  rig.truck = engine::GameObject::Create("MinigameFoodTruck")->AddComponent<game::MinigameFoodTruck>();
  rig.truck->p_takeFoodPosition = kit_test::At("TakeFoodPosition", kServing)->transform();
  rig.truck->p_levePosiotn =
      kit_test::At("LeavePosition", kServing - engine::Vector3{leaveDistance, 0, 0})->transform();
  rig.icons = MakeFoodIcons(iconCount);
  // Without icons there is no row to take as the panel.
  rig.truck->p_panelIcons = rig.icons.empty() ? nullptr : rig.icons[0]->transform()->parent()->gameObject();
  for (game::TouchingIcon* icon : rig.icons) rig.truck->p_PositionIcons.emplace_back(icon);
  // The map and the truck's templates share the same food objects.
  for (const auto& member : engine::EnumDeclared<FOOD_TYPE>()) {
    rig.foods[member.value] = MakeFood(member.value);
    rig.truck->p_foodTemplates.emplace_back(rig.foods[member.value]);
  }
  // A negative count means one place per customer. Passing another number makes the two differ on
  // purpose, such as 2 places for 3 customers.
  const int places = placeCount < 0 ? static_cast<int>(characters.size()) : placeCount;
  for (int i = 0; i < places; ++i) {
    auto* place =
        kit_test::At("Place_" + std::to_string(i + 1), {100.0f + 200.0f * static_cast<float>(i), 0, 0});
    rig.places.push_back(place->transform());
    rig.truck->p_spawnPosition.emplace_back(place->transform());
  }
  for (std::size_t i = 0; i < characters.size(); ++i) {
    // Customers start at x 2000, far from places at 100, 300 and 500, so one found on its place
    // was put there by the truck.
    rig.customers.push_back(MakeCustomer(characters[i], {2000, 0, 0}));
    rig.truck->p_characters.emplace_back(rig.customers.back());
  }
  return rig;
}

}  // namespace food_truck_test
