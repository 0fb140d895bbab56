/*
 * Fills a pool with inactive copies of one bot in Awake and hands them out from the front through
 * GetBot; a bot handed out does not come back.
 */
#include "game/minigames/road_rescue/balcony/bot_creator.h"

#include "engine/core/transform.h"
#include "engine/scene_io/scene_builder.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(BotCreator);

void BotCreator::Reflect(engine::TypeBuilder<BotCreator>& t) {
  t.Field("p_templateBot", &BotCreator::p_templateBot, "the bot copied into the pool")
      .Field("p_quantum", &BotCreator::p_quantum, "how many bots the pool holds");
}

void BotCreator::Awake() {
  if (p_templateBot) {
    p_templateBot->SetActive(false);
    for (int i = 0; i < p_quantum; ++i) {
      engine::GameObject* copy = engine::Instantiate(*p_templateBot, transform());
      if (copy == nullptr) break;
      copy->SetActive(false);
      if (Bot* bot = copy->GetComponent<Bot>()) m_bots.emplace_back(bot);
    }
  }
  // Set even without a template or after a failed copy, so that a routine waiting on IsFinish goes
  // on; GetBot returns null once the pool is empty.
  m_isFinish = true;
}

Bot* BotCreator::GetBot() {
  while (!m_bots.empty()) {
    engine::Ref<Bot> bot = m_bots.front();
    m_bots.pop_front();
    if (!bot) continue;  // destroyed while pooled
    bot->gameObject()->SetActive(true);
    return bot.get();
  }
  return nullptr;
}

}  // namespace game
