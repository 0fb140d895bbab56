#pragma once

// UIDialogVerify: the parental gate. It asks a one-digit sum or product and
// offers numbered answer buttons; a right answer closes it and runs the
// action it guards, wrong answers shake it and ask again, and the third
// wrong answer sends it away. It lies in the scene data and registers with
// the scene's UIManager under "VERIFY", through which callers open it.

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/presentation/ui_base.h"
#include "game/presentation/ui_manager.h"

namespace game {

class UIDialogVerify : public UIBase {
 public:
  static constexpr float kAppearPunch = 500.0f;
  static constexpr float kAppearSeconds = 1.5f;
  static constexpr float kShakePunch = 75.0f;
  static constexpr float kShakeSeconds = 0.75f;
  static constexpr float kLeaveY = -1200.0f;
  static constexpr float kLeaveSeconds = 0.5f;
  static constexpr float kTintSeconds = 0.5f;

  /// Where the gate is: answers count only while it waits for one.
  enum class Phase { Closed, Appearing, Waiting, Shaking, Leaving };

  engine::Color p_NotInteractableColor{210.0f / 255.0f, 210.0f / 255.0f, 210.0f / 255.0f, 1.0f};
  std::function<void()> OnSuccess;  ///< a right answer; set by ShowVerify
  std::function<void()> OnShow;     ///< the gate opens
  std::function<void()> OnClose;    ///< the gate closes
  UIManager::DIALOG p_dialog = UIManager::DIALOG::VERIFY;
  engine::Ref<engine::Text> p_QuestionTM;
  std::vector<engine::Ref<engine::Text>> p_AnswerTMList;
  std::vector<engine::Ref<engine::Button>> p_AnswerBtnList;
  std::vector<engine::Ref<engine::Image>> p_AnswerBtnImgList;
  engine::Ref<engine::RectTransform> p_DialogPanel;
  bool p_hideOnStart = false;
  bool p_cacheDialog = true;

  /// Opens the gate; `callBack` runs after a right answer has closed it.
  void ShowVerify(std::function<void()> callBack);
  /// Judges the answer on label `answerIndex`; only while waiting.
  void VerifyAnswer(int answerIndex);
  /// The close button: a ping, then CloseDialog.
  void OnClickClose();
  /// Runs OnClose, drops every action and deactivates the gate.
  void CloseDialog();
  void GenerateQuestion();
  /// The question for a draw in [0, 1] (above 0.5: a sum) and operands.
  void AskQuestion(float draw, int a, int b);
  void Appear();
  void Disappear();
  void EnableAnswerBtns(bool enable);
  void ResetValue();

  engine::GameObject* GetObject() override { return gameObject(); }
  Phase phase() const { return m_Phase; }
  int rightAnswer() const { return m_CurMathResult; }
  int correctIndex() const { return m_CorrectIndex; }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  static void Reflect(engine::TypeBuilder<UIDialogVerify>& t);

 private:
  void KillOwnTweens();
  void DropActions();

  std::vector<int> m_GeneratedValueList;
  std::vector<engine::Color> m_DefaultAnswerBtnColorList;
  bool m_ColorsRecorded = false;
  int m_CurMathResult = 0;
  int m_MaxIncorrectChoices = 3;
  int m_NumOfIncorrectChoices = 0;
  int m_CorrectIndex = 0;
  Phase m_Phase = Phase::Closed;
};

}  // namespace game
