/*
 * Steps bots through frames on a test engine and checks their status and animation, how a caught
 * bot leaves play, and what the pool hands out. Bots and balconies are built in code by the shared
 * helpers, which give the bot clips a length of one second, so the waits below are measured
 * against that second. A bot starts at its first frame, so a frame runs before its animations are
 * driven.
 */
#include "game/minigames/road_rescue/balcony/bot.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/minigames/road_rescue/balcony/bot_creator.h"
#include "game/minigames/road_rescue/police/minigame_police.h"
#include "tests/game/minigames/balcony/balcony_test_support.h"

namespace {

using balcony_test::Current;
using balcony_test::MakeBalcony;
using balcony_test::MakeBot;
using game::ANIM_STATUS;
using game::CAR_TYPE;

// Adding 0.5 before the cast rounds to the nearest frame, so a product just below a whole number
// does not lose one: 1.1 s gives 66 frames, 1.05 s gives 63.
void Seconds(testing_support::TestEngine& t, float seconds) {
  t.Frames(static_cast<int>(seconds * 60.0f + 0.5f), balcony_test::kFrame);
}

TEST(minigames, BotWrongTapPullsAFaceThenLaughsAgainAndAQueuedScareFollowsIt) {
  testing_support::TestEngine t;
  game::Bot* bot = MakeBot({}, game::BOT_TYPE::TYPE_2);
  t.Frame();
  EXPECT_TRUE(bot->IsCreated());
  EXPECT_EQ(bot->p_animStatus, ANIM_STATUS::IDLE);
  EXPECT_EQ(Current(*bot), "Bot_Cuoi_1");

  bot->SetAnimChooseWrong();
  EXPECT_EQ(bot->p_animStatus, ANIM_STATUS::FUN);
  EXPECT_EQ(Current(*bot), "Bot_ChamSai_1");
  bot->SetAnimChooseWrong();  // the face runs: no new one
  // 66 frames outlast the 60-frame face by six; a second face queued by the repeated call would
  // still be running here.
  Seconds(t, 1.1f);
  EXPECT_EQ(bot->p_animStatus, ANIM_STATUS::IDLE);
  EXPECT_EQ(Current(*bot), "Bot_Cuoi_1");

  bot->SetAnimChooseWrong();
  bot->SetAnimScare();  // queued behind the face
  // The status turns to SCARE at once, while the animation on show is still the face until it
  // ends.
  EXPECT_EQ(bot->p_animStatus, ANIM_STATUS::SCARE);
  EXPECT_EQ(Current(*bot), "Bot_ChamSai_1");
  bot->SetAnimChooseWrong();  // not while scared
  Seconds(t, 1.1f);
  // Six frames or so into the scare, too early for its loop to have taken over.
  EXPECT_EQ(Current(*bot), "Bot_Scare_1");
}

TEST(minigames, BotChosenIsDeafToTheLight) {
  testing_support::TestEngine t;
  game::Balcony* balcony = MakeBalcony(CAR_TYPE::POLICE_CAR);
  game::Bot* bot = MakeBot();
  balcony->SetCharacter(bot->gameObject(), game::CHAR_TYPE::BOT);
  t.Frame();
  bot->SetAnimChooseCorrect();
  EXPECT_EQ(bot->p_animStatus, ANIM_STATUS::SADNESS);
  EXPECT_EQ(Current(*bot), "Bot_Scare_2");
  // The light leaves and returns through the balcony, the way it reaches a seated bot; neither
  // call may undo the sadness.
  balcony->ChangeAnimNoMoreScare();
  balcony->ChangeAnimScare();
  EXPECT_EQ(bot->p_animStatus, ANIM_STATUS::SADNESS);
}

TEST(minigames, BotIsCaughtAtItsFirstCompletedScareAndCountedOnceEvenWithATapBetween) {
  for (const bool tapBetween : {false, true}) {
    SCOPED_TRACE(tapBetween ? "right choice tapped after the scare" : "no tap");
    testing_support::TestEngine t;
    game::Balcony* balcony = MakeBalcony(CAR_TYPE::POLICE_CAR, {500, 300, 0});
    // NumBot starts at 2, so one catch leaves 1 and a double count would show as 0.
    const balcony_test::PoliceRig rig = balcony_test::MakePolice({balcony}, true, 2);
    game::Bot* bot = MakeBot({500, 300, 0});
    bot->p_pointLight = rig.manager->p_pointLight;
    t.Frame();
    balcony->SetCharacter(bot->gameObject(), game::CHAR_TYPE::BOT);
    bot->SetAnimChooseCorrect();
    Seconds(t, 1.05f);  // the scare has completed
    EXPECT_TRUE(bot->IsCaught());
    EXPECT_EQ(Current(*bot), "Bot_Scare_2_loop");
    if (tapBetween) {
      balcony->HandMode = true;
      balcony_test::Tap(*balcony);
      bot->SetAnimChooseCorrect();
      bot->SetAnimScare();
      EXPECT_EQ(Current(*bot), "Bot_Scare_2_loop");
    }
    Seconds(t, 1.0f);  // the flight has begun
    // Still active but already smaller: the bot shrinks while it flies.
    EXPECT_LT(bot->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(bot->gameObject()->activeSelf());
    Seconds(t, 1.6f);
    EXPECT_FALSE(bot->gameObject()->activeSelf());
    EXPECT_EQ(bot->p_skeAnim->renderer().sortingOrder, -1);
    EXPECT_EQ(rig.manager->NumBot, 1);
    EXPECT_FALSE(rig.manager->IsScaling);
    // Four more seconds give a late second count time to show.
    Seconds(t, 4.0f);
    EXPECT_EQ(rig.manager->NumBot, 1);
  }
}

TEST(minigames, BotPoolHoldsInactiveCopiesAndRunsDry) {
  testing_support::TestEngine t;
  game::BotCreator* pool = balcony_test::LoadPool(t, 3);
  ASSERT_NE(pool, nullptr);
  EXPECT_TRUE(pool->IsFinish());
  EXPECT_FALSE(pool->p_templateBot->activeSelf());
  std::set<game::Bot*> handed;
  for (int i = 0; i < 3; ++i) {
    game::Bot* bot = pool->GetBot();
    ASSERT_NE(bot, nullptr);
    EXPECT_NE(bot->gameObject(), pool->p_templateBot.get());
    EXPECT_EQ(bot->transform()->parent(), pool->transform());
    EXPECT_TRUE(bot->gameObject()->activeSelf());
    handed.insert(bot);
  }
  EXPECT_EQ(handed.size(), 3u);
  // The pool does not grow: a fourth request gets null, which callers must expect.
  EXPECT_EQ(pool->GetBot(), nullptr);
}

TEST(minigames, BotLookIsNeverTheFourth) {
  testing_support::TestEngine t;
  std::set<game::BOT_TYPE> seen;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    engine::Random::InitState(seed);
    auto* bot = engine::GameObject::Create("Bot")->AddComponent<game::Bot>();
    // Read without stepping a frame, because the look is already drawn when the component is
    // added.
    EXPECT_NE(bot->p_type, game::BOT_TYPE::TYPE_4);
    seen.insert(bot->p_type);
  }
  // Together with the check above, this shows that the 40 fixed seeds reach three different looks.
  EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
