/*
 * Drives the police minigame's manager and its character figures on small hand-built scenes and
 * checks them frame by frame. The manager's light rests, travels to a balcony and is served there:
 * a bot is scared away, while a character is only frightened and calms down once the light leaves.
 * CheckFinish counts bots off, and reaching zero triggers the celebration and then the request for
 * the final storyboard. The light can run by itself or wait for taps, and tests cover both ways.
 * Rigs are wired before the first frame is stepped, because the manager does its setup during that
 * frame.
 */
#include "game/minigames/road_rescue/police/minigame_police.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "game/minigames/road_rescue/police/character_police.h"
#include "game/presentation/audio_controller.h"
#include "game/presentation/audio_manager.h"
#include "tests/game/minigames/balcony/balcony_test_support.h"

namespace {

using balcony_test::MakeBalcony;
using balcony_test::MakeBot;
using balcony_test::Tap;
using game::ANIM_STATUS;
using game::CAR_TYPE;
using game::CHAR_TYPE;
using game::CHARACTER_ENUM;

void Frames(testing_support::TestEngine& t, int n) { t.Frames(n, balcony_test::kFrame); }

// Builds a character without a shipped prefab: a skeleton holding the clips of all three
// characters, so one list serves whichever is asked for, plus the audio controller. The voice
// holder is attached only when voices are given, so a figure made without them must not be passed
// to Voice.
game::CharacterPolice* Figure(CHARACTER_ENUM character, const std::vector<std::string>& voices = {}) {
  engine::GameObject* go = engine::GameObject::Create("Pimble_" + std::string(engine::EnumName(character)));
  kit_test::AddSkeleton(
      go, {"Olka_Police_Wait", "Olka_Police_Light", "Olka_Police_AfterLight", "Olka_Police_AfterLight_Loop",
           "Olka_Police_AfterLight_Wait", "Olka_Police_Fun", "Drek_Wait", "Drek_Light", "Drek_AfterLight",
           "Drek_AfterLight_Loop", "Drek_AfterLight_Wait", "Drek_Fun", "Mir_Wait", "Mir_Light",
           "Mir_AfterLight", "Mir_AfterLight_Wait", "Mir_Fun"});
  go->AddComponent<game::AudioController>();
  auto* figure = go->AddComponent<game::CharacterPolice>();
  figure->p_charName = character;
  if (!voices.empty()) figure->p_soundsHolder = balcony_test::AddVoices(go, voices);
  return figure;
}

// Dereferences the voice holder, so the figure must have been made with at least one voice.
std::string Voice(game::CharacterPolice& figure) { return balcony_test::Voice(*figure.p_soundsHolder); }

std::string Current(game::CharacterPolice& figure) { return kit_test::Current(figure.p_skeAnim.get()); }

// The vehicle is set as soon as the component is added, before any frame runs, whereas the surplus
// copy is gone only after the next frame.
TEST(minigames, PoliceEveryCopySetsTheVehicleAndTheFirstStaysRegistered) {
  testing_support::TestEngine t;
  game::GameManager* game = game::GameManager::Instance();
  game->CarType = CAR_TYPE::JEEP;
  auto* first = engine::GameObject::Create("First")->AddComponent<game::MinigamePolice>();
  first->NumBot = 1;
  EXPECT_EQ(game->CarType, CAR_TYPE::POLICE_CAR);
  // Put back to another vehicle so that the next check cannot pass on the value the first copy
  // left behind.
  game->CarType = CAR_TYPE::JEEP;
  engine::GameObject* second = engine::GameObject::Create("Second");
  second->AddComponent<game::MinigamePolice>();
  // The reference turns false once its object is destroyed; the raw pointer could not be tested
  // for that after the frame.
  engine::Ref<engine::GameObject> secondRef(second);
  EXPECT_EQ(game->CarType, CAR_TYPE::POLICE_CAR);
  EXPECT_EQ(game::MinigamePolice::Instance(), first);
  t.Frame();
  EXPECT_FALSE(secondRef);
}

// The light's cycle is rest, travel, arrive, rest again. The manager keeps a list of balconies
// still to visit, takes one out per draw and refills it when it runs empty.
TEST(minigames, PoliceAutomaticLightRestsTravelsAndVisitsEveryOpenBalconyBeforeRepeating) {
  testing_support::TestEngine t;
  std::vector<game::Balcony*> balconies;
  // Four balconies in a row at x = -450, -150, 150 and 450.
  for (int i = 0; i < 4; ++i)
    balconies.push_back(
        MakeBalcony(CAR_TYPE::POLICE_CAR, {-450.0f + 300.0f * static_cast<float>(i), 300, 0}, i + 1));
  const balcony_test::PoliceRig rig = balcony_test::MakePolice(balconies, true, 3);
  Frames(t, 1);
  game::Balcony* drawnAtStart = rig.manager->ActiveSlot();
  ASSERT_NE(drawnAtStart, nullptr);
  // Nobody calls SetTimeCoolDown: the manager starts the first rest itself.
  EXPECT_TRUE(rig.manager->IsCountingDown());
  EXPECT_EQ(rig.manager->SlotsToVisit().size(), 3u);  // one drawn when the scene started
  EXPECT_FALSE(rig.beam->enabled());
  // With the frame already stepped this makes 146 frames, just short of the 2.5 s rest; the six
  // frames further down bring it to 152, or 2.53 s, and the light has left.
  Frames(t, 145);  // 2.43 s
  EXPECT_FALSE(rig.manager->IsLightMoving());
  EXPECT_EQ(rig.manager->LightPosition(), (engine::Vector3{-90, -220, 0}));
  Frames(t, 6);
  ASSERT_TRUE(rig.manager->IsLightMoving());

  std::vector<game::Balcony*> visited;
  engine::Vector3 before = rig.manager->LightPosition();
  bool firstTrip = true;
  // The limit of 1800 frames, 30 s, makes a light that gets stuck fail the count below instead of
  // looping forever.
  for (int frame = 0; frame < 60 * 30 && visited.size() < 4; ++frame) {
    // Read before the step and compared after it: moving both times is a frame in mid-trip, moving
    // and then not is the frame of arrival.
    const bool moving = rig.manager->IsLightMoving();
    Frames(t, 1);
    const engine::Vector3 now = rig.manager->LightPosition();
    const float step = engine::Vector3::Distance(before, now);
    if (moving && rig.manager->IsLightMoving()) {
      const float remaining =
          engine::Vector3::Distance(now, rig.manager->ActiveSlot()->p_itemTrans->position());
      // The step that lands on the target may be shorter than the full speed, so a frame that
      // leaves no distance is not measured.
      if (remaining > 0.0f) {
        // The first trip runs at 100 units a frame and later ones at 20, so firstTrip has to stay
        // true until the first arrival is recorded.
        EXPECT_NEAR(step, firstTrip ? 100.0f : 20.0f, 1e-3f);
      }
    }
    if (moving && !rig.manager->IsLightMoving()) {
      game::Balcony* slot = rig.manager->ActiveSlot();
      EXPECT_LE(engine::Vector3::Distance(now, slot->p_itemTrans->position()), 1.0f);
      EXPECT_TRUE(slot->HandMode);
      EXPECT_TRUE(rig.manager->IsCountingDown());
      EXPECT_EQ(rig.circle->transform()->position(), now);
      visited.push_back(slot);
      firstTrip = false;
      // Done at the second arrival because the list still holds one balcony then; the fourth trip
      // is the one that needs the refill.
      if (visited.size() == 2) drawnAtStart->IsClicked = true;  // served before the list is refilled
    }
    before = now;
  }
  ASSERT_EQ(visited.size(), 4u);
  // The three left after the scene's first draw, each once; then a refill
  // of the balconies still open.
  const std::set<game::Balcony*> firstRound(visited.begin(), visited.begin() + 3);
  EXPECT_EQ(firstRound.size(), 3u);
  EXPECT_EQ(firstRound.count(drawnAtStart), 0u);
  EXPECT_NE(visited[3], drawnAtStart);
  // The refill holds the three balconies not yet clicked, and drawing the fourth visit from it
  // leaves two.
  EXPECT_EQ(rig.manager->SlotsToVisit().size(), 2u);
}

// Placing fills three balconies from the pool and hands each bot the manager's point light. The
// first two cry aloud and the third is muted until a place among the audible ones comes free.
TEST(minigames, PoliceLetsTwoBotsAtATimeBeHeard) {
  testing_support::TestEngine t;
  game::BotCreator* pool = balcony_test::LoadPool(t, 3);
  std::vector<game::Balcony*> balconies;
  for (int i = 0; i < 3; ++i)
    balconies.push_back(
        MakeBalcony(CAR_TYPE::POLICE_CAR, {-300.0f + 300.0f * static_cast<float>(i), 300, 0}, i + 1));
  const balcony_test::PoliceRig rig = balcony_test::MakePolice(balconies, true, 0);
  // The pool has to be set before the first frame, since the bots are placed during the frames
  // stepped next.
  rig.manager->p_botCreator = pool;
  Frames(t, 6);
  ASSERT_EQ(rig.manager->NumBot, 3);
  std::vector<engine::AudioSource*> cries;
  for (game::Balcony* balcony : balconies) {
    ASSERT_NE(balcony->CacheBot(), nullptr);
    EXPECT_EQ(balcony->CacheBot()->p_pointLight.get(), rig.manager->p_pointLight.get());
    cries.push_back(balcony->CacheBot()->gameObject()->GetComponent<engine::AudioSource>());
  }
  EXPECT_FALSE(cries[0]->mute());
  EXPECT_FALSE(cries[1]->mute());
  EXPECT_TRUE(cries[2]->mute());
  balconies[0]->CacheBot()->gameObject()->SetActive(false);  // taken away
  // Takes the count from 3 to 2 and shares out the voices again: with one audible bot gone, the
  // third is unmuted.
  rig.manager->CheckFinish();
  EXPECT_EQ(rig.manager->NumBot, 2);
  EXPECT_FALSE(cries[2]->mute());
}

// One balcony and one bot, so a single CheckFinish brings the count from 1 to 0 and wins. The win
// stops the light, starts each figure's celebration and both sounds, and records the chosen
// character as played.
TEST(minigames, PoliceWinsOnceWhenTheLastBotIsTakenAndHandsOverAfterTheCelebration) {
  testing_support::TestEngine t;
  game::GameManager* game = game::GameManager::Instance();
  game->RandomCharacter({CHARACTER_ENUM::DREK}, false);
  game::AudioManager* sounds = game::AudioManager::Instance();
  // The clips are registered by hand so that the sounds the win asks for exist and their workers
  // can be counted.
  for (const char* clip : {"Victory-Trumpet", "Cheering"})
    sounds->AddAudioClip(engine::AudioClip::Create(clip, 8000, 1, 8000));
  const balcony_test::PoliceRig rig = balcony_test::MakePolice({MakeBalcony(CAR_TYPE::POLICE_CAR)}, true, 1);
  std::vector<game::CharacterPolice*> figures;
  for (CHARACTER_ENUM c : {CHARACTER_ENUM::OLKA, CHARACTER_ENUM::DREK, CHARACTER_ENUM::MIREL}) {
    figures.push_back(Figure(c));
    rig.manager->p_characters.emplace_back(figures.back());
  }
  Frames(t, 2);
  rig.manager->CheckFinish();
  EXPECT_TRUE(rig.manager->IsFinished());
  EXPECT_FALSE(rig.circle->activeSelf());
  EXPECT_FALSE(rig.beam->enabled());
  EXPECT_FALSE(rig.manager->IsCountingDown());
  EXPECT_EQ(Current(*figures[0]), "Olka_Police_Fun");
  EXPECT_EQ(Current(*figures[1]), "Drek_Fun");
  EXPECT_EQ(Current(*figures[2]), "Mir_Fun");
  EXPECT_EQ(sounds->CountWorker("Victory-Trumpet"), 1);
  EXPECT_EQ(sounds->CountWorker("Cheering"), 1);
  const game::GameData* record = game->GetData("POLICE_CAR");
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->IsPlayedCharacter(CHARACTER_ENUM::DREK));
  rig.manager->CheckFinish();  // there are none in a play; it only counts below 0
  EXPECT_EQ(rig.manager->NumBot, -1);
  // Still one worker: going below zero does not start the celebration a second time.
  EXPECT_EQ(sounds->CountWorker("Victory-Trumpet"), 1);
  Frames(t, 240);  // 4.0 s
  EXPECT_NE(t.engine().scenes().lastRequest(), game::GlobalDefine::PIMBLECAR_STB_FINAL);
  // The hand-over therefore falls between 240 and 252 frames after the win, that is between 4.0
  // and 4.2 s.
  Frames(t, 12);
  EXPECT_EQ(t.engine().scenes().lastRequest(), game::GlobalDefine::PIMBLECAR_STB_FINAL);
}

// Zero bots counts as finished on the first frame. With no balcony to draw, RandomActiveSlot
// returns null and must leave IsProcessing false, as a set flag would claim a trip that has no
// target.
TEST(minigames, PoliceWithoutBotsToPlaceWinsAtOnceAndAnEmptyHouseStartsNoTrip) {
  testing_support::TestEngine t;
  const balcony_test::PoliceRig rig = balcony_test::MakePolice({}, true, 0);
  Frames(t, 1);
  EXPECT_TRUE(rig.manager->IsFinished());
  EXPECT_EQ(rig.manager->RandomActiveSlot(), nullptr);
  EXPECT_FALSE(rig.manager->IsProcessing);
  EXPECT_FALSE(rig.manager->IsLightMoving());
}

// Being scared plays the light clip and then the loop until the figure is told to calm down.
// Olka's voice is checked both as the loop starts and as it completes, Drek's only on completion.
TEST(minigames, PoliceCharactersGoOnToTheAfterLightLoopAndCalmDownToTheirWait) {
  struct Case {
    CHARACTER_ENUM character;
    const char* light;
    const char* loop;
    const char* wait;
    const char* loopVoice;
  };
  for (const Case& c :
       {Case{CHARACTER_ENUM::OLKA, "Olka_Police_Light", "Olka_Police_AfterLight_Loop", "Olka_Police_Wait",
             "Scream-Ol"},
        Case{CHARACTER_ENUM::DREK, "Drek_Light", "Drek_AfterLight_Loop", "Drek_Wait", "Scare-Dk"}}) {
    SCOPED_TRACE(c.light);
    // A new engine for each character, so no figure, sound or animation carries over from the case
    // before.
    testing_support::TestEngine t;
    game::CharacterPolice* figure = Figure(c.character, {c.loopVoice});
    Frames(t, 1);
    figure->SetAnimIdle();
    EXPECT_EQ(Current(*figure), c.wait);
    figure->SetAnimScare();
    EXPECT_EQ(figure->p_animStatus, ANIM_STATUS::SCARE);
    EXPECT_EQ(Current(*figure), c.light);
    // Silences whatever the scare started, so the voice found later must have been started by the
    // loop.
    figure->p_soundsHolder->Stop();
    Frames(t, 61);  // the light animation has completed: straight on to the loop
    EXPECT_EQ(Current(*figure), c.loop);
    if (c.character == CHARACTER_ENUM::OLKA) {
      EXPECT_EQ(Voice(*figure), c.loopVoice);  // when the loop starts
    }
    figure->p_soundsHolder->Stop();
    Frames(t, 62);
    EXPECT_EQ(Voice(*figure), c.loopVoice);  // when the loop completes
    figure->SetAnimNoMoreScare();
    // The status is idle at once, but the waiting clip is expected only after the 61 frames below.
    EXPECT_EQ(figure->p_animStatus, ANIM_STATUS::IDLE);
    figure->SetAnimNoMoreScare();  // already calm: nothing
    Frames(t, 61);
    EXPECT_EQ(Current(*figure), c.wait);
  }
}

TEST(minigames, PoliceMirelBlocksHerHappySoundAfterTwoOfEveryThreeCelebrations) {
  testing_support::TestEngine t;
  game::CharacterPolice* mirel = Figure(CHARACTER_ENUM::MIREL, {"Sad-Mq", "Happy-Mq"});
  auto* controller = mirel->gameObject()->GetComponent<game::AudioController>();
  Frames(t, 1);
  mirel->SetAnimFun();
  EXPECT_EQ(Voice(*mirel), "Happy-Mq");
  const bool expected[] = {true, true, false, true};
  // The clip completes about every 60 frames, so the checks come at frames 90, 150, 210 and 270,
  // after the first, second, third and fourth completion. The sound is blocked after the first
  // two, free after the third and blocked again after the fourth.
  Frames(t, 30);  // checks fall between completions
  for (const bool blocked : expected) {
    Frames(t, 60);
    EXPECT_EQ(controller->IsBlacklisted("Happy-Mq"), blocked) << mirel->loopCount;
  }
}

// A tap sends the light to that balcony, and what happens on arrival depends on who stands there.
// A character's balcony stays unclicked, while a bot's is marked clicked at the tap itself.
TEST(minigames, PoliceLightByTapTakesTheTappedBotAndScaresTheTappedCharacter) {
  testing_support::TestEngine t;
  game::AudioManager::Instance()->AddAudioClip(
      engine::AudioClip::Create(game::MinigamePolice::kScreamSound, 16000, 1, 8000));
  game::Balcony* botBalcony = MakeBalcony(CAR_TYPE::POLICE_CAR, {410, -220, 0}, 1);
  game::Balcony* figureBalcony = MakeBalcony(CAR_TYPE::POLICE_CAR, {-90, 380, 0}, 2);
  const balcony_test::PoliceRig rig = balcony_test::MakePolice({botBalcony, figureBalcony}, false, 1);
  game::Bot* bot = MakeBot({410, -220, 0});
  // Bots from the pool get the manager's light when they are placed; this one is made by hand and
  // has to be given it.
  bot->p_pointLight = rig.manager->p_pointLight;
  game::CharacterPolice* olka = Figure(CHARACTER_ENUM::OLKA);
  Frames(t, 1);
  botBalcony->SetCharacter(bot->gameObject(), CHAR_TYPE::BOT);
  figureBalcony->SetCharacter(olka->gameObject(), CHAR_TYPE::PIMBLE);
  olka->SetAnimIdle();
  EXPECT_FALSE(rig.manager->IsCountingDown());  // the light waits for taps

  Tap(*figureBalcony);
  EXPECT_TRUE(rig.manager->IsProcessing);
  Tap(*botBalcony);  // ignored while the light travels
  EXPECT_FALSE(botBalcony->IsClicked);
  // From (-90, -220) straight up to (-90, 380): six frames of travel and one to spare.
  Frames(t, 7);  // 600 units at 100 a frame on the first trip
  EXPECT_FALSE(rig.manager->IsProcessing);
  EXPECT_EQ(olka->p_animStatus, ANIM_STATUS::SCARE);
  EXPECT_FALSE(figureBalcony->IsClicked);

  Tap(*botBalcony);
  EXPECT_TRUE(botBalcony->IsClicked);
  Frames(t, 10);  // 20 a frame now: on the way, the character calms down
  EXPECT_EQ(olka->p_animStatus, ANIM_STATUS::IDLE);
  // The way from (-90, 380) to (410, -220) is about 781 units, or 40 frames at 20 each; the 50
  // stepped since the tap cover it.
  Frames(t, 40);
  EXPECT_FALSE(rig.manager->IsLightMoving());
  EXPECT_EQ(bot->p_animStatus, ANIM_STATUS::SADNESS);
  EXPECT_TRUE(rig.manager->IsScaling);
  EXPECT_EQ(game::AudioManager::Instance()->CountWorker(game::MinigamePolice::kScreamSound), 1);
  Frames(t, 60 * 4);  // scare, a second's loop, the flight
  EXPECT_FALSE(bot->gameObject()->activeSelf());
  EXPECT_FALSE(rig.manager->IsScaling);
  // It was the only bot, so its removal brings the count to zero and wins.
  EXPECT_TRUE(rig.manager->IsFinished());
}

}  // namespace
