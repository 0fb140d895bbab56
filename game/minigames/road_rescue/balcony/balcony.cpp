/*
 * Answers taps on a balcony by the rules of its scene and, under the automatic police light,
 * compares distances each frame to scare or calm the occupant. SetCharacter comes first, since
 * without an occupant both paths return early. Taps also depend on flags shared through the
 * scene's manager (IsWatering, IsScaling, IsProcessing), which hold back all balconies while one
 * action runs. IsClicked closes a single balcony and is not reopened here.
 */
#include "game/minigames/road_rescue/balcony/balcony.h"

#include "engine/core/transform.h"
#include "game/minigames/road_rescue/balcony/bot.h"
#include "game/minigames/road_rescue/fire_truck/fire_truck.h"
#include "game/minigames/road_rescue/fire_truck/minigame_fire_truck.h"
#include "game/minigames/road_rescue/police/character_police.h"
#include "game/minigames/road_rescue/police/minigame_police.h"
#include "game/presentation/audio_manager.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(Balcony);

void Balcony::Reflect(engine::TypeBuilder<Balcony>& t) {
  t.Field("p_balconyId", &Balcony::p_balconyId, "1..8: the hose and spray animation that reach it")
      .Field("p_cucNuoc", &Balcony::p_cucNuoc, "water splash shown while it is sprayed")
      .Field("p_itemTrans", &Balcony::p_itemTrans, "where the light aims")
      .Field("p_spawnMirelTrans", &Balcony::p_spawnMirelTrans, "where a MIREL figure stands")
      .Field("p_spawnOlkaTrans", &Balcony::p_spawnOlkaTrans, "where an OLKA figure stands")
      .Field("p_spawnBotTrans", &Balcony::p_spawnBotTrans, "where a bot stands")
      .Field("p_charType", &Balcony::p_charType, "the occupant's kind")
      .Field("p_carType", &Balcony::p_carType, "which scene's rules apply")
      .Field("p_size", &Balcony::p_size, "large balconies take characters first");
}

// The cached components belong to the previous occupant and must go with it. IsClicked and
// HandMode are left as they are, so a served balcony stays served with a new occupant.
void Balcony::SetCharacter(engine::GameObject* occupant, CHAR_TYPE kind) {
  m_character = occupant;
  p_charType = kind;
  m_cacheBot.reset();
  m_cachePimble.reset();
}

// Looked up on first use. A failed lookup is not remembered, so an occupant without a Bot is
// searched again on each call.
Bot* Balcony::CacheBot() {
  if (!m_cacheBot && m_character) m_cacheBot = m_character->GetComponent<Bot>();
  return m_cacheBot.get();
}

CharacterPolice* Balcony::CachePimble() {
  if (!m_character) return nullptr;
  if (!m_cachePimble) m_cachePimble = m_character->GetComponent<CharacterPolice>();
  return m_cachePimble.get();
}

void Balcony::OnPointerClick(engine::PointerEventData& /*e*/) {
  // An empty balcony has nobody to spray, light or count.
  if (IsClicked || !m_character) return;
  if (p_carType == CAR_TYPE::FIRE_TRUCK) TapFireTruck();
  if (p_carType == CAR_TYPE::POLICE_CAR) TapPolice();
}

void Balcony::TapFireTruck() {
  MinigameFireTruck* manager = MinigameFireTruck::Instance();
  // Comes before the bot check, so during a spray even a wrong tap gets no reaction.
  if (manager == nullptr || manager->IsWatering) return;
  // A wrong choice leaves IsClicked and the count untouched, so the bot can be tapped again.
  if (p_charType == CHAR_TYPE::BOT) {
    if (Bot* bot = CacheBot()) {
      bot->PlaySoundHolder();
      bot->SetAnimChooseWrong();
    }
    return;
  }
  // Checked before the count is lowered, because without a truck no spray would follow to decide
  // the win.
  if (!manager->p_fireTruck) return;
  // Counted and closed before the spray, whose end decides the win.
  manager->NumPimble -= 1;
  IsClicked = true;
  manager->p_fireTruck->SetAnimWatering(*this);
}

void Balcony::TapPolice() {
  MinigamePolice* manager = MinigamePolice::Instance();
  if (manager == nullptr) return;
  // With the automatic light off, the tap itself turns HandMode on. With it on, HandMode must
  // already be true, or the tap counts as wrong and only a bot reacts to it.
  if (!manager->p_autoRandom) {
    HandMode = true;
  } else if (!HandMode) {
    if (p_charType == CHAR_TYPE::BOT) {
      if (Bot* bot = CacheBot()) bot->SetAnimChooseWrong();
    }
    return;
  }
  if (manager->IsScaling) return;
  // Under the automatic light the bot is caught at once, without sending the light anywhere.
  // IsProcessing is therefore tested only below, where a tap moves the light.
  if (manager->p_autoRandom) {
    if (p_charType != CHAR_TYPE::BOT) return;
    Bot* bot = CacheBot();
    if (bot == nullptr || bot->IsCaught()) return;
    bot->SetAnimChooseCorrect();
    manager->IsScaling = true;
    IsClicked = true;
    return;
  }
  if (manager->IsProcessing) return;
  if (p_charType == CHAR_TYPE::PIMBLE) {
    // The callback holds a Ref, not a bare pointer, so it can check that the figure still exists
    // when it runs. IsClicked stays false, so a character can be lit again.
    engine::Ref<CharacterPolice> pimble(CachePimble());
    manager->SetLightDestination(this, [pimble] {
      if (pimble) pimble->SetAnimScare();
    });
  }
  if (p_charType == CHAR_TYPE::BOT) TakeBotAway();
}

// Relies on TapPolice having found the manager, so the pointer is not tested again here.
void Balcony::TakeBotAway() {
  engine::Ref<Bot> bot(CacheBot());
  if (!bot || bot->IsCaught()) return;
  MinigamePolice* manager = MinigamePolice::Instance();
  manager->SetLightDestination(this, [bot] {
    // A bot the light already caught on the way is no longer chosen.
    MinigamePolice* police = MinigamePolice::Instance();
    if (!bot || bot->IsCaught() || police == nullptr) return;
    bot->SetAnimChooseCorrect();
    if (AudioManager::HasInstance())
      AudioManager::Instance()->PlayNewSoundV1(MinigamePolice::kScreamSound, 1.0f, false, true, nullptr);
    police->IsScaling = true;
  });
  // Set as soon as the light is sent, not when it arrives, so further taps on this balcony cannot
  // send it a second time.
  IsClicked = true;
}

void Balcony::Update() {
  if (p_carType != CAR_TYPE::POLICE_CAR || !m_character || !p_itemTrans) return;
  MinigamePolice* manager = MinigamePolice::Instance();
  if (manager == nullptr || !manager->p_autoRandom || !manager->p_lightCircle) return;
  // A hidden light (after the win) reaches nobody.
  if (!manager->p_lightCircle->activeInHierarchy()) return;
  // Measured in all three axes, so a difference in z counts too. An offset of (60, 80, 0) is
  // exactly 100 and triggers neither call, leaving the occupant as it was; 99 scares and 101
  // calms. The calls repeat every frame, not just when the light crosses the edge.
  const float d =
      engine::Vector3::Distance(p_itemTrans->position(), manager->p_lightCircle->transform()->position());
  if (d > kLightReach) ChangeAnimNoMoreScare();
  if (d < kLightReach) ChangeAnimScare();
}

void Balcony::ChangeAnimScare() {
  if (p_charType == CHAR_TYPE::BOT) {
    Bot* bot = CacheBot();
    // A bot in SADNESS keeps its animation, but one in FUN can still be scared.
    if (bot != nullptr && bot->p_animStatus != ANIM_STATUS::SADNESS) bot->SetAnimScare();
  }
  if (p_charType == CHAR_TYPE::PIMBLE) {
    if (CharacterPolice* pimble = CachePimble()) pimble->SetAnimScare();
  }
}

void Balcony::ChangeAnimNoMoreScare() {
  if (p_charType == CHAR_TYPE::BOT) {
    Bot* bot = CacheBot();
    // FUN is spared here as well as SADNESS. Since this runs every frame the light is away,
    // SetAnimIdle would otherwise cut a FUN animation short at once.
    if (bot != nullptr && bot->p_animStatus != ANIM_STATUS::SADNESS && bot->p_animStatus != ANIM_STATUS::FUN)
      bot->SetAnimIdle();
  }
  if (p_charType == CHAR_TYPE::PIMBLE) {
    if (CharacterPolice* pimble = CachePimble()) pimble->SetAnimNoMoreScare();
  }
}

}  // namespace game
