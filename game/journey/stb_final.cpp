/*
 * Runs a closing storyboard from completion to completion: Start subscribes to the skeleton,
 * OnComplete advances m_sequence, and End runs the handed-over action once, whether it is reached
 * at once from Start, after the last animation or by Skip.
 */
#include "game/journey/stb_final.h"

#include "engine/core/game_object.h"
#include "game/journey/stb_data.h"
#include "game/presentation/ui_manager.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(STB_Final);

void STB_Final::Reflect(engine::TypeBuilder<STB_Final>& t) {
  t.Field("p_playAnimCompleteHide", &STB_Final::p_playAnimCompleteHide,
          "deactivate the storyboard once it ends")
      .Field("p_resetBones", &STB_Final::p_resetBones, "clear the animation state before each further one")
      .Field("p_data", &STB_Final::p_data, "the storyboard's data and skeleton")
      .Field("p_multipleAnim", &STB_Final::p_multipleAnim, "animation names played in order")
      .Method("Skip", &STB_Final::Skip);
}

AudioController* STB_Final::AudioCtrler() {
  // The flag also remembers a miss, so an object without a controller is searched only once.
  if (!m_audioLookedUp) {
    m_audioLookedUp = true;
    m_audioControler = gameObject()->GetComponent<AudioController>();
  }
  return m_audioControler.get();
}

void STB_Final::Start() {
  if (p_data) m_skeAnim = p_data->p_skeAnim;
  TrackingSTB();
  if (p_data) {
    engine::Ref<STB_Final> self(this);
    p_data->OnAnimComplete([self] {
      if (self) self->OnComplete();
    });
  }
  if (m_sequence.Begin(m_skeAnim.get(), p_multipleAnim, true) == StbSequence::Outcome::End) End();
}

void STB_Final::OnComplete() {
  // The subscription is not removed by End, so a completion that comes after a Skip must be
  // dropped here.
  if (m_ended || !p_data) return;
  const StbSequence::Outcome outcome =
      m_sequence.Advance(m_skeAnim.get(), *p_data, p_multipleAnim, p_resetBones);
  if (outcome == StbSequence::Outcome::Played) {
    if (AudioController* audio = AudioCtrler()) audio->Reset();
  } else if (outcome == StbSequence::Outcome::End) {
    End();
  }
}

void STB_Final::Skip() {
  if (UIManager* ui = UIManager::Instance())
    ui->HideButton(std::vector<BUTTON_FUNTION>{BUTTON_FUNTION::NEXT});
  End();
}

void STB_Final::End() {
  if (m_ended) return;
  // Set before the action runs, so an action that calls Skip cannot enter twice. An action handed
  // over after End has run is never called.
  m_ended = true;
  // Copied first: the action may change the scene or hand over a new one.
  const std::function<void()> action = m_onAnimFinish;
  if (action) action();
  if (p_playAnimCompleteHide) gameObject()->SetActive(false);
}

}  // namespace game
