/*
 * Runs the police scene from seating the figures to the win. SetUp fills the balconies in a
 * routine and counts the bots into NumBot; Update then either moves the light or counts down its
 * rest. In the automatic mode the two alternate: SetTimeCoolDown, RandomActiveSlot,
 * SetLightDestination, MoveLight and back again, while in the by-tap mode a caller sets the
 * destination. A balcony's HandMode is turned on only when the light arrives, and CheckFinish
 * leads to Win when the last bot is gone.
 */
#include "game/minigames/road_rescue/police/minigame_police.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/foundation/game_manager.h"
#include "game/journey/stb_loader.h"
#include "game/minigames/kit/vector_steps.h"
#include "game/minigames/road_rescue/balcony/house_setup.h"
#include "game/minigames/road_rescue/police/character_police.h"
#include "game/presentation/audio_controller.h"
#include "game/presentation/audio_manager.h"

namespace game {

namespace {
MinigameRegistration<MinigamePolice> g_instance;

// The aim is the balcony's item point if it has one, otherwise the balcony itself; movement and
// distance tests share it so that they agree.
engine::Vector3 AimOf(const Balcony& slot) {
  return slot.p_itemTrans ? slot.p_itemTrans->position() : slot.transform()->position();
}
}  // namespace

PIMBLE_REGISTER_COMPONENT(MinigamePolice);

void MinigamePolice::Reflect(engine::TypeBuilder<MinigamePolice>& t) {
  t.Field("p_sLoader", &MinigamePolice::p_sLoader, "closing storyboards")
      .Field("p_moveLightSpeed", &MinigamePolice::p_moveLightSpeed,
             "light step per frame after the first trip")
      .Field("p_firstLightSpeed", &MinigamePolice::p_firstLightSpeed,
             "light step per frame on the first trip")
      .Field("p_light", &MinigamePolice::p_light, "the beam")
      .Field("p_lightCircle", &MinigamePolice::p_lightCircle, "the circle at the beam's end")
      .Field("p_pointLight", &MinigamePolice::p_pointLight, "where caught bots fly to")
      .Field("p_botCreator", &MinigamePolice::p_botCreator, "the bot pool")
      .Field("p_soundTutorial", &MinigamePolice::p_soundTutorial, "spoken hint at the start")
      .Field("p_characters", &MinigamePolice::p_characters, "the scene's character figures")
      .Field("p_balconys", &MinigamePolice::p_balconys, "every balcony")
      .Field("p_autoRandom", &MinigamePolice::p_autoRandom, "the light wanders on its own")
      .Method("SetTimeCoolDown", &MinigamePolice::SetTimeCoolDown)
      .Method("DisableInteractive", &MinigamePolice::DisableInteractive)
      .Method("ActiveSoundBots", &MinigamePolice::ActiveSoundBots);
}

MinigamePolice* MinigamePolice::Instance() { return g_instance.get(); }

void MinigamePolice::Awake() {
  // Even a second copy sets the vehicle: entering the scene means the police car.
  GameManager::Instance()->CarType = CAR_TYPE::POLICE_CAR;
  if (!g_instance.Register(*this)) return;
  NumBot = 0;
  IsScaling = false;
}

void MinigamePolice::OnDestroy() { g_instance.Unregister(*this); }

void MinigamePolice::Start() {
  // Started before the draw below, because RandomActiveSlot takes from the list that SetUp fills
  // ahead of its first wait.
  StartRoutine(SetUp());
  if (!m_activeSlot) {
    // Picks a target without sending the light: IsProcessing, which the draw sets, is taken back,
    // and the beam stays dark until MoveLight turns it on.
    m_activeSlot = RandomActiveSlot();
    m_isLightMove = false;
    IsProcessing = false;
    if (p_light) p_light->set_enabled(false);
  }
  if (p_soundTutorial) p_soundTutorial->Play();
  MinigameFinish::UncoverScene();
}

// The order matters: characters take their places first, and only the small balconies they leave
// are offered to bots. NumBot is judged after the last bot is seated.
engine::Routine MinigamePolice::SetUp() {
  HouseSides house = SortBalconies(p_balconys, CAR_TYPE::POLICE_CAR);
  for (const engine::Ref<Balcony>& balcony : p_balconys) {
    if (balcony) m_listSlotRandom.push_back(balcony);
  }
  std::vector<CharacterPolice*> waiting;
  for (const engine::Ref<CharacterPolice>& character : p_characters) {
    if (character) waiting.push_back(character.get());
  }
  // HandMode stays off for a freshly filled balcony until the light reaches it.
  const auto seat = [](CharacterPolice& character, Balcony& balcony) {
    PlaceAt(*character.transform(), StandPoint(balcony, character.p_charName, true), balcony);
    character.SetAnimIdle();
    balcony.SetCharacter(character.gameObject(), CHAR_TYPE::PIMBLE);
    balcony.HandMode = false;
  };
  for (const engine::Ref<Balcony>& balcony : house.large) {
    if (waiting.empty()) break;
    CharacterPolice* character = TakeRandom(waiting);
    // TakeRandom has already removed the figure, so the value falls with each one: of three
    // figures the first gets 3, the next 2, the last 1.
    LowerSortingOrder(*character, static_cast<int>(waiting.size()) + 1);
    seat(*character, *balcony);
  }
  for (CharacterPolice* character : waiting) {
    // No small balcony left: the figure stays out of the play.
    if (house.small.empty()) {
      character->gameObject()->SetActive(false);
      continue;
    }
    // Drawing also removes the balcony from house.small, so the bot loop below does not meet it
    // again.
    seat(*character, *TakeRandom(house.small));
  }
  if (p_botCreator) {
    engine::Ref<BotCreator> pool = p_botCreator;
    // The lambda holds its own reference and also ends the wait if the pool disappears, so the
    // set-up cannot hang on it.
    engine::WaitUntil filled{[pool] { return !pool || pool->IsFinish(); }};
    co_await filled;
    for (const engine::Ref<Balcony>& balcony : house.small) {
      Bot* taken = (balcony && p_botCreator) ? p_botCreator->GetBot() : nullptr;
      if (taken == nullptr) continue;  // the pool ran dry: the balcony stays empty
      engine::Ref<Bot> bot(taken);
      PlaceAt(*bot->transform(), balcony->p_spawnBotTrans.get(), *balcony);
      // A bot that vanishes or is switched off ends the wait as well; otherwise it would hold up
      // all the balconies after it.
      engine::WaitUntil started{
          [bot] { return !bot || bot->IsCreated() || !bot->gameObject()->activeInHierarchy(); }};
      co_await started;
      // Either may have gone during the wait. Skipping here keeps NumBot from counting a bot that
      // nobody could catch.
      if (!bot || !balcony) continue;
      bot->p_pointLight = p_pointLight;
      m_bots.push_back(bot);
      balcony->SetCharacter(bot->gameObject(), CHAR_TYPE::BOT);
      balcony->HandMode = false;
      NumBot += 1;
    }
  }
  ActiveSoundBots();
  // A house without bots has nothing to catch: won at once.
  if (NumBot <= 0) {
    Win();
    co_return;
  }
  if (p_autoRandom) SetTimeCoolDown();
}

void MinigamePolice::Update() {
  if (m_isLightMove) {
    MoveLight();
    if (!p_autoRandom) JudgeByTap();
  }
  if (!p_autoRandom || !m_isCountdown) return;
  // The test comes before the subtraction, so the trip starts one frame after the time is used up:
  // with 0.5 s frames, 2.5 s takes five frames and the sixth sets off.
  if (m_runtime <= 0.0f) {
    m_isCountdown = false;
    // When no balcony is open neither a trip nor a new countdown begins, and the light stays where
    // it is.
    if (Balcony* slot = RandomActiveSlot()) SetLightDestination(slot, nullptr);
  } else {
    m_runtime -= engine::Time::deltaTime();
  }
}

// Makes one step per call. Arrival is handled on the call after the step that brought the light
// within kArrived, because a step returns early.
void MinigamePolice::MoveLight() {
  if (p_light) p_light->set_enabled(true);
  if (engine::Vector3::Distance(m_lightPos, m_destination) > kArrived) {
    // Units per frame, not per second: the light's pace follows the frame rate.
    m_lightPos = VectorSteps::MoveTowards(m_lightPos, m_destination,
                                          m_isFirstLight ? p_firstLightSpeed : p_moveLightSpeed);
    UpdateLineRenderer(m_lightPos);
    return;
  }
  // The balcony accepts taps from now until DisableInteractive, which the next automatic draw
  // calls.
  if (m_activeSlot) m_activeSlot->HandMode = true;
  m_isLightMove = false;
  IsProcessing = false;
  m_previousActiveSlot = m_activeSlot;
  m_isFirstLight = false;
  if (p_autoRandom) {
    SetTimeCoolDown();
    return;
  }
  // The callback is moved out and the member emptied before the call, so a callback may send the
  // light off again with a new callback without losing it.
  const std::function<void()> callback = std::move(m_callback);
  m_callback = nullptr;
  if (callback) callback();
}

// Scares or calms by the distance from the light circle. During a trip the balcony just left has
// to be tested too, or its character would stay scared; on that side bots are not handled.
void MinigamePolice::JudgeByTap() {
  const engine::Vector3 circle = p_lightCircle ? p_lightCircle->transform()->position() : m_lightPos;
  if (m_activeSlot) {
    if (engine::Vector3::Distance(circle, AimOf(*m_activeSlot)) > Balcony::kLightReach) {
      m_activeSlot->ChangeAnimNoMoreScare();
    } else {
      m_activeSlot->ChangeAnimScare();
    }
  }
  // Before the first arrival there is no previous balcony.
  if (m_previousActiveSlot && m_previousActiveSlot->p_charType == CHAR_TYPE::PIMBLE &&
      engine::Vector3::Distance(circle, AimOf(*m_previousActiveSlot)) > Balcony::kLightReach) {
    m_previousActiveSlot->ChangeAnimNoMoreScare();
  }
}

Balcony* MinigamePolice::RandomActiveSlot() {
  DisableInteractive();
  // Empty references are dropped while drawing, so the loop ends with a live balcony or an empty
  // list.
  engine::Ref<Balcony> slot;
  while (!slot && !m_listSlotRandom.empty()) slot = TakeRandom(m_listSlotRandom);
  if (!slot) return nullptr;  // nothing to visit: no trip
  m_destination = AimOf(*slot);
  // Refilled as soon as the last entry is drawn, leaving out clicked balconies: with four in the
  // list, the fourth draw starts the next round.
  if (m_listSlotRandom.empty()) {
    for (const engine::Ref<Balcony>& balcony : p_balconys) {
      if (balcony && !balcony->IsClicked) m_listSlotRandom.push_back(balcony);
    }
  }
  IsProcessing = true;
  return slot.get();
}

// A call during a trip redirects the light from where it is and replaces the earlier callback,
// which then does not run. A null slot leaves the current trip alone.
void MinigamePolice::SetLightDestination(Balcony* slot, std::function<void()> callback) {
  if (slot == nullptr) return;
  m_destination = AimOf(*slot);
  m_activeSlot = slot;
  m_callback = std::move(callback);
  m_isLightMove = true;
  IsProcessing = true;
}

void MinigamePolice::DisableInteractive() {
  for (const engine::Ref<Balcony>& balcony : p_balconys) {
    if (balcony) balcony->HandMode = false;
  }
}

void MinigamePolice::ActiveSoundBots() {
  std::size_t heard = 0;
  for (const engine::Ref<Bot>& bot : m_bots) {
    if (heard == kAudibleBots) return;
    // Inactive bots do not use up one of the two places, so a repeated call can unmute the next
    // bot in line.
    if (!bot || !bot->gameObject()->activeInHierarchy()) continue;
    if (auto* sounds = bot->gameObject()->GetComponent<AudioController>()) sounds->UnMute();
    ++heard;
  }
}

void MinigamePolice::SetTimeCoolDown() {
  // A rest already running is not lengthened by another call.
  if (m_isCountdown) return;
  m_isCountdown = true;
  m_runtime = m_timeCountDown;
}

void MinigamePolice::UpdateLineRenderer(engine::Vector3 currentPos) {
  // Point 1 exists only if the line has at least two points.
  if (p_light && p_light->positionCount() > 1) p_light->SetPosition(1, currentPos);
  if (p_lightCircle) p_lightCircle->transform()->set_position(currentPos);
}

// Expects one call for each bot taken away: with three bots the third call reaches 0 and wins.
void MinigamePolice::CheckFinish() {
  NumBot -= 1;
  if (NumBot == 0) Win();
  ActiveSoundBots();
}

void MinigamePolice::Win() {
  if (m_finish.IsFinished()) return;
  if (p_lightCircle) p_lightCircle->SetActive(false);
  if (p_light) p_light->set_enabled(false);
  // Clearing both flags stops Update from moving the light or starting another trip after the win.
  m_isLightMove = false;
  m_isCountdown = false;
  for (const engine::Ref<CharacterPolice>& character : p_characters) {
    if (character) character->SetAnimFun();
  }
  m_finish.Win();
  if (AudioManager::HasInstance()) {
    AudioManager::Instance()->PlayNewSoundV1(kFanfareSound, 0.9f, false, true, nullptr);
    AudioManager::Instance()->PlayNewSoundV1(kCheerSound, 1.0f, false, true, nullptr);
  }
  MinigameFinish::HandOverAfter(*this, kWinDelay, p_sLoader.get(), DecorLoad::Fade);
}

}  // namespace game
