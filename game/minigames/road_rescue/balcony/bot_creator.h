#pragma once

// BotCreator: the pool of balcony bots. At creation it hides its template
// and builds p_quantum hidden copies under itself; the managers wait for
// IsFinish and then take one bot per balcony, activated.

#include <deque>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "game/minigames/road_rescue/balcony/bot.h"

namespace game {

class BotCreator : public engine::Component {
 public:
  engine::Ref<engine::GameObject> p_templateBot;  ///< the bot copied into the pool
  int p_quantum = 0;                              ///< how many bots the pool holds
  bool m_isFinish = false;                        ///< the pool is filled

  /// The next pool bot, activated; null when the pool is empty.
  Bot* GetBot();
  bool IsFinish() const { return m_isFinish; }

  void Awake() override;

  static void Reflect(engine::TypeBuilder<BotCreator>& t);

 private:
  std::deque<engine::Ref<Bot>> m_bots;
};

}  // namespace game
