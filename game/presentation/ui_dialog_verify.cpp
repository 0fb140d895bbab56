/*
 * Runs the gate as a small state machine driven by taps and by the ends of its tweens. Enabling
 * the object resets it, asks a question and starts the entrance; when that ends, the phase becomes
 * Waiting and VerifyAnswer accepts a tap. A wrong answer leads through Shaking back to Waiting
 * with a new question, or through Leaving to deactivation. The actions are held in members and are
 * taken out or dropped before the gate goes, so none is left over for the next opening.
 */
#include "game/presentation/ui_dialog_verify.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/ui_tweens.h"
#include "game/foundation/number_text.h"
#include "game/presentation/audio_manager.h"

namespace game {
namespace {

// Bounds the search for an unused wrong answer. Only 100 numbers can be drawn, so with more labels
// than that an unbounded search would never end.
constexpr int kWrongAnswerDraws = 1000;

void PlayEffect(const std::string& clip) {
  if (AudioManager* audio = AudioManager::Instance())
    audio->PlayNewSoundV1(clip, 1.0f, false, false, nullptr);
}

}  // namespace

PIMBLE_REGISTER_COMPONENT(UIDialogVerify);

void UIDialogVerify::Reflect(engine::TypeBuilder<UIDialogVerify>& t) {
  t.Field("p_NotInteractableColor", &UIDialogVerify::p_NotInteractableColor,
          "tint of the answers while they cannot be pressed; default 210/255 grey")
      .Field("p_dialog", &UIDialogVerify::p_dialog, "registry key; default VERIFY")
      .Field("p_QuestionTM", &UIDialogVerify::p_QuestionTM, "the question label")
      .Field("p_AnswerTMList", &UIDialogVerify::p_AnswerTMList, "the answer labels, one per button")
      .Field("p_AnswerBtnList", &UIDialogVerify::p_AnswerBtnList, "the answer buttons")
      .Field("p_AnswerBtnImgList", &UIDialogVerify::p_AnswerBtnImgList, "the answer buttons' images")
      .Field("p_DialogPanel", &UIDialogVerify::p_DialogPanel, "the panel that moves")
      .Field("p_hideOnStart", &UIDialogVerify::p_hideOnStart, "hide the gate at its first frame")
      .Field("p_cacheDialog", &UIDialogVerify::p_cacheDialog, "register with the UIManager; default true")
      .Method("VerifyAnswer", &UIDialogVerify::VerifyAnswer)
      .Method("OnClickClose", &UIDialogVerify::OnClickClose);
}

void UIDialogVerify::Start() {
  if (p_cacheDialog) {
    if (UIManager* manager = UIManager::Instance()) {
      // The key is the enum's name, the same string UIManager::ShowVerify looks up.
      manager->CachUI(std::string(engine::EnumName(p_dialog)), gameObject());
    }
  }
  if (p_hideOnStart) gameObject()->SetActive(false);
}

void UIDialogVerify::OnEnable() {
  // The reset comes first: it stops old tweens and puts the panel back at height 0, from where the
  // entrance punch starts.
  ResetValue();
  GenerateQuestion();
  Appear();
}

void UIDialogVerify::OnDisable() {
  // Stops the tweens so that no completion changes the phase or the question of a disabled gate.
  KillOwnTweens();
  m_Phase = Phase::Closed;
}

void UIDialogVerify::ShowVerify(std::function<void()> callBack) {
  // Activation comes before OnShow, so on a closed gate OnEnable has already asked the question
  // when OnShow runs.
  gameObject()->SetActive(true);
  if (OnShow) OnShow();
  OnSuccess = [this, callBack = std::move(callBack)] {
    CloseDialog();
    if (callBack) callBack();
  };
}

void UIDialogVerify::ResetValue() {
  m_NumOfIncorrectChoices = 0;
  if (p_DialogPanel) {
    engine::Vector3 p = p_DialogPanel->localPosition();
    p.y = 0.0f;
    p_DialogPanel->set_localPosition(p);
  }
  m_GeneratedValueList.clear();
  // The colours are read once, before the gate first tints the images; a later reset could read a
  // grey or half-faded tint as the default. A missing image still adds an entry, which keeps the
  // indexes of both lists equal.
  if (!m_ColorsRecorded) {
    m_ColorsRecorded = true;
    for (const auto& image : p_AnswerBtnImgList) {
      m_DefaultAnswerBtnColorList.push_back(image ? image->color() : engine::Color::White());
    }
  }
  // Only the gate's own tweens: another's completion (the menu's vehicle
  // grow that leads on to the next scene) must still run.
  KillOwnTweens();
}

void UIDialogVerify::KillOwnTweens() {
  if (p_DialogPanel) engine::tween::Kill(p_DialogPanel.get());
  for (const auto& image : p_AnswerBtnImgList) {
    if (image) engine::tween::Kill(image.get());
  }
}

void UIDialogVerify::GenerateQuestion() {
  const float draw = engine::Random::value();
  const int a = engine::Random::Range(0, 10);
  const int b = engine::Random::Range(0, 10);
  AskQuestion(draw, a, b);
}

// Sets the question and fills the labels. A draw of 0.7 with 3 and 4 asks for the sum 7; a draw of
// 0.5 is not above the limit and asks for the product 12. Without a question label or answer
// labels it changes nothing.
void UIDialogVerify::AskQuestion(float draw, int a, int b) {
  if (!p_QuestionTM || p_AnswerTMList.empty()) return;
  m_GeneratedValueList.clear();
  if (draw > 0.5f) {
    m_CurMathResult = a + b;
    p_QuestionTM->set_text(std::to_string(a) + " + " + std::to_string(b) + " = ?");
  } else {
    m_CurMathResult = a * b;
    p_QuestionTM->set_text(std::to_string(a) + " x " + std::to_string(b) + " = ?");
  }
  // The right answer is entered first, so no wrong draw can repeat it and only one label is
  // correct.
  m_GeneratedValueList.push_back(m_CurMathResult);
  m_CorrectIndex = engine::Random::Range(0, static_cast<int>(p_AnswerTMList.size()));
  for (int i = 0; i < static_cast<int>(p_AnswerTMList.size()); ++i) {
    engine::Text* label = p_AnswerTMList[static_cast<std::size_t>(i)].get();
    if (i == m_CorrectIndex) {
      if (label != nullptr) label->set_text(std::to_string(m_CurMathResult));
      continue;
    }
    // Draws again while the number is already in use. If 7 is right and 42 is taken, a draw of
    // either is skipped. When the draws run out, the label keeps its old text.
    for (int draws = 0; draws < kWrongAnswerDraws; ++draws) {
      const int wrong = engine::Random::Range(0, 100);
      if (std::find(m_GeneratedValueList.begin(), m_GeneratedValueList.end(), wrong) !=
          m_GeneratedValueList.end())
        continue;
      if (label != nullptr) label->set_text(std::to_string(wrong));
      m_GeneratedValueList.push_back(wrong);
      break;
    }
  }
}

void UIDialogVerify::Appear() {
  // Without a panel there is no tween whose end could open the gate for answers, so it waits at
  // once.
  if (!p_DialogPanel) {
    m_Phase = Phase::Waiting;
    return;
  }
  m_Phase = Phase::Appearing;
  EnableAnswerBtns(false);
  engine::tween::PunchLocalPosition(p_DialogPanel.get(), {0.0f, -kAppearPunch, 0.0f}, kAppearSeconds, 2.0f,
                                    1.0f)
      .OnComplete(
          [this] {
            m_Phase = Phase::Waiting;
            EnableAnswerBtns(true);
          },
          this);
}

// Presses are switched at once, while the tint takes kTintSeconds to follow. Buttons and images
// are separate lists and may differ in length.
void UIDialogVerify::EnableAnswerBtns(bool enable) {
  for (const auto& button : p_AnswerBtnList) {
    if (button) button->set_interactable(enable);
  }
  for (std::size_t i = 0; i < p_AnswerBtnImgList.size(); ++i) {
    engine::Image* image = p_AnswerBtnImgList[i].get();
    if (image == nullptr) continue;
    // An image beyond the recorded colours turns white when enabled.
    const engine::Color to = enable && i < m_DefaultAnswerBtnColorList.size() ? m_DefaultAnswerBtnColorList[i]
                             : enable                                         ? engine::Color::White()
                                                                              : p_NotInteractableColor;
    engine::tween::ColorTo(image, to, kTintSeconds);
  }
}

void UIDialogVerify::VerifyAnswer(int answerIndex) {
  if (!p_QuestionTM || p_AnswerTMList.empty()) return;
  // Answers count only while the gate waits for one, and never past the
  // limit: a tap during the shake or the slide-out must not pass.
  if (m_Phase != Phase::Waiting || m_NumOfIncorrectChoices >= m_MaxIncorrectChoices) return;
  if (answerIndex < 0 || answerIndex >= static_cast<int>(p_AnswerTMList.size())) return;
  const engine::Text* label = p_AnswerTMList[static_cast<std::size_t>(answerIndex)].get();
  // The answer is judged by the number shown on the label, not by m_CorrectIndex. Text that is no
  // exact integer gives an empty optional, which equals no number and so counts as wrong.
  const std::optional<int> answer = label != nullptr ? ParseExactInt(label->text()) : std::nullopt;

  if (answer == m_CurMathResult) {
    // Moved out before the call because the action runs CloseDialog, whose DropActions clears
    // OnSuccess; called in place, the function would destroy itself while running.
    std::function<void()> success = std::move(OnSuccess);
    OnSuccess = nullptr;
    if (success) {
      success();
    } else {
      CloseDialog();
    }
    PlayEffect("Get-Item-1");
    return;
  }

  // The count lasts across questions until ResetValue clears it: wrong answers one and two ask
  // again, the third reaches the limit.
  ++m_NumOfIncorrectChoices;
  if (m_NumOfIncorrectChoices >= m_MaxIncorrectChoices) {
    Disappear();
    return;
  }
  if (!p_DialogPanel) {
    GenerateQuestion();  // nothing to shake: ask again at once
    return;
  }
  m_Phase = Phase::Shaking;
  EnableAnswerBtns(false);
  engine::tween::PunchLocalPosition(p_DialogPanel.get(), {-kShakePunch, 0.0f, 0.0f}, kShakeSeconds, 12.0f,
                                    1.0f)
      .OnComplete(
          [this] {
            m_Phase = Phase::Waiting;
            EnableAnswerBtns(true);
            // The new question comes only after the shake, so the labels stay unchanged while the
            // panel moves.
            GenerateQuestion();
          },
          this);
}

void UIDialogVerify::Disappear() {
  m_Phase = Phase::Leaving;
  EnableAnswerBtns(false);
  // Dropped when the slide begins, which also releases whatever the callbacks captured.
  DropActions();
  if (!p_DialogPanel) {
    ResetValue();
    gameObject()->SetActive(false);
    return;
  }
  engine::tween::LocalMoveY(p_DialogPanel.get(), kLeaveY, kLeaveSeconds)
      .SetEase(engine::tween::Ease::InOutFlash)
      .OnComplete(
          [this] {
            // The panel has ended at kLeaveY; the reset brings it back to height 0 before the
            // object is switched off.
            ResetValue();
            gameObject()->SetActive(false);
          },
          this);
}

void UIDialogVerify::OnClickClose() {
  PlayEffect("Button-Game-Notification-Particle-Ping");
  CloseDialog();
}

void UIDialogVerify::CloseDialog() {
  // Taken out first, since DropActions would clear it before it could run. By the time it is
  // called, all three members are empty.
  std::function<void()> onClose = std::move(OnClose);
  DropActions();
  if (onClose) onClose();
  gameObject()->SetActive(false);
}

void UIDialogVerify::DropActions() {
  OnSuccess = nullptr;
  OnShow = nullptr;
  OnClose = nullptr;
}

}  // namespace game
