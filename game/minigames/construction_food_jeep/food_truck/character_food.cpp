/*
 * Carries one customer from the queue to the exit: it gets a wish, shows it, takes the food, plays
 * a short chain of poses and leaves. MinigameFoodTruck drives it by calling SetFoodIconPosition,
 * ShowWishingBox and then TakeFood. From there the skeleton's events, subscribed in
 * ExtendFuntionStart, take over: OnAnimationEnd looks up which animation now runs and starts or
 * schedules the next, until WalkOff moves the queue and OnLeft reports back to the manager.
 * FoodObject holds the wish and selects the hand food, and m_isHaveFood switches the walk to the
 * carrying one.
 */
#include "game/minigames/construction_food_jeep/food_truck/character_food.h"

#include <string_view>
#include <utility>

#include "engine/core/transform.h"
#include "engine/reflect/enum_info.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/transform_tweens.h"
#include "game/foundation/anim_collection_characters.h"
#include "game/foundation/game_utils.h"
#include "game/minigames/construction_food_jeep/food_truck/food.h"
#include "game/minigames/construction_food_jeep/food_truck/minigame_food_truck.h"
#include "game/minigames/construction_food_jeep/food_truck/shadow_character.h"
#include "game/minigames/construction_food_jeep/icon/touching_icon.h"
#include "game/presentation/audio_holder.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(CharacterFood);
PIMBLE_REGISTER_COMPONENT(ShadowCharacter);

namespace {

using NUVIK = AnimCollection::NUVIK_FOOD_TRUCK;
using DREK = AnimCollection::DREK_FOOD_TRUCK;
using MIREL = AnimCollection::MIREL_FOOD_TRUCK;

constexpr float kVolume = 1.0f;

// A customer's animations. The take chain: `take`, after a pose `pose`,
// at its end `thenAtOnce` when set; `last` is held a pose before the walk
// off.
struct CustomerAnims {
  // AnimsOf fills these by position, so a change of order here must be made in each of its returns
  // too. An empty name means the step does not exist for that customer.
  std::string_view idle, walk, carry, turn, turnWait, take, pose, thenAtOnce, last;
};

CustomerAnims AnimsOf(CHARACTER_ENUM character) {
  using engine::EnumName;
  switch (character) {
    case CHARACTER_ENUM::NUVIK:
      // The only chain with a separate step after the pose. Front runs, one second later Front_Fun
      // is requested, Front_Left follows without a wait, and as `last` it gets one more second
      // before WalkOff.
      return {EnumName(NUVIK::Nuvik_Foodtruck_Wait),       EnumName(NUVIK::Nuvik_Foodtruck_Walk),
              EnumName(NUVIK::Nuvik_Foodtruck_Front_Food), EnumName(NUVIK::Nuvik_Foodtruck_Back),
              EnumName(NUVIK::Nuvik_Foodtruck_Back_Wait),  EnumName(NUVIK::Nuvik_Foodtruck_Front),
              EnumName(NUVIK::Nuvik_Foodtruck_Front_Fun),  EnumName(NUVIK::Nuvik_Foodtruck_Front_Left),
              EnumName(NUVIK::Nuvik_Foodtruck_Front_Left)};
    case CHARACTER_ENUM::DREK:
      // No `thenAtOnce` here, and `pose` and `last` are the same animation: Drek_Front, a second,
      // Drek_Side, a second, then the walk off. MIREL's entry has the same shape.
      return {EnumName(DREK::Drek_Wait),      EnumName(DREK::Drek_Walk),
              EnumName(DREK::Drek_Sidewalk),  EnumName(DREK::Drek_Back),
              EnumName(DREK::Drek_Back_Wait), EnumName(DREK::Drek_Front),
              EnumName(DREK::Drek_Side),      {},
              EnumName(DREK::Drek_Side)};
    case CHARACTER_ENUM::MIREL:
      return {EnumName(MIREL::Mir_Wait),           EnumName(MIREL::Mir_Walk),
              EnumName(MIREL::Mir_CamBanhDi),      EnumName(MIREL::Mir_QuayRaSau),
              EnumName(MIREL::Mir_QuayRaSau_Wait), EnumName(MIREL::Mir_SauRaTruoc),
              EnumName(MIREL::Mir_TruocRaNgang),   {},
              EnumName(MIREL::Mir_TruocRaNgang)};
    // Every name stays empty for other characters. The SetAnim methods then do nothing,
    // OnAnimationEnd returns early and RunTake goes straight to WalkOff.
    default:
      return {};
  }
}

}  // namespace

void CharacterFood::Reflect(engine::TypeBuilder<CharacterFood>& t) {
  // FoodObject is not among the fields, since SetFoodIconPosition fills it at run time.
  t.Base<Character>()
      .Field("p_wishBox", &CharacterFood::p_wishBox, "the wish bubble")
      .Field("p_foodPosition", &CharacterFood::p_foodPosition, "where the wish shows in the bubble")
      .Field("p_shadow", &CharacterFood::p_shadow, "the customer's shadows; optional")
      .Field("p_foodSprites", &CharacterFood::p_foodSprites, "hand foods, one per kind")
      .Field("p_soundsHolder", &CharacterFood::p_soundsHolder, "the customer's voices")
      .Method("SetAnimIdle", &CharacterFood::SetAnimIdle)
      .Method("SetAnimWalk", &CharacterFood::SetAnimWalk)
      .Method("SetAnimRotateCharacter", &CharacterFood::SetAnimRotateCharacter)
      .Method("ShowWishingBox", &CharacterFood::ShowWishingBox)
      .Method("HideWishingBox", &CharacterFood::HideWishingBox);
}

void CharacterFood::ExtendFuntionStart() {
  FoodIcon = {};
  // Hand foods start hidden; ShowFoodHand later activates those that match the wish.
  for (Food* hand : HandFoods()) hand->gameObject()->SetActive(false);
  if (p_shadow) p_shadow->ShowShadow_1();
  if (p_charName == CHARACTER_ENUM::MIREL && p_skeAnim && p_skeAnim->skeleton() != nullptr)
    p_skeAnim->skeleton()->SetToSetupPose();
  engine::AnimationState* state = p_skeAnim ? p_skeAnim->state() : nullptr;
  if (state == nullptr) return;
  // The handlers ignore the entry they are given and ask CurrentName instead, because the chain is
  // decided by what plays now and not by what has ended.
  state->End.Subscribe(this, [this](engine::TrackEntry&) { OnAnimationEnd(); });
  state->Start.Subscribe(this, [this](engine::TrackEntry&) { OnAnimationStart(); });
  state->Complete.Subscribe(this, [this](engine::TrackEntry&) { OnAnimationComplete(); });
}

// Reads track 0 only. The result is empty without a skeleton, a state or a running entry, so
// callers treat an empty name as no animation.
std::string CharacterFood::CurrentName() const {
  engine::AnimationState* state = p_skeAnim ? p_skeAnim->state() : nullptr;
  if (state == nullptr) return {};
  auto entry = state->GetCurrent(0);
  return entry ? entry->animationName() : std::string();
}

// Drops empty slots, so callers can use each pointer unchecked. The list is built anew on each
// call and is meant for immediate use.
std::vector<Food*> CharacterFood::HandFoods() const {
  std::vector<Food*> foods;
  for (const engine::Ref<Food>& food : p_foodSprites) {
    if (food) foods.push_back(food.get());
  }
  return foods;
}

// ---------------------------------------------------------------- poses

void CharacterFood::SetAnimIdle() {
  const CustomerAnims anims = AnimsOf(p_charName);
  if (!anims.idle.empty()) ChangeAnim(std::string(anims.idle), true, false);
}

void CharacterFood::SetAnimWalk() {
  const CustomerAnims anims = AnimsOf(p_charName);
  // RunTake calls ShowFoodHand before WalkOff, which is why the walk to the exit comes out as the
  // carrying one.
  const std::string_view walk = m_isHaveFood ? anims.carry : anims.walk;
  if (!walk.empty()) ChangeAnim(std::string(walk), true, false);
}

void CharacterFood::SetAnimRotateCharacter() {
  const CustomerAnims anims = AnimsOf(p_charName);
  if (!anims.turn.empty()) ChangeAnim(std::string(anims.turn), false, false);
}

// ---------------------------------------------------------------- wish

void CharacterFood::SetFoodIconPosition(Food& foodObject) {
  // Stored before the check below, so the customer has a wish to be judged by even when the bubble
  // has no place to show it.
  FoodObject = engine::Ref<Food>(&foodObject);
  if (!p_foodPosition) return;
  engine::Transform* food = foodObject.transform();
  food->set_position(p_foodPosition->position());
  food->SetParent(p_foodPosition.get(), true);
  // Set after the new parent, because a local scale counts relative to the parent it has at that
  // moment.
  food->set_localScale({kWishScale, kWishScale, 1.0f});
}

void CharacterFood::ShowWishingBox() {
  if (p_wishBox) {
    engine::Transform* bubble = p_wishBox->transform();
    // The scene's scale, taken once: a bubble shown again mid-growth
    // would take its shrunken scale for the full one.
    if (!m_wishBoxScale) m_wishBoxScale = bubble->localScale();
    // Zero scale comes before activation, so the bubble is not seen at full size before it starts
    // to grow.
    bubble->set_localScale({0.0f, 0.0f, 0.0f});
    p_wishBox->SetActive(true);
    engine::tween::Scale(bubble, *m_wishBoxScale, kBubbleSeconds);
  }
  if (FoodObject) FoodObject->gameObject()->SetActive(true);
}

void CharacterFood::HideWishingBox() {
  if (p_wishBox) p_wishBox->SetActive(false);
  if (FoodObject) FoodObject->gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- take

void CharacterFood::TakeFood(std::function<void()> moveCharacters) {
  // Kept until WalkOff, which runs it once the customer has been sent towards the exit.
  m_moveCharactersInQueue = std::move(moveCharacters);
  if (!FoodIcon) {
    RunTake();
    return;
  }
  // The take waits half a second for the icon's food to shrink. The customer is checked again in
  // the callback because it runs later.
  FoodIcon->ScaleObject({0.0f, 0.0f, 0.0f}, kIconShrinkSeconds, [self = engine::Ref<CharacterFood>(this)] {
    if (self) self->RunTake();
  });
}

void CharacterFood::RunTake() {
  // The manager removes the served customer from its queue before TakeFood, so this hides the
  // panel only when nobody else waits.
  if (MinigameFoodTruck* truck = MinigameFoodTruck::Instance()) truck->HideFoodPanel();
  ShowFoodHand();
  const CustomerAnims anims = AnimsOf(p_charName);
  // A customer without a take chain leaves at once rather than never.
  if (anims.take.empty()) {
    WalkOff();
    return;
  }
  ChangeAnim(std::string(anims.take), false, false);
  if (p_charName != CHARACTER_ENUM::NUVIK) return;
  engine::AnimationState* state = p_skeAnim ? p_skeAnim->state() : nullptr;
  auto entry = state != nullptr ? state->GetCurrent(0) : nullptr;
  const float end = entry ? entry->duration() : 0.0f;
  // The hand food is raised to order 11 partway through the take: for a take of 2 seconds, 0.4 * 2
  // gives 0.8 seconds. Without a current entry the delay is zero.
  GameUtils::DelayCallBack(*this, kHandOrderShare * end, [self = engine::Ref<CharacterFood>(this)] {
    if (!self) return;
    for (Food* hand : self->HandFoods()) {
      // Only the hand food that ShowFoodHand has made active is raised; the hidden kinds keep
      // their order.
      if (hand->gameObject()->activeSelf() && hand->p_skeAnim)
        hand->p_skeAnim->renderer().sortingOrder = kHandOrder;
    }
  });
}

void CharacterFood::ShowFoodHand() {
  for (Food* hand : HandFoods()) {
    // Matches by kind, so the hand shows its own object and not the wish copy from the bubble.
    if (FoodObject && hand->p_type == FoodObject->p_type) hand->gameObject()->SetActive(true);
  }
  // Set even when no hand food matches, so the customer still leaves with the carrying walk.
  m_isHaveFood = true;
}

void CharacterFood::ShowFoodHand(int newSortingOder) {
  // The plain overload activates the food first; this one then sets the order on the same matching
  // foods.
  ShowFoodHand();
  for (Food* hand : HandFoods()) {
    if (FoodObject && hand->p_type == FoodObject->p_type && hand->p_skeAnim)
      hand->p_skeAnim->renderer().sortingOrder = newSortingOder;
  }
}

// Runs a step of the chain one second later, with the customer checked first and passed in, so
// steps need not capture it themselves.
void CharacterFood::AfterPose(std::function<void(CharacterFood&)> step) {
  GameUtils::DelayCallBack(*this, kPoseSeconds,
                           [self = engine::Ref<CharacterFood>(this), step = std::move(step)] {
                             if (self) step(*self);
                           });
}

void CharacterFood::OnAnimationEnd() {
  // Read once, before any change below. When Front_Fun gives way to Front_Left in this call,
  // `current` is still Front_Fun, so the test for `last` waits for a later event.
  const std::string current = CurrentName();
  const CustomerAnims anims = AnimsOf(p_charName);
  if (current.empty() || anims.take.empty()) return;
  if (current == anims.turn) {
    ChangeAnim(std::string(anims.turnWait), true, false);
  } else if (current == anims.take) {
    // The name is copied into an owned string because the step runs a second after `anims` is
    // gone.
    AfterPose([pose = std::string(anims.pose)](CharacterFood& self) { self.ChangeAnim(pose, false, false); });
  } else if (!anims.thenAtOnce.empty() && current == anims.pose) {
    ChangeAnim(std::string(anims.thenAtOnce), false, false);
  }
  // Kept apart from the branches above since `last` may equal `pose`, as it does for DREK and
  // MIREL.
  if (current == anims.last) AfterPose([](CharacterFood& self) { self.WalkOff(); });
}

void CharacterFood::WalkOff() {
  SetAnimWalk();
  MinigameFoodTruck* truck = MinigameFoodTruck::Instance();
  engine::Transform* leave = truck != nullptr ? truck->p_levePosiotn.get() : nullptr;
  if (leave != nullptr) {
    SetDestination(leave, true, [self = engine::Ref<CharacterFood>(this)] {
      if (self) self->OnLeft();
    });
  }
  // Run from a copy, so the step may store another action safely.
  if (const std::function<void()> move = m_moveCharactersInQueue) move();
  // Without a leave point the customer counts as gone at once, but only after the queue has moved,
  // so the manager sees the move before CustomerLeft.
  if (leave == nullptr) OnLeft();
}

void CharacterFood::OnLeft() {
  // The manager hears of the departure before the object is switched off.
  if (MinigameFoodTruck* truck = MinigameFoodTruck::Instance()) truck->CustomerLeft();
  gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- voices

void CharacterFood::OnAnimationStart() {
  if (!p_soundsHolder || p_charName != CHARACTER_ENUM::NUVIK) return;
  const std::string current = CurrentName();
  // For NUVIK the laugh belongs to the start of the take and the second voice to the pose after
  // it, so both are heard within one serve.
  if (current == engine::EnumName(NUVIK::Nuvik_Foodtruck_Front)) {
    p_soundsHolder->PlayDirectSound("Laugh-0-Nv", kVolume, false, false, false);
  } else if (current == engine::EnumName(NUVIK::Nuvik_Foodtruck_Front_Fun)) {
    p_soundsHolder->PlayDirectSound("Wow-Nv", kVolume, false, false, false);
  }
}

void CharacterFood::OnAnimationComplete() {
  if (!p_soundsHolder) return;
  const std::string current = CurrentName();
  // Voices the waits. NUVIK and MIREL speak only in the wait facing the truck; DREK also speaks in
  // its plain idle, with two named clips there and two indexed ones at the truck.
  switch (p_charName) {
    case CHARACTER_ENUM::NUVIK:
      if (current == engine::EnumName(NUVIK::Nuvik_Foodtruck_Back_Wait))
        p_soundsHolder->PlayRandomSounds(std::vector<int>{0, 1}, kVolume, false, false, false);
      break;
    case CHARACTER_ENUM::DREK:
      if (current == engine::EnumName(DREK::Drek_Wait)) {
        p_soundsHolder->PlayRandomSounds(std::vector<std::string>{"Im-Hungry-Dk", "Eat-Mm-Dk"}, kVolume,
                                         false, false, false);
      } else if (current == engine::EnumName(DREK::Drek_Back_Wait)) {
        p_soundsHolder->PlayRandomSounds(std::vector<int>{0, 1}, kVolume, false, false, false);
      }
      break;
    case CHARACTER_ENUM::MIREL:
      if (current == engine::EnumName(MIREL::Mir_QuayRaSau_Wait))
        p_soundsHolder->PlayRandomSounds(kVolume, false, false, false);
      break;
    default:
      break;
  }
}

}  // namespace game
