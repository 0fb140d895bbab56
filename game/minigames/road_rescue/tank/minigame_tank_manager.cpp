/*
 * Runs one round of the tank scene. Awake claims the shared instance slot and gives bots already
 * listed in m_bots their hover points; Start spawns bots when that list is empty, then sets off
 * the tank's drive, the end of the hint and the seating of the character. Taps come in through
 * OnClickBot, which aims the tank and picks a shot or a miss. CheckFinish reads the same m_bots
 * list to decide the win and hands over to the next scene after a delay.
 */
#include "game/minigames/road_rescue/tank/minigame_tank_manager.h"

#include <algorithm>
#include <iterator>

#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/scene_io/scene_builder.h"
#include "game/foundation/box_utils.h"
#include "game/foundation/camera_utils.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/game_utils.h"
#include "game/journey/stb_loader.h"
#include "game/minigames/kit/character_type.h"
#include "game/minigames/kit/movement.h"
#include "game/minigames/road_rescue/street/environment_manager.h"
#include "game/minigames/road_rescue/tank/balloom.h"
#include "game/minigames/road_rescue/tank/bots_tank.h"
#include "game/minigames/road_rescue/tank/tank_manager.h"
#include "game/presentation/bone_spawner.h"

namespace game {

namespace {
// One registration shared by Instance, Awake and OnDestroy, so the pointer that Instance returns
// follows what those two register and unregister.
MinigameRegistration<MinigameTankManager> g_instance;
}  // namespace

PIMBLE_REGISTER_COMPONENT(MinigameTankManager);

void MinigameTankManager::Reflect(engine::TypeBuilder<MinigameTankManager>& t) {
  t.Field("p_cameUtils", &MinigameTankManager::p_cameUtils, "view size the landed bots leave")
      .Field("p_sloader", &MinigameTankManager::p_sloader, "the storyboard loader; optional")
      .Field("p_spawnArena", &MinigameTankManager::p_spawnArena, "hover area of coloured bots")
      .Field("p_spawnBotArena", &MinigameTankManager::p_spawnBotArena, "hover area of spawned black bots")
      .Field("p_spawnBotArena_1", &MinigameTankManager::p_spawnBotArena_1,
             "hover area of the first black bot")
      .Field("p_spawnBotArena_2", &MinigameTankManager::p_spawnBotArena_2)
      .Field("p_spawnBotArena_3", &MinigameTankManager::p_spawnBotArena_3)
      .Field("p_spawnBotArena_4", &MinigameTankManager::p_spawnBotArena_4)
      .Field("p_spawnPosition", &MinigameTankManager::p_spawnPosition, "where spawned bots appear")
      .Field("p_moveInBgPos", &MinigameTankManager::p_moveInBgPos, "where the tank drives at the start")
      .Field("p_enviroment", &MinigameTankManager::p_enviroment, "the street")
      .Field("p_tank", &MinigameTankManager::p_tank, "the tank")
      .Field("p_botTemplate", &MinigameTankManager::p_botTemplate, "template of spawned bots")
      .Field("p_scrollSpeed", &MinigameTankManager::p_scrollSpeed, "landed bots drift left, units per second")
      .Field("p_numBotColor", &MinigameTankManager::p_numBotColor, "coloured bots to spawn")
      .Field("P_numBotBlack", &MinigameTankManager::P_numBotBlack, "black bots to spawn")
      .Field("p_maxRoadHeight", &MinigameTankManager::p_maxRoadHeight, "highest landing height")
      .Field("p_minRoadHeight", &MinigameTankManager::p_minRoadHeight, "lowest landing height")
      .Field("m_voiceTutorial", &MinigameTankManager::m_voiceTutorial, "the spoken hint")
      .Field("m_soundBg", &MinigameTankManager::m_soundBg, "the music")
      .Field("m_bots", &MinigameTankManager::m_bots, "bots placed in the scene")
      .Field("p_characters", &MinigameTankManager::p_characters, "the character figures")
      .Field("p_spawnInstant", &MinigameTankManager::p_spawnInstant,
             "bots appear at their hover point at once")
      .Method("CheckFinish", &MinigameTankManager::CheckFinish)
      .Method("SetPositionBots", &MinigameTankManager::SetPositionBots)
      .Method("MoveTankIntoBackground", &MinigameTankManager::MoveTankIntoBackground)
      .Method("SetCharacterOnTank", &MinigameTankManager::SetCharacterOnTank)
      .Method("ChangeSceneDecor", &MinigameTankManager::ChangeSceneDecor)
      .Method("LoadSceneSTBFinal", &MinigameTankManager::LoadSceneSTBFinal);
}

MinigameTankManager* MinigameTankManager::Instance() { return g_instance.get(); }

void MinigameTankManager::Awake() {
  // When Register turns this component down, Awake ends here and the bots keep the places and
  // parents they have in the scene.
  if (!g_instance.Register(*this)) return;
  if (!m_bots.empty()) SetPositionBots();
}

void MinigameTankManager::OnDestroy() { g_instance.Unregister(*this); }

// An empty m_bots means that no bots were placed in the scene, so they are spawned here. With
// p_spawnInstant they are in the list before Start goes on; otherwise two routines run side by
// side, so 5 coloured and 5 black bots arrive as one of each kind per frame.
void MinigameTankManager::Start() {
  if (m_bots.empty()) {
    if (p_spawnInstant) {
      SpawnBots(p_numBotColor, p_spawnArena.get(), false);
      SpawnBots(P_numBotBlack, p_spawnBotArena.get(), true);
    } else {
      StartRoutine(WaitSpawnBots(p_numBotColor, p_spawnArena, false));
      StartRoutine(WaitSpawnBots(P_numBotBlack, p_spawnBotArena, true));
    }
  }
  MoveTankIntoBackground();
  // The hint's length decides when EndHint runs. Without a source or a clip the delay is 0, so the
  // music still gets its volume for play.
  const float hint = m_voiceTutorial && m_voiceTutorial->clip() ? m_voiceTutorial->clip()->length() : 0.0f;
  // The callback may run after the manager is gone, so it holds a Ref and tests it instead of
  // using a bare this.
  GameUtils::DelayCallBack(*this, hint, [self = engine::Ref<MinigameTankManager>(this)] {
    if (self) self->EndHint();
  });
  // Any seating still pending is dropped before its handle is overwritten, since a lost handle
  // could no longer be cancelled.
  GameUtils::KillSched(m_SetCharRoutine);
  m_SetCharRoutine = GameUtils::DelayCallBackV2(0.0f, [self = engine::Ref<MinigameTankManager>(this)] {
    if (self) self->SetCharacterOnTank();
  });
  MinigameFinish::UncoverScene();
}

void MinigameTankManager::EndHint() {
  if (m_voiceTutorial) m_voiceTutorial->gameObject()->SetActive(false);
  if (m_soundBg) m_soundBg->set_volume(0.5f);
}

// Gives each placed bot its hover point. Black bots take the four numbered areas in list order,
// while the others share p_spawnArena: a list of blue, black, black puts the black ones in
// p_spawnBotArena_1 and p_spawnBotArena_2.
void MinigameTankManager::SetPositionBots() {
  BoxUtils* const blackArenas[] = {p_spawnBotArena_1.get(), p_spawnBotArena_2.get(), p_spawnBotArena_3.get(),
                                   p_spawnBotArena_4.get()};
  std::size_t black = 0;
  for (const auto& bot : m_bots) {
    // An empty entry is skipped before the count, so it uses up no black area.
    if (!bot) continue;
    bot->gameObject()->SetActive(true);
    bot->transform()->SetParent(transform());
    if (bot->p_botColor == BOT_COLOR::BLACK) {
      // A fifth or later black bot keeps the hover point it was placed
      // with, and so does a bot whose area is missing.
      if (black < std::size(blackArenas) && blackArenas[black] != nullptr) {
        bot->InitPosition = RandomSpawnPosition(blackArenas[black]);
      }
      // The count goes up even when the area was missing, which keeps bot and area numbers paired:
      // without p_spawnBotArena_2 the third black bot still gets p_spawnBotArena_3.
      ++black;
    } else if (p_spawnArena) {
      bot->InitPosition = RandomSpawnPosition(p_spawnArena.get());
    }
    // The bot is moved to its hover point and its movement gets that same point as destination, so
    // the two agree and no older target pulls it away.
    if (p_spawnInstant) {
      bot->transform()->set_position(bot->InitPosition);
      if (bot->p_movement) bot->p_movement->SetDestination(bot->InitPosition, nullptr);
    }
  }
}

// Draws x and y independently between the area's sides. An area from -200 to 200 across and 100 to
// 300 up gives, for instance, (35, 240, 0).
engine::Vector3 MinigameTankManager::RandomSpawnPosition(BoxUtils* arena) const {
  if (arena == nullptr) return {};
  // GetBound comes before the four sides are read; keep this order.
  arena->GetBound();
  return {engine::Random::Range(arena->Left(), arena->Right()),
          engine::Random::Range(arena->Bottom(), arena->Top()), 0.0f};
}

// Each call draws anew, so a caller that needs one fixed landing height must keep the result.
float MinigameTankManager::RandomHitGroundHeight() const {
  return engine::Random::Range(p_minRoadHeight, p_maxRoadHeight);
}

// Spawns the whole batch within the call; a count of zero or less spawns nothing.
void MinigameTankManager::SpawnBots(int numbot, BoxUtils* arena, bool isBlackBot) {
  for (int i = 0; i < numbot; ++i) SpawnBot(arena, isBlackBot);
}

// The wait comes before each bot, the first included, so m_bots gains nothing in the frame the
// routine starts. The area is passed as a Ref by value because the routine lives on over several
// frames, and it is read again for each bot.
engine::Routine MinigameTankManager::WaitSpawnBots(int numbot, engine::Ref<BoxUtils> arena, bool isBlackBot) {
  for (int i = 0; i < numbot; ++i) {
    co_await engine::WaitNextFrame{};
    SpawnBot(arena.get(), isBlackBot);
  }
}

// Copies the template and adds the copy to m_bots, the list that CheckFinish judges. Without a
// template, or without a Bots_Tank on the copy, the list stays as it was.
void MinigameTankManager::SpawnBot(BoxUtils* arena, bool isBlackBot) {
  if (!p_botTemplate) return;
  engine::GameObject* copy = engine::Instantiate(*p_botTemplate);
  auto* bot = copy != nullptr ? copy->GetComponent<Bots_Tank>() : nullptr;
  if (bot == nullptr) return;
  // The copy is placed before it is activated, so it does not show up first at the template's
  // position.
  if (p_spawnPosition) copy->transform()->set_position(p_spawnPosition->position());
  copy->SetActive(true);
  copy->transform()->SetParent(transform());
  // InitPosition is the hover point, apart from p_spawnPosition where the copy stands now. Only
  // instant mode puts the copy on it here.
  bot->InitPosition = RandomSpawnPosition(arena);
  // Spawned bots come in two colours: whatever is not black is made blue, and CheckFinish waits
  // for the black ones alone.
  bot->p_botColor = isBlackBot ? BOT_COLOR::BLACK : BOT_COLOR::BLUE;
  if (p_spawnInstant) copy->transform()->set_position(bot->InitPosition);
  m_bots.emplace_back(bot);
}

// The street is frozen first and resumed from the arrival callback. If the tank has no Movement or
// no target is set, no drive starts and this method does not resume the street.
void MinigameTankManager::MoveTankIntoBackground() {
  if (p_enviroment) p_enviroment->Freeze();
  auto* mover = p_tank ? p_tank->gameObject()->GetComponent<Movement>() : nullptr;
  if (mover == nullptr || !p_moveInBgPos) return;
  // The callback captures the street itself and not the manager, so it needs nothing but the
  // street to still exist on arrival.
  mover->SetDestination(p_moveInBgPos.get(), [street = p_enviroment] {
    if (street) street->Resume();
  });
}

// Picks the first figure whose p_character equals the game's current character and seats it at
// once, or when the tank's bones are finished. With no match nobody is seated.
void MinigameTankManager::SetCharacterOnTank() {
  if (!GameManager::HasInstance() || !p_tank || !p_tank->p_boneSpawner) return;
  const CHARACTER_ENUM wanted = GameManager::Instance()->CharacterName;
  const auto figure = std::find_if(p_characters.begin(), p_characters.end(), [wanted](const auto& type) {
    return type && type->p_character == wanted;
  });
  if (figure == p_characters.end()) return;
  engine::Ref<engine::GameObject> seated((*figure)->gameObject());
  BoneSpawner* bones = p_tank->p_boneSpawner.get();
  if (bones->IsFinish()) {
    SeatOn(*seated);
    return;
  }
  // The last bone is needed as the seat, so seating waits for the spawner's OnFinish. The figure
  // is held as a Ref and tested again, because it may be gone by then.
  bones->OnFinish.Subscribe(this, [this, seated] {
    if (seated) SeatOn(*seated);
  });
}

// The figure's placement in the scene is its seat relative to the bone.
void MinigameTankManager::SeatOn(engine::GameObject& figure) {
  // The bone is looked up at seating time and not handed in, since the deferred call runs after
  // the bones were spawned.
  engine::GameObject* bone = p_tank && p_tank->p_boneSpawner ? p_tank->p_boneSpawner->LastBone() : nullptr;
  if (bone == nullptr) return;
  figure.SetActive(true);
  figure.transform()->SetParent(bone->transform(), false);
}

// Aims at the balloon, or at the bot itself when it has none. The shell is given no target:
// LaunchShell later copies the cannon's angle, so the turn made here is what sets its course.
void MinigameTankManager::OnClickBot(Bots_Tank& bot) {
  if (!p_tank) return;
  const engine::Vector3 aim =
      bot.p_balloon ? bot.p_balloon->transform()->position() : bot.transform()->position();
  p_tank->RotateMainCannon(aim);
  if (bot.p_botColor == BOT_COLOR::BLACK) {
    p_tank->ShootProjectile();
  } else {
    p_tank->ShootNoProjectile();
  }
}

// Counts a bot as down when its entry is empty, it is not black, or it is on the ground. With five
// black bots, four landings change nothing and the fifth wins. A list without black bots counts as
// all down.
void MinigameTankManager::CheckFinish() {
  // Stops calls made after the win, so the hand-over is not scheduled a second time.
  if (m_finish.IsFinished()) return;
  const bool allDown = std::all_of(m_bots.begin(), m_bots.end(), [](const engine::Ref<Bots_Tank>& bot) {
    return !bot || bot->p_botColor != BOT_COLOR::BLACK || bot->p_onGround;
  });
  // Win is called only when all are down, because of the short circuit, and the hand-over needs it
  // to return true.
  if (!allDown || !m_finish.Win()) return;
  MinigameFinish::HandOverAfter(*this, kHandOverDelay, p_sloader.get(), DecorLoad::Direct);
}

// Loads the decor in the same Direct mode that CheckFinish passes to the hand-over.
void MinigameTankManager::ChangeSceneDecor() { MinigameFinish::LoadDecor(DecorLoad::Direct); }

void MinigameTankManager::LoadSceneSTBFinal() { MinigameFinish::FadeToStoryboardScene(); }

}  // namespace game
