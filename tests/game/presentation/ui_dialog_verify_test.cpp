/*
 * Walks an arithmetic gate from opening to closing: it appears, waits for an answer, shakes on a
 * wrong one, and closes on the right one or leaves after too many misses. Tests open it through
 * the UI manager, tap its buttons by name, and compare the order of the callbacks with a journal.
 * The gate's phase decides whether a press counts, so time has to be stepped past each animation
 * before the next tap.
 */
#include "game/presentation/ui_dialog_verify.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/ui_manager.h"
#include "tests/game/presentation/gate_test_support.h"
#include "tests/game/presentation/sound_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using gate_test::TapOn;
using gate_test::TheGate;

// Has to match the engine's default frame length, because Seconds calls Frames without a step.
constexpr float kStep = 1.0f / 60.0f;

// Adding a half rounds to the nearest frame instead of cutting off, so 1.6 s gives 96 frames even
// if the division lands just below.
void Seconds(testing_support::TestEngine& t, float seconds) {
  t.Frames(static_cast<int>(seconds / kStep + 0.5f));
}

// The callbacks hold a pointer to this journal, so it must stay in place while the gate can still
// call them. A failed assertion in Open leaves only Open; the calling test carries on.
struct Journal {
  std::vector<std::string> entries;
  void Open() {
    auto* manager = game::UIManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(
        manager->ShowVerify([this] { entries.push_back("success"); }, [this] { entries.push_back("show"); },
                            [this] { entries.push_back("close"); }),
        nullptr);
  }
};

void TapAnswer(int index) { TapOn("BtnAnswer_" + std::to_string(index)); }

}  // namespace

TEST(presentation, GateIgnoresPressesWhileItAppearsShakesOrLeaves) {
  testing_support::TestEngine t;
  gate_test::Build(gate_test::GateScene());
  t.Frame();
  auto* gate = TheGate();
  ASSERT_NE(gate, nullptr);
  EXPECT_FALSE(gate->gameObject()->activeSelf());  // hidden at its first frame, registered

  Journal journal;
  journal.Open();
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"show"}));
  EXPECT_EQ(gate->phase(), game::UIDialogVerify::Phase::Appearing);
  TapAnswer(gate->correctIndex());  // during the appear punch: refused
  Seconds(t, 0.5f);
  // Still open at 0.5 s, so the right answer tapped during the appear animation did not count.
  EXPECT_TRUE(gate->gameObject()->activeSelf());
  Seconds(t, 1.2f);
  ASSERT_EQ(gate->phase(), game::UIDialogVerify::Phase::Waiting);

  // The first two wrong answers each cost a shake, still running after 0.3 s and over by 0.9 s,
  // and then the gate waits again. The third wrong answer makes it leave.
  for (int wrong = 1; wrong <= 2; ++wrong) {
    SCOPED_TRACE(wrong);
    TapAnswer(gate_test::WrongIndex(*gate));
    t.Frame();
    ASSERT_EQ(gate->phase(), game::UIDialogVerify::Phase::Shaking);
    TapAnswer(gate->correctIndex());  // during the shake: refused
    Seconds(t, 0.3f);
    EXPECT_EQ(gate->phase(), game::UIDialogVerify::Phase::Shaking);
    Seconds(t, 0.6f);
    ASSERT_EQ(gate->phase(), game::UIDialogVerify::Phase::Waiting);
  }
  TapAnswer(gate_test::WrongIndex(*gate));
  t.Frame();
  ASSERT_EQ(gate->phase(), game::UIDialogVerify::Phase::Leaving);
  // A right tap during the slide-out, by input and by a direct call.
  TapAnswer(gate->correctIndex());
  // The direct call goes round the button, so the gate itself has to refuse answers while it is
  // leaving.
  gate->VerifyAnswer(gate->correctIndex());
  Seconds(t, 1.0f);
  EXPECT_FALSE(gate->gameObject()->activeSelf());
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"show"}));  // no close, no success
  // Both callbacks are dropped without being called, so nothing from this round can run later.
  EXPECT_FALSE(gate->OnClose);
  EXPECT_FALSE(gate->OnSuccess);
}

TEST(presentation, GateRightAnswerClosesThenRunsTheActionThenPlaysItsSound) {
  testing_support::TestEngine t;
  gate_test::Build(gate_test::GateScene());
  auto* audio = game::AudioManager::Instance();
  audio->AddAudioClip(sound_test::Clip("Get-Item-1", 0.5f));
  t.Frame();
  // A tween of someone else (the menu's vehicle grow) still completes.
  bool outsideDone = false;
  auto* outsider = engine::GameObject::Create("outsider");
  engine::tween::Scale(outsider->transform(), 2.0f, 1.0f).OnComplete([&] { outsideDone = true; });

  Journal journal;
  journal.Open();
  auto* gate = TheGate();
  Seconds(t, 1.6f);
  std::vector<int> soundsAtSuccess;
  // Wraps the stored action to note how many sounds are playing at the moment of success. The old
  // callback is moved into the capture before the assignment replaces it. A count of 0 here and 1
  // after the frame shows that the sound starts after the action.
  gate->OnSuccess = [&, inner = std::move(gate->OnSuccess)] {
    inner();
    soundsAtSuccess.push_back(audio->CountWorker("Get-Item-1"));
  };
  TapAnswer(gate->correctIndex());
  t.Frame();
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"show", "close", "success"}));
  EXPECT_EQ(soundsAtSuccess, (std::vector<int>{0}));
  EXPECT_EQ(audio->CountWorker("Get-Item-1"), 1);
  EXPECT_FALSE(gate->gameObject()->activeSelf());
  Seconds(t, 0.5f);
  EXPECT_TRUE(outsideDone);

  // Reopened without actions, the old ones are gone.
  game::UIManager::Instance()->ShowVerify(nullptr, nullptr, nullptr);
  Seconds(t, 1.6f);
  TapOn("BtnClose");
  t.Frame();
  // Still the three entries from the first round, so closing the reopened gate called none of the
  // earlier actions.
  EXPECT_EQ(journal.entries.size(), 3U);
  EXPECT_FALSE(gate->gameObject()->activeSelf());
}

TEST(presentation, GateQuestionsAreTheSumOrTheProductWithDistinctAnswers) {
  testing_support::TestEngine t;
  gate_test::Build(gate_test::GateScene());
  t.Frame();
  auto* gate = TheGate();
  struct Case {
    float draw;
    const char* question;
    int answer;
  };
  for (const Case& c :
       std::vector<Case>{{0.7f, "7 + 8 = ?", 15}, {0.5f, "7 x 8 = ?", 56}, {0.2f, "7 x 8 = ?", 56}}) {
    SCOPED_TRACE(c.question);
    // The draw picks the operation: 0.7 gives the sum, 7 + 8 = 15, while 0.5 and 0.2 give the
    // product, 7 x 8 = 56.
    gate->AskQuestion(c.draw, 7, 8);
    EXPECT_EQ(gate_test::Find("question")->GetComponent<engine::Text>()->text(), c.question);
    EXPECT_EQ(gate->rightAnswer(), c.answer);
    std::set<std::string> shown;
    for (int i = 0; i < 4; ++i) {
      const std::string text =
          gate_test::Find("answer" + std::to_string(i))->GetComponent<engine::Text>()->text();
      shown.insert(text);
      const int value = std::stoi(text);
      EXPECT_GE(value, 0);
      EXPECT_LE(value, 99);
      if (i == gate->correctIndex()) {
        EXPECT_EQ(value, c.answer);
      }
    }
    // A set keeps equal texts once, so four entries mean that all four answers differ.
    EXPECT_EQ(shown.size(), 4U);
  }
}

TEST(presentation, GateWithoutAPanelAsksAgainAtOnceAndIgnoresUnknownAnswers) {
  testing_support::TestEngine t;
  gate_test::Build(gate_test::GateScene(/*withPanel=*/false));
  t.Frame();
  Journal journal;
  journal.Open();
  auto* gate = TheGate();
  t.Frame();
  ASSERT_EQ(gate->phase(), game::UIDialogVerify::Phase::Waiting);
  // Valid answers are 0 to 3, so these lie just outside either end. They are ignored and do not
  // count as wrong answers.
  gate->VerifyAnswer(-1);
  gate->VerifyAnswer(4);
  gate->VerifyAnswer(gate_test::WrongIndex(*gate));
  EXPECT_EQ(gate->phase(), game::UIDialogVerify::Phase::Waiting);
  Seconds(t, 0.6f);
  // The wrong answer brought a new question, so the right index is read again here instead of
  // being kept from before.
  TapAnswer(gate->correctIndex());
  t.Frame();
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"show", "close", "success"}));
}

TEST(presentation, GateIsNotOpenedWithoutARegistration) {
  testing_support::TestEngine t;
  auto* manager = engine::GameObject::Create("UIManager")->AddComponent<game::UIManager>();
  bool ran = false;
  // No gate exists for this manager, so ShowVerify returns null and the guarded action must not
  // run.
  EXPECT_EQ(manager->ShowVerify([&] { ran = true; }, nullptr, nullptr), nullptr);
  EXPECT_FALSE(ran);
}
