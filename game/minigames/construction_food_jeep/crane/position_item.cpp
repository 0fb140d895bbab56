/*
 * Puts an item and its figure on the point of a stop order and passes that order to the component
 * that takes the tap.
 */
#include "game/minigames/construction_food_jeep/crane/position_item.h"

#include "engine/core/transform.h"
#include "game/minigames/construction_food_jeep/crane/character_crane.h"
#include "game/presentation/sorting_layer.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(PositionItem);

void PositionItem::Reflect(engine::TypeBuilder<PositionItem>& t) {
  t.Field("P_ListPosition", &PositionItem::P_ListPosition, "placement points of stop order 0, 1, 2")
      .Field("Character", &PositionItem::Character, "the item's figure; may be empty");
}

void PositionItem::Set_Position(int index) {
  // A bad index or an empty point returns before anything changes, so position and stop id stay as
  // they were.
  if (index < 0 || index >= static_cast<int>(P_ListPosition.size())) return;
  const engine::GameObject* point = P_ListPosition[static_cast<std::size_t>(index)].get();
  if (point == nullptr) return;
  const engine::Vector3 at = point->transform()->position();
  transform()->set_position(at);
  if (Character) {
    // Offsets count from the point: (1000, 300) puts Drek at (1200, 100) and Tansu at (1010, 130).
    // A figure with another name is not moved here.
    if (Character->name() == m_NameItem1) Character->transform()->set_position(at + kDrekOffset);
    if (Character->name() == m_NameItem2) Character->transform()->set_position(at + kTansuOffset);
  }
  engine::GameObject* tappable = gameObject();
  if (gameObject()->name() == m_NameItem3) {
    // Child index 1 needs at least two children.
    tappable = transform()->childCount() > 1 ? transform()->GetChild(1)->gameObject() : nullptr;
  }
  if (Character_Crane* item = tappable != nullptr ? tappable->GetComponent<Character_Crane>() : nullptr)
    item->Set_IDItem(index);
}

void PositionItem::Set_LayerCharacter(const std::string& name) {
  if (!Character) return;
  if (SortingLayer* layer = Character->GetComponent<SortingLayer>()) layer->Set_Layer(name);
}

}  // namespace game
