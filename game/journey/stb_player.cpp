/*
 * Plays one storyboard and then shows the object that follows it, directly or behind a blind.
 * Start subscribes, begins m_sequence and offers NEXT on a repeat viewing; completions advance the
 * sequence. Its end and Skip meet in End, which m_ended lets through once, and ShowNextOnject then
 * takes over. With the blind, control passes through two fade callbacks before ShowNext.
 */
#include "game/journey/stb_player.h"

#include "engine/core/transform.h"
#include "engine/scene_io/scene_builder.h"
#include "game/foundation/game_manager.h"
#include "game/journey/stb_data.h"
#include "game/presentation/scene_transition_manager.h"
#include "game/presentation/ui_manager.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(STB_Player);

void STB_Player::Reflect(engine::TypeBuilder<STB_Player>& t) {
  t.Field("p_stbData", &STB_Player::p_stbData, "the storyboard played")
      .Field("p_nextObject", &STB_Player::p_nextObject, "shown when the storyboard ends")
      .Field("p_blindEffect", &STB_Player::p_blindEffect, "template of the screen blind")
      .Field("p_multipleAnim", &STB_Player::p_multipleAnim, "animation names played in order")
      .Field("p_useEffect", &STB_Player::p_useEffect, "play the blind before showing the next object")
      .Field("p_resetBones", &STB_Player::p_resetBones, "clear the animation state before each further one")
      .Field("p_test", &STB_Player::p_test, "shown with the next object when no blind is used")
      .Method("Skip", &STB_Player::Skip)
      .Method("ShowNextOnject", &STB_Player::ShowNextOnject)
      .Method("PlayEffect", &STB_Player::PlayEffect);
}

void STB_Player::Awake() {
  if (p_nextObject) p_nextObject->SetActive(false);
}

void STB_Player::Start() {
  if (p_stbData) m_skeAnim = p_stbData->p_skeAnim;
  TrackingSTB();
  if (p_stbData) {
    engine::Ref<STB_Player> self(this);
    p_stbData->OnAnimComplete([self] {
      if (self) self->OnComplete();
    });
  }
  // The outcome is only kept here and acted on last: End hides NEXT, so calling it before
  // ShowButtons below would leave the button on screen.
  const StbSequence::Outcome first = m_sequence.Begin(m_skeAnim.get(), p_multipleAnim, false);

  const std::string key = p_stbData ? p_stbData->p_stbName : std::string();
  // The flag is set as the storyboard starts, so one left half-way counts as watched and offers
  // NEXT the next time.
  if (!GameManager::IsWatched_STB(key)) {
    GameManager::SetWatched_STB(key);
  } else if (UIManager* ui = UIManager::Instance()) {
    engine::Ref<STB_Player> self(this);
    ui->ShowButtons(BUTTON_FUNTION::NEXT, [self] {
      if (self) self->Skip();
    });
  }
  CSceneTransitionManager::SafeCloseAllTransitions(0.0f);
  // Nothing to wait for: the scene moves on to what follows.
  if (first == StbSequence::Outcome::End) End();
}

void STB_Player::OnComplete() {
  if (m_ended || !p_stbData) return;
  if (m_sequence.Advance(m_skeAnim.get(), *p_stbData, p_multipleAnim, p_resetBones) ==
      StbSequence::Outcome::End) {
    End();
  }
}

void STB_Player::Skip() {
  // End hides NEXT itself on its first run; the call after it covers a Skip that comes when End
  // returns early.
  End();
  HideNextButton();
}

void STB_Player::End() {
  if (m_ended) return;
  m_ended = true;
  if (m_skeAnim) m_skeAnim->gameObject()->SetActive(false);
  ShowNextOnject();
}

void STB_Player::ShowNextOnject() {
  if (p_useEffect) {
    // The blind is built once and kept, so a repeated call fades the same one. With no template
    // m_cache stays null and PlayEffect shows the next object straight away.
    if (!m_cache && p_blindEffect) {
      engine::GameObject* blind = engine::Instantiate(*p_blindEffect, transform());
      blind->transform()->set_localPosition(p_blindEffect->transform()->position());
      blind->SetActive(true);
      m_cache = blind->GetComponent<BlindEffect>();
    }
    PlayEffect();
  } else {
    if (p_nextObject) p_nextObject->SetActive(true);
    if (p_test) p_test->SetActive(true);
  }
  HideNextButton();
}

void STB_Player::PlayEffect() {
  // A blind that cannot fade would never call back: show the next object
  // without it.
  if (!m_cache || !m_cache->p_image) {
    if (m_cache) m_cache->gameObject()->SetActive(false);
    ShowNext();
    return;
  }
  engine::Ref<STB_Player> self(this);
  m_cache->FadeIn(kBlindInSeconds, [self] {
    // The references are tested in each callback because the player or the blind may be gone by
    // the time a fade ends.
    if (!self || !self->m_cache) return;
    self->m_cache->FadeOut(kBlindOutSeconds, [self] {
      if (!self) return;
      if (self->m_cache) self->m_cache->gameObject()->SetActive(false);
      self->ShowNext();
    });
  });
}

void STB_Player::ShowNext() {
  if (p_nextObject) p_nextObject->SetActive(true);
}

void STB_Player::HideNextButton() {
  if (UIManager* ui = UIManager::Instance())
    ui->HideButton(std::vector<BUTTON_FUNTION>{BUTTON_FUNTION::NEXT});
}

}  // namespace game
