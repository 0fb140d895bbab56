#pragma once

// CharacterFood: a customer of the food truck (NUVIK, DREK or MIREL). It
// queues, walks up to the serving point, turns to the truck and shows a
// bubble with the food it wishes for; given that food it takes it into its
// hand with a short chain of poses and walks off with it. The chain runs
// on its skeleton's end events: each step acts on the animation that has
// just replaced the ended one. Voices follow the animations' starts and
// completions.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/minigames/kit/character.h"

namespace engine {
class Transform;
}

namespace game {

class AudioHolder;
class Food;
class ShadowCharacter;
class TouchingIcon;

class CharacterFood : public Character {
 public:
  static constexpr float kBubbleSeconds = 0.5f;      ///< the bubble grows in this time
  static constexpr float kPoseSeconds = 1.0f;        ///< each pose of the take holds this long
  static constexpr float kHandOrderShare = 0.4f;     ///< NUVIK: share of its take after which
  static constexpr int kHandOrder = 11;              ///< its hand food is drawn at this order
  static constexpr float kIconShrinkSeconds = 0.5f;  ///< a given icon's food shrinks first
  static constexpr float kWishScale = 0.8f;          ///< the wish inside the bubble

  engine::Ref<engine::GameObject> p_wishBox;      ///< the wish bubble
  engine::Ref<engine::Transform> p_foodPosition;  ///< where the wish shows in the bubble
  engine::Ref<ShadowCharacter> p_shadow;          ///< optional
  std::vector<engine::Ref<Food>> p_foodSprites;   ///< hand foods, one per kind
  engine::Ref<AudioHolder> p_soundsHolder;        ///< its voices

  /// The icon whose food the customer takes first; nothing sets it here.
  engine::Ref<TouchingIcon> FoodIcon;
  /// The wished food: the copy shown in the bubble.
  engine::Ref<Food> FoodObject;

  void SetAnimIdle();
  /// The walk, or the carrying walk once a hand food shows.
  void SetAnimWalk();
  /// Turns to the truck.
  void SetAnimRotateCharacter();

  void SetFoodIconPosition(Food& foodObject);
  void ShowWishingBox();
  void HideWishingBox();
  /// Takes the food, then walks off; `moveCharacters` runs as it sets off.
  void TakeFood(std::function<void()> moveCharacters);
  void ShowFoodHand();
  void ShowFoodHand(int newSortingOder);
  bool IsHaveFood() const { return m_isHaveFood; }

  void ExtendFuntionStart() override;

  static void Reflect(engine::TypeBuilder<CharacterFood>& t);

 private:
  std::string CurrentName() const;
  void RunTake();
  void OnAnimationEnd();
  void OnAnimationStart();
  void OnAnimationComplete();
  void AfterPose(std::function<void(CharacterFood&)> step);
  void WalkOff();
  void OnLeft();
  std::vector<Food*> HandFoods() const;

  std::function<void()> m_moveCharactersInQueue;
  std::optional<engine::Vector3> m_wishBoxScale;
  bool m_isHaveFood = false;
};

}  // namespace game
