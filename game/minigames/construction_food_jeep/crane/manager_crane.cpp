/*
 * Decides which item stands at which stop. Start builds the order, has each PositionItem place
 * itself by its index, and only then raises ST_IsSetId and uncovers the scene.
 */
#include "game/minigames/construction_food_jeep/crane/manager_crane.h"

#include <string>

#include "game/foundation/game_manager.h"
#include "game/foundation/game_utils.h"
#include "game/minigames/construction_food_jeep/crane/position_item.h"
#include "game/minigames/kit/minigame_play_flow.h"

namespace game {

namespace {
MinigameRegistration<ManagerCrane> g_instance;
}  // namespace

PIMBLE_REGISTER_COMPONENT(ManagerCrane);

void ManagerCrane::Reflect(engine::TypeBuilder<ManagerCrane>& t) {
  t.Field("p_ListItem", &ManagerCrane::p_ListItem, "MIREL's, DREK's and TANSU's items, in this order");
}

ManagerCrane* ManagerCrane::Instance() { return g_instance.get(); }

int ManagerCrane::Get_ID_Character(CHARACTER_ENUM character) {
  switch (character) {
    case CHARACTER_ENUM::MIREL:
      return 0;
    case CHARACTER_ENUM::TANSU:
      return 2;
    default:
      return 1;
  }
}

// Draws from zero and shifts by min: max 5, min 2 draws 0 to 2 and returns values 2 to 4. Note
// that max comes first.
std::vector<int> ManagerCrane::Random_Position(int max, int min, int count) {
  std::vector<int> values = GameUtils::GetListRandom(max - min, count);
  for (int& v : values) v += min;
  return values;
}

void ManagerCrane::Awake() {
  // An instance that fails to register leaves the shared flag alone.
  if (!g_instance.Register(*this)) return;
  ST_IsSetId = false;
}

void ManagerCrane::Start() {
  // Works on a copy, since the erase below would otherwise shift p_ListItem, whose order
  // Get_ID_Character relies on.
  std::vector<engine::Ref<engine::GameObject>> rest = p_ListItem;
  m_ListItem_Random.clear();
  const auto first = static_cast<std::size_t>(Get_ID_Character(GameManager::Instance()->CharacterName));
  if (first < rest.size()) {
    m_ListItem_Random.push_back(rest[first]);
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(first));
  }
  // For TANSU, index 2 goes first and entries 0 and 1 remain, drawn as 0, 1 or 1, 0.
  const int others = static_cast<int>(rest.size());
  for (const int i : Random_Position(others, 0, others))
    m_ListItem_Random.push_back(rest[static_cast<std::size_t>(i)]);
  for (std::size_t i = 0; i < m_ListItem_Random.size(); ++i) {
    engine::GameObject* item = m_ListItem_Random[i].get();
    PositionItem* place = item != nullptr ? item->GetComponent<PositionItem>() : nullptr;
    // A skipped entry still uses up its index, so the later items keep their stops.
    if (place == nullptr) continue;
    place->Set_Position(static_cast<int>(i));
    if (item->name() == PositionItem::m_NameItem3) continue;
    place->Set_LayerCharacter(i == 1 || item->name() == "Bell" ? "Shadow0" : "Shadow");
  }
  // Raised after the loop because it signals that all placing is done.
  ST_IsSetId = true;
  MinigameFinish::UncoverScene();
}

void ManagerCrane::OnDestroy() { g_instance.Unregister(*this); }

}  // namespace game
