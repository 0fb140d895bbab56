#pragma once

// MinigameFoodTruck: the manager of the food truck's scene. Customers
// queue on the scene's places; the front one walks up to the serving
// point and shows the food it wishes for. The icon row shows foods; the
// child gives one by tap or by dropping it on the customer. A wrong food
// earns a cross; the right one a tick, and the customer takes it and walks
// off while the queue moves up and the row is refilled with a choice that
// holds the next wish. While a serve runs (until the served customer has
// left, the next one shows its wish and the row is back) the icons take no
// taps or drags. The last customer gone wins the play.

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "game/foundation/enum_collection.h"
#include "game/minigames/kit/minigame_play_flow.h"

namespace engine {
class Transform;
}

namespace game {

class CharacterFood;
class Food;
class STB_Loader;
class TouchingIcon;

class MinigameFoodTruck : public engine::Component {
 public:
  static constexpr float kPanelHideDelay = 0.75f;  ///< after the last take
  static constexpr float kScaleSeconds = 0.5f;     ///< foods shrink away and grow back
  static constexpr float kRefillDelay = 0.6f;      ///< after the walk off begins
  static constexpr int kFoodOrder = 200;           ///< a wish copy's sorting order

  /// The scene's manager, or null.
  static MinigameFoodTruck* Instance();

  engine::Ref<STB_Loader> p_sLoader;                            ///< closing storyboards; may be empty
  engine::Ref<engine::Transform> p_takeFoodPosition;            ///< the serving point
  engine::Ref<engine::Transform> p_levePosiotn;                 ///< where served customers walk off
  engine::Ref<engine::GameObject> p_panelIcons;                 ///< the icon row's panel
  std::vector<engine::Ref<Food>> p_foodTemplates;               ///< the foods of the scene
  std::vector<engine::Ref<CharacterFood>> p_characters;         ///< the customers
  std::vector<engine::Ref<engine::Transform>> p_spawnPosition;  ///< queue places
  std::vector<engine::Ref<TouchingIcon>> p_PositionIcons;       ///< the icon row

  /// The waiting customers, front first.
  std::deque<engine::Ref<CharacterFood>> m_queue;

  /// A serve runs: the icons take no taps or drags.
  bool IsProcessing() const { return m_isProcessing; }
  void SetIsProcessing(bool processing) { m_isProcessing = processing; }
  bool IsFinished() const { return m_finish.IsFinished(); }

  /// The front customer, or null when nobody waits.
  CharacterFood* GetTopOfQueue() const;
  /// A food given to the front customer by tap or by drop.
  virtual void OnClickFoodIcon(FOOD_TYPE foodType, TouchingIcon& icon);
  /// After the last take: hides the icon panel a moment later.
  void HideFoodPanel();
  /// A served customer reached the leave point.
  void CustomerLeft();
  /// Wins once the queue is empty.
  void CheckFinishGame();

  void SetupMinigame();
  /// A random icon without food; null when every icon holds one.
  TouchingIcon* RandomFoodPosition() const;
  /// Takes a random free food; null when none is left.
  engine::GameObject* RandomFood();
  /// A copy of `food` at `parent`, its child, drawn at kFoodOrder.
  Food* CreateFoodIcon(const Food& food, engine::Transform& parent);
  /// Places `object` itself at `parent`, its child, at kFoodOrder.
  engine::GameObject* SetPositionFoodIcon(engine::GameObject& object, engine::Transform& parent);
  /// Fills the row again: one random icon gets `foodType`.
  void ReplantFoodIcon(FOOD_TYPE foodType);
  void HideAllFood();
  /// Grows every icon's food back; `shown` runs when all have grown.
  void ShowIconOnScreen(std::function<void()> shown);
  /// Any icon shows a mark.
  bool CheckReset() const;
  void LoadSceneSTBFinal();
  void ChangeScene();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<MinigameFoodTruck>& t);

 private:
  /// What a serve waits for before the icons open again.
  struct Serve {
    bool left = false;      ///< the served customer reached the leave point
    bool wishing = false;   ///< the new front shows its bubble (or nobody is left)
    bool rowShown = false;  ///< the row has grown back (or was not reset)
  };

  void WalkUp(CharacterFood& customer, engine::Transform* to);
  void MoveCharactersInQueue(engine::Transform& servedAt);
  void PutInIcon(Food& food, TouchingIcon& icon);
  void ReleaseWhenServed();

  std::vector<engine::Ref<Food>> m_foods;
  Serve m_serve;
  bool m_isProcessing = false;
  MinigameFinish m_finish;
};

}  // namespace game
