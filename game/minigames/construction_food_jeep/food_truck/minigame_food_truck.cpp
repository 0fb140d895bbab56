/*
 * Runs the serve loop of the scene, from seating the customers to the win. SetupMinigame gives
 * each customer a place, an icon food and a copy of that food as its wish, then sends the front
 * one to the serving point. OnClickFoodIcon judges a given food; the right one pops the front,
 * clears m_serve and calls TakeFood, whose callback moves the queue and may refill the row. The
 * customer's exit, the next wish and the returned row each set a flag in m_serve, and
 * ReleaseWhenServed opens the icons once the needed ones are set. m_foods is the pool of foods not
 * yet put in an icon.
 */
#include "game/minigames/construction_food_jeep/food_truck/minigame_food_truck.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/scene_io/scene_builder.h"
#include "engine/tween/transform_tweens.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/game_utils.h"
#include "game/journey/stb_loader.h"
#include "game/minigames/construction_food_jeep/food_truck/character_food.h"
#include "game/minigames/construction_food_jeep/food_truck/food.h"
#include "game/minigames/construction_food_jeep/icon/touching_icon.h"
#include "game/presentation/audio_holder.h"
#include "game/presentation/audio_manager.h"

namespace game {

namespace {

// Filled in Awake and given up in OnDestroy; Instance reads it, so it is null outside that span.
MinigameRegistration<MinigameFoodTruck> g_instance;

const char* const kWrongSound = "fall";
const char* const kRightSound = "Success-Cute";

void PlaySound(const char* clip) {
  AudioManager::Instance()->PlayNewSoundV1(clip, 1.0f, false, false, nullptr);
}

// Copies the non-empty references, so loops over the result can dereference without a check, and
// callers can erase from it without touching the scene's list.
template <typename T>
std::vector<engine::Ref<T>> Present(const std::vector<engine::Ref<T>>& list) {
  std::vector<engine::Ref<T>> present;
  for (const engine::Ref<T>& entry : list) {
    if (entry) present.push_back(entry);
  }
  return present;
}

void SetOrder(Food& food, int order) {
  if (food.p_skeAnim) food.p_skeAnim->renderer().sortingOrder = order;
}

}  // namespace

PIMBLE_REGISTER_COMPONENT(MinigameFoodTruck);

void MinigameFoodTruck::Reflect(engine::TypeBuilder<MinigameFoodTruck>& t) {
  t.Field("p_sLoader", &MinigameFoodTruck::p_sLoader, "the storyboard loader; optional")
      .Field("p_takeFoodPosition", &MinigameFoodTruck::p_takeFoodPosition, "serving point")
      .Field("p_levePosiotn", &MinigameFoodTruck::p_levePosiotn, "where served customers walk off")
      .Field("p_panelIcons", &MinigameFoodTruck::p_panelIcons, "panel of the icon row")
      .Field("p_foodTemplates", &MinigameFoodTruck::p_foodTemplates, "the foods of the scene")
      .Field("p_characters", &MinigameFoodTruck::p_characters, "the customers")
      .Field("p_spawnPosition", &MinigameFoodTruck::p_spawnPosition, "queue places")
      .Field("p_PositionIcons", &MinigameFoodTruck::p_PositionIcons, "the icon row")
      .Method("HideFoodPanel", &MinigameFoodTruck::HideFoodPanel)
      .Method("CheckFinishGame", &MinigameFoodTruck::CheckFinishGame)
      .Method("HideAllFood", &MinigameFoodTruck::HideAllFood)
      .Method("LoadSceneSTBFinal", &MinigameFoodTruck::LoadSceneSTBFinal)
      .Method("ChangeScene", &MinigameFoodTruck::ChangeScene);
}

MinigameFoodTruck* MinigameFoodTruck::Instance() { return g_instance.get(); }

void MinigameFoodTruck::Awake() {
  // An instance that fails to register leaves the game's car type alone.
  if (!g_instance.Register(*this)) return;
  // The icons route by the play's vehicle.
  GameManager::Instance()->CarType = CAR_TYPE::FOOD_TRUCK;
}

void MinigameFoodTruck::OnDestroy() { g_instance.Unregister(*this); }

void MinigameFoodTruck::Start() {
  // The pool must be filled before SetupMinigame, which draws from it.
  m_foods = Present(p_foodTemplates);
  m_isProcessing = false;
  SetupMinigame();
  MinigameFinish::UncoverScene();
}

CharacterFood* MinigameFoodTruck::GetTopOfQueue() const {
  return m_queue.empty() ? nullptr : m_queue.front().get();
}

// ---------------------------------------------------------------- set-up

void MinigameFoodTruck::SetupMinigame() {
  std::vector<engine::Vector3> free;
  for (const auto& place : p_spawnPosition) {
    if (place) free.push_back(place->position());
  }
  std::vector<engine::Ref<CharacterFood>> placed;
  for (const engine::Ref<CharacterFood>& customer : Present(p_characters)) {
    // With 3 places and 4 customers, the fourth finds the list empty and is hidden, so it never
    // enters the queue.
    if (free.empty()) {
      engine::LogWarning("MinigameFoodTruck: no queue place left for {}", customer->gameObject()->name());
      customer->gameObject()->SetActive(false);
      continue;
    }
    const auto at = free.begin() + engine::Random::Range(0, static_cast<int>(free.size()));
    customer->transform()->set_position(*at);
    customer->SetAnimIdle();
    // A drawn place leaves the list, so the next customer draws from the remaining ones.
    free.erase(at);
    placed.push_back(customer);
  }
  // The queue follows the order of the places, not of the customers: whoever was dealt the first
  // occupied place becomes the front.
  for (const auto& place : p_spawnPosition) {
    if (!place) continue;
    for (const engine::Ref<CharacterFood>& customer : placed) {
      // The positions can be compared exactly because the customer was put on that very position
      // above. Inactive customers get neither food nor a turn.
      if (customer->transform()->position() != place->position() || !customer->gameObject()->activeSelf())
        continue;
      TouchingIcon* icon = RandomFoodPosition();
      // A food is drawn only once an icon is found, so a full row does not use up the pool.
      engine::GameObject* picked = icon != nullptr ? RandomFood() : nullptr;
      Food* food = picked != nullptr ? picked->GetComponent<Food>() : nullptr;
      if (food == nullptr) {
        engine::LogWarning("MinigameFoodTruck: no {} left for {}", icon == nullptr ? "icon" : "food",
                           customer->gameObject()->name());
        customer->gameObject()->SetActive(false);
        continue;
      }
      // Filling the icon now keeps RandomFoodPosition from offering it to the next customer.
      PutInIcon(*food, *icon);
      customer->SetFoodIconPosition(*CreateFoodIcon(*food, *icon->transform()));
      // The bubble and the wish copy stay hidden until this customer reaches the front and WalkUp
      // shows them.
      customer->HideWishingBox();
      m_queue.push_back(customer);
    }
  }
  if (m_queue.empty()) return;
  // The lock and the flags are set before WalkUp, because without a serving point WalkUp finishes
  // at once and may already release them. With nobody leaving and the row in place, only `wishing`
  // is still open.
  m_isProcessing = true;
  // Only the front's walk up is awaited.
  m_serve = {.left = true, .wishing = false, .rowShown = true};
  WalkUp(*m_queue.front(), p_takeFoodPosition.get());
}

TouchingIcon* MinigameFoodTruck::RandomFoodPosition() const {
  std::vector<engine::Ref<TouchingIcon>> icons = Present(p_PositionIcons);
  while (!icons.empty()) {
    const auto at = icons.size() == 1
                        ? icons.begin()
                        : icons.begin() + engine::Random::Range(0, static_cast<int>(icons.size()));
    // An icon that holds food is struck from the copy and another is drawn, so the search ends
    // after at most as many draws as there are icons.
    if ((*at)->IconObject() == nullptr) return at->get();
    icons.erase(at);
  }
  return nullptr;
}

engine::GameObject* MinigameFoodTruck::RandomFood() {
  if (m_foods.empty()) return nullptr;
  const auto at = m_foods.begin() + engine::Random::Range(0, static_cast<int>(m_foods.size()));
  engine::GameObject* food = (*at)->gameObject();
  // Taken out of the pool, so the same food cannot land in two icons of one filling.
  m_foods.erase(at);
  return food;
}

Food* MinigameFoodTruck::CreateFoodIcon(const Food& food, engine::Transform& parent) {
  // The copy starts as a child of the icon. SetFoodIconPosition then moves it to the bubble, while
  // the original stays in the icon.
  engine::GameObject* copy = engine::Instantiate(*food.gameObject(), &parent);
  // A food built in code copies as a bare object: it still needs its kind.
  Food* wish = copy->GetComponent<Food>();
  if (wish == nullptr) {
    wish = copy->AddComponent<Food>();
    wish->p_type = food.p_type;
  }
  copy->transform()->set_position(parent.position());
  SetOrder(*wish, kFoodOrder);
  return wish;
}

engine::GameObject* MinigameFoodTruck::SetPositionFoodIcon(engine::GameObject& object,
                                                           engine::Transform& parent) {
  object.transform()->set_position(parent.position());
  object.transform()->SetParent(&parent, true);
  if (Food* food = object.GetComponent<Food>()) SetOrder(*food, kFoodOrder);
  return &object;
}

// Binds the scene's own food to the icon, not a copy. Used both at set-up and when the row is
// refilled.
void MinigameFoodTruck::PutInIcon(Food& food, TouchingIcon& icon) {
  icon.SetIconObject(food.gameObject());
  icon.SaveMesh(food.p_skeAnim.get());
  icon.SetSpawnPosition();
}

// ---------------------------------------------------------------- walks

void MinigameFoodTruck::WalkUp(CharacterFood& customer, engine::Transform* to) {
  // Runs on arrival: the customer turns, asks, and then the serve is checked, as this may be the
  // last thing it was waiting for.
  auto arrived = [self = engine::Ref<MinigameFoodTruck>(this),
                  front = engine::Ref<CharacterFood>(&customer)] {
    if (!self || !front) return;
    front->SetAnimRotateCharacter();
    front->ShowWishingBox();
    self->m_serve.wishing = true;
    self->ReleaseWhenServed();
  };
  // Without a serving point the customer asks where it stands.
  if (to == nullptr) {
    engine::LogWarning("MinigameFoodTruck: no serving point");
    arrived();
    return;
  }
  customer.SetAnimWalk();
  customer.SetDestination(to, false, std::move(arrived));
}

// Moves everyone up one place. If S was served and A, B, C wait, A goes to where S stood, B to A
// and C to B.
void MinigameFoodTruck::MoveCharactersInQueue(engine::Transform& servedAt) {
  engine::Transform* ahead = &servedAt;
  for (std::size_t i = 0; i < m_queue.size(); ++i) {
    CharacterFood& customer = *m_queue[i];
    // The target is saved before `ahead` moves on to this customer; the other way round it would
    // be sent to itself.
    engine::Transform* target = ahead;
    ahead = customer.transform();
    // Only the new front turns and shows a wish; the others go back to idle on arrival.
    if (i == 0) {
      WalkUp(customer, target);
      continue;
    }
    customer.SetAnimWalk();
    customer.SetDestination(target, false, [waiting = engine::Ref<CharacterFood>(&customer)] {
      if (waiting) waiting->SetAnimIdle();
    });
  }
  // With nobody left there is no wish to wait for.
  if (m_queue.empty()) m_serve.wishing = true;
  // Without a mark the row stays as it is. The release then comes from the front's arrival or from
  // CustomerLeft.
  if (!CheckReset()) {
    m_serve.rowShown = true;
    return;
  }
  HideAllFood();
  for (const engine::Ref<TouchingIcon>& icon : Present(p_PositionIcons)) icon->ResetValue();
  // Foods shrink for 0.5 seconds and the refill waits 0.6, so they are gone 0.1 seconds before new
  // ones are placed.
  GameUtils::DelayCallBack(*this, kRefillDelay, [self = engine::Ref<MinigameFoodTruck>(this)] {
    if (!self) return;
    const CharacterFood* front = self->GetTopOfQueue();
    // The front is looked up now, not when the delay began. With no wish to plant, the row counts
    // as shown so that the serve does not wait for it.
    if (front == nullptr || !front->FoodObject) {
      self->m_serve.rowShown = true;
      self->ReleaseWhenServed();
      return;
    }
    self->ReplantFoodIcon(front->FoodObject->p_type);
    self->ShowIconOnScreen([self] {
      if (!self) return;
      self->m_serve.rowShown = true;
      self->ReleaseWhenServed();
    });
  });
}

// ---------------------------------------------------------------- judging

void MinigameFoodTruck::OnClickFoodIcon(FOOD_TYPE foodType, TouchingIcon& icon) {
  CharacterFood* front = GetTopOfQueue();
  // Nobody to serve, or a customer that wishes for nothing.
  if (front == nullptr || !front->FoodObject) return;
  if (front->p_soundsHolder) front->p_soundsHolder->Stop();
  if (foodType != front->FoodObject->p_type) {
    PlaySound(kWrongSound);
    // The wrong sound plays on each try, but an icon that already shows a mark gets no second
    // cross and no new wobble.
    if (icon.ShowingSymbol()) return;
    if (Food* food = icon.IconObject() != nullptr ? icon.IconObject()->GetComponent<Food>() : nullptr)
      food->ChangeAnimWrong();
    icon.ShowX(nullptr);
    return;
  }
  PlaySound(kRightSound);
  m_isProcessing = true;
  // All three flags must be cleared before TakeFood, since a customer without a take chain sets
  // some of them before that call returns.
  m_serve = {};
  front->HideWishingBox();
  // Keeps hold of the customer across the pop, which drops the queue's reference.
  engine::Ref<CharacterFood> served(front);
  // Must come before TakeFood: HideFoodPanel, the queue move and the win check all count on the
  // served customer being out of the queue.
  m_queue.pop_front();
  // The tick first: a customer that leaves at once moves the queue inside
  // TakeFood, and the row is refilled only when a mark shows.
  if (!icon.ShowingSymbol()) icon.ShowV(nullptr);
  served->TakeFood([self = engine::Ref<MinigameFoodTruck>(this), served] {
    if (self && served) self->MoveCharactersInQueue(*served->transform());
  });
}

void MinigameFoodTruck::CustomerLeft() {
  m_serve.left = true;
  ReleaseWhenServed();
  // With three customers the queue empties when the third is served, but the win waits until that
  // customer has left.
  CheckFinishGame();
}

void MinigameFoodTruck::ReleaseWhenServed() {
  // Called after each event, in whatever order they come. With `left` and `wishing` set but
  // `rowShown` still false the icons stay locked, unless the queue is empty, when leaving alone is
  // enough.
  if (m_serve.left && (m_queue.empty() || (m_serve.wishing && m_serve.rowShown))) m_isProcessing = false;
}

// ---------------------------------------------------------------- row

bool MinigameFoodTruck::CheckReset() const {
  // One marked icon is enough to reset the whole row, whether the mark is a tick or a cross.
  return std::any_of(p_PositionIcons.begin(), p_PositionIcons.end(),
                     [](const engine::Ref<TouchingIcon>& icon) { return icon && icon->ShowingSymbol(); });
}

void MinigameFoodTruck::HideAllFood() {
  // Covers all foods of the scene, not just those in icons. ShowIconOnScreen later reactivates
  // only the ones planted again.
  for (const engine::Ref<Food>& food : Present(p_foodTemplates)) {
    engine::Ref<engine::GameObject> object(food->gameObject());
    engine::tween::Scale(food->transform(), {0.0f, 0.0f, 0.0f}, kScaleSeconds)
        .OnComplete(
            [object] {
              if (object) object->SetActive(false);
            },
            this);
  }
}

void MinigameFoodTruck::ReplantFoodIcon(FOOD_TYPE foodType) {
  // All foods return to the pool first, including those from the last filling.
  m_foods = Present(p_foodTemplates);
  std::vector<engine::Ref<TouchingIcon>> icons = Present(p_PositionIcons);
  if (icons.empty()) return;
  const auto drawn = icons.begin() + engine::Random::Range(0, static_cast<int>(icons.size()));
  const auto wished = std::find_if(m_foods.begin(), m_foods.end(),
                                   [foodType](const auto& food) { return food->p_type == foodType; });
  // The wished food is planted first, and both it and its icon are taken out. With 3 icons and 5
  // foods, the other two icons draw from the remaining four, so the wish cannot be overwritten. If
  // no food has the wished kind, every icon is filled at random.
  if (wished != m_foods.end()) {
    PutInIcon(**wished, **drawn);
    m_foods.erase(wished);
    icons.erase(drawn);
  }
  for (const engine::Ref<TouchingIcon>& icon : icons) {
    engine::GameObject* picked = RandomFood();
    if (picked == nullptr) {
      engine::LogWarning("MinigameFoodTruck: fewer foods than icons; {} stays empty",
                         icon->gameObject()->name());
      // Clears the food from the last filling, so ShowIconOnScreen passes over this icon.
      icon->SetIconObject(nullptr);
      icon->SaveMesh(nullptr);
      continue;
    }
    PutInIcon(*picked->GetComponent<Food>(), *icon);
  }
}

void MinigameFoodTruck::ShowIconOnScreen(std::function<void()> shown) {
  std::vector<TouchingIcon*> filled;
  for (const engine::Ref<TouchingIcon>& icon : Present(p_PositionIcons)) {
    if (icon->IconObject() != nullptr) filled.push_back(icon.get());
  }
  // With nothing to grow, no callback would ever come, so `shown` runs now and the waiting serve
  // can go on.
  if (filled.empty()) {
    if (shown) shown();
    return;
  }
  // Shared by all the callbacks. With three filled icons it counts 3, 2, 1, 0, and only the last
  // to finish runs `shown`.
  auto pending = std::make_shared<std::size_t>(filled.size());
  for (TouchingIcon* icon : filled) {
    // HideAllFood switched the object off after shrinking it, so it must be active again before it
    // grows.
    icon->IconObject()->SetActive(true);
    icon->ScaleObject(engine::Vector3::One(), kScaleSeconds, [pending, shown] {
      if (--*pending == 0 && shown) shown();
    });
  }
}

void MinigameFoodTruck::HideFoodPanel() {
  // RunTake calls this on every serve; the panel goes only when the queue is already empty.
  if (!m_queue.empty()) return;
  GameUtils::DelayCallBack(*this, kPanelHideDelay, [self = engine::Ref<MinigameFoodTruck>(this)] {
    if (self && self->p_panelIcons) self->p_panelIcons->SetActive(false);
  });
}

// ---------------------------------------------------------------- win

void MinigameFoodTruck::CheckFinishGame() {
  // Does nothing while customers wait, so CustomerLeft can call it after each departure.
  if (m_queue.empty()) m_finish.Finish(p_sLoader.get(), DecorLoad::Direct);
}

void MinigameFoodTruck::LoadSceneSTBFinal() { MinigameFinish::FadeToStoryboardScene(); }

void MinigameFoodTruck::ChangeScene() { MinigameFinish::LoadDecor(DecorLoad::Direct); }

}  // namespace game
