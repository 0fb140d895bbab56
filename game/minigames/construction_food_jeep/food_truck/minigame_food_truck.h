#pragma once

// MinigameFoodTruck: the manager of the food truck's scene. So far it
// holds what the ingredient icons ask of it: the one manager of the scene
// (which sets the play's vehicle so the icons route here), the busy flag
// of a serve, the front customer of the queue and the judging of a food
// given to it.

#include <deque>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "game/foundation/enum_collection.h"

namespace game {

class Character;
class TouchingIcon;

class MinigameFoodTruck : public engine::Component {
 public:
  /// The scene's manager, or null.
  static MinigameFoodTruck* Instance();

  /// The waiting customers, front first.
  std::deque<engine::Ref<Character>> m_queue;

  /// A serve runs: the icons take no taps or drags.
  bool IsProcessing() const { return m_isProcessing; }
  void SetIsProcessing(bool processing) { m_isProcessing = processing; }

  /// The front customer, or null when nobody waits.
  Character* GetTopOfQueue() const;
  /// A food given to the front customer by tap or by drop.
  virtual void OnClickFoodIcon(FOOD_TYPE foodType, TouchingIcon& icon);

  void Awake() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<MinigameFoodTruck>& /*t*/) {}

 private:
  bool m_isProcessing = false;
};

}  // namespace game
