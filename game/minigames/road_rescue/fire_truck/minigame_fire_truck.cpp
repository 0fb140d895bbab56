/*
 * Fills the fire-truck house and decides its win. Start launches SetUp, which shares the balconies
 * out in order: characters on the large ones, the remaining characters and then the fires on the
 * small ones, and bots on what is left once their pool is filled. TakeRandom removes each small
 * balcony it deals out, so none gets two occupants. NumPimble goes up with each character or fire
 * placed, and CheckFinish starts the closing when it is no longer above 0.
 */
#include "game/minigames/road_rescue/fire_truck/minigame_fire_truck.h"

#include "engine/core/transform.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/game_utils.h"
#include "game/journey/stb_loader.h"
#include "game/minigames/road_rescue/balcony/house_setup.h"
#include "game/minigames/road_rescue/fire_truck/character_fire_truck.h"
#include "game/minigames/road_rescue/fire_truck/fire_truck.h"

namespace game {

namespace {
MinigameRegistration<MinigameFireTruck> g_instance;
}  // namespace

PIMBLE_REGISTER_COMPONENT(MinigameFireTruck);

void MinigameFireTruck::Reflect(engine::TypeBuilder<MinigameFireTruck>& t) {
  t.Field("p_botCreator", &MinigameFireTruck::p_botCreator, "pool of bots for the small balconies")
      .Field("p_sLoader", &MinigameFireTruck::p_sLoader, "closing storyboards")
      .Field("p_fireTruck", &MinigameFireTruck::p_fireTruck, "the truck")
      .Field("p_fires", &MinigameFireTruck::p_fires, "fires put on small balconies")
      .Field("p_characters", &MinigameFireTruck::p_characters, "the scene's character figures")
      .Field("p_balconys", &MinigameFireTruck::p_balconys, "every balcony of the house")
      .Field("p_soundBG", &MinigameFireTruck::p_soundBG, "background music")
      .Method("CheckFinish", &MinigameFireTruck::CheckFinish);
}

MinigameFireTruck* MinigameFireTruck::Instance() { return g_instance.get(); }

void MinigameFireTruck::Awake() { g_instance.Register(*this); }

void MinigameFireTruck::OnDestroy() { g_instance.Unregister(*this); }

void MinigameFireTruck::Start() {
  IsWatering = false;
  StartRoutine(SetUp());
  MinigameFinish::UncoverScene();
}

engine::Routine MinigameFireTruck::SetUp() {
  // Lives in the routine's frame, so house.small is still there after the wait for the bots.
  HouseSides house = SortBalconies(p_balconys, CAR_TYPE::FIRE_TRUCK);
  std::vector<CharacterFireTruck*> waiting;
  for (const engine::Ref<CharacterFireTruck>& character : p_characters) {
    if (character) waiting.push_back(character.get());
  }
  // The large balconies first; these characters keep the scene's pose.
  for (const engine::Ref<Balcony>& balcony : house.large) {
    if (waiting.empty()) break;
    CharacterFireTruck* character = TakeRandom(waiting);
    // TakeRandom has already shortened the list, hence the + 1: of three characters the first goes
    // down by 3, the next by 2 and the last by 1, so equal starting orders end up distinct.
    LowerSortingOrder(*character, static_cast<int>(waiting.size()) + 1);
    PlaceAt(*character->transform(), StandPoint(*balcony, character->p_charName, false), *balcony);
    balcony->SetCharacter(character->gameObject(), CHAR_TYPE::PIMBLE);
    balcony->HandMode = false;
    NumPimble += 1;
  }
  // A figure or fire with no small balcony left stays out of the play.
  for (CharacterFireTruck* character : waiting) {
    if (house.small.empty()) {
      character->gameObject()->SetActive(false);
      continue;
    }
    character->SetAnimIdle();
    const engine::Ref<Balcony> balcony = TakeRandom(house.small);
    PlaceAt(*character->transform(), StandPoint(*balcony, character->p_charName, false), *balcony);
    balcony->SetCharacter(character->gameObject(), CHAR_TYPE::PIMBLE);
    balcony->HandMode = true;
    NumPimble += 1;
  }
  // Fires count in NumPimble like characters, so the win waits for them too.
  for (const engine::Ref<engine::GameObject>& fire : p_fires) {
    if (!fire) continue;
    if (house.small.empty()) {
      fire->SetActive(false);
      continue;
    }
    const engine::Ref<Balcony> balcony = TakeRandom(house.small);
    PlaceAt(*fire->transform(), nullptr, *balcony);
    balcony->SetCharacter(fire.get(), CHAR_TYPE::FIRE);
    balcony->HandMode = true;
    NumPimble += 1;
  }
  if (!p_botCreator) co_return;
  // A pool destroyed during the wait also ends it; PlaceBots then finds no creator and returns.
  engine::Ref<BotCreator> pool = p_botCreator;
  engine::WaitUntil filled{[pool] { return !pool || pool->IsFinish(); }};
  co_await filled;
  PlaceBots(house.small);
}

// Bots are not added to NumPimble, so they do not hold up the win. With 6 small balconies, 2
// characters and 3 fires on them, one is left for a bot.
void MinigameFireTruck::PlaceBots(const std::vector<engine::Ref<Balcony>>& balconies) {
  if (!p_botCreator) return;
  for (const engine::Ref<Balcony>& balcony : balconies) {
    if (!balcony) continue;
    Bot* bot = p_botCreator->GetBot();
    if (bot == nullptr) return;  // the pool ran dry: the rest stay empty
    PlaceAt(*bot->transform(), nullptr, *balcony);
    bot->SetAnimIdle();
    balcony->SetCharacter(bot->gameObject(), CHAR_TYPE::BOT);
    balcony->HandMode = false;
  }
}

void MinigameFireTruck::CheckFinish() {
  // FireTruck calls this after each spray; m_celebrating keeps a later call from starting a second
  // closing during the delay.
  if (NumPimble > 0 || m_celebrating) return;
  m_celebrating = true;
  if (p_soundBG) p_soundBG->Stop();
  // Changed at once, while the closing itself waits kWinDelay; the hand-over then depends on Win
  // returning true.
  GameManager::Instance()->GameFlow = GAME_FLOW::END_STB;
  GameUtils::DelayCallBack(*this, kWinDelay, [this] {
    if (m_finish.Win()) MinigameFinish::HandOver(p_sLoader.get(), DecorLoad::Direct);
  });
}

}  // namespace game
