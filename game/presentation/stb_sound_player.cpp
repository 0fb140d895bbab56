/*
 * Turns the events of skeleton animations into sounds and counts how often chosen sounds play.
 * SetupEvent subscribes to the skeletons' signals; an event then goes to ProcessEventSkeleton,
 * which reads a command from its name and calls PlayAudio or StopAudio. The constraint table ties
 * the rest together: the play methods note the source and count repeats, Update watches for the
 * end and runs the callback, and the start of a different animation refills the counts.
 */
#include "game/presentation/stb_sound_player.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/skeleton/animation_state.h"
#include "game/foundation/game_utils.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(StbSoundPlayer);

namespace {
constexpr std::string_view kAudioPrefix = "AUDIO_";
constexpr float kStopFadeSeconds = 0.5f;
}  // namespace

void StbSoundPlayer::Reflect(engine::TypeBuilder<StbSoundPlayer>& t) {
  t.Field("p_skeAnim", &StbSoundPlayer::p_skeAnim, "skeleton whose events are heard")
      .Field("p_skeGraphicMulti", &StbSoundPlayer::p_skeGraphicMulti, "UI skeleton whose events are heard")
      .Field("p_audioController", &StbSoundPlayer::p_audioController, "where sounds are played")
      .Field("p_unmuteAffter", &StbSoundPlayer::p_unmuteAffter, "seconds until the controller is unmuted")
      .Field("p_delayTimeSetup", &StbSoundPlayer::p_delayTimeSetup, "seconds until listening starts")
      .Field("p_turnOffSound", &StbSoundPlayer::p_turnOffSound, "mute the controller at the first frame")
      .Field("p_reset", &StbSoundPlayer::p_reset, "restart track 0's animation at the delayed unmute")
      .Field("p_loop", &StbSoundPlayer::p_loop, "loop flag of that restart")
      .Field("p_autoSetup", &StbSoundPlayer::p_autoSetup, "start listening at the first frame")
      .Field("p_ignorePlayingSound", &StbSoundPlayer::p_ignorePlayingSound,
             "a plain event does not restart a sound still playing")
      .Field("IsActive", &StbSoundPlayer::IsActive, "events are ignored while false");
}

void StbSoundPlayer::Awake() {
  if (!p_skeAnim) p_skeAnim = gameObject()->GetComponent<engine::SkeletonAnimation>();
  if (!p_skeGraphicMulti) p_skeGraphicMulti = gameObject()->GetComponent<engine::SkeletonGraphic>();
  if (!p_audioController) p_audioController = gameObject()->GetComponent<AudioController>();
}

void StbSoundPlayer::Start() {
  m_LastAnimName.clear();
  engine::Ref<StbSoundPlayer> self(this);
  // The delayed setup is skipped with p_autoSetup, so the listeners are not subscribed twice; with
  // neither, Start leaves listening off.
  if (p_delayTimeSetup > 0.0f && !p_autoSetup) {
    GameUtils::DelayCallBack(*this, p_delayTimeSetup, [self] {
      if (self) self->SetupEvent();
    });
  }
  if (p_unmuteAffter > 0.0f) UnmuteLater();
  if (p_autoSetup) SetupEvent();
  if (p_turnOffSound && p_audioController) p_audioController->Mute();
}

void StbSoundPlayer::UnmuteLater() {
  engine::Ref<StbSoundPlayer> self(this);
  GameUtils::DelayCallBack(*this, p_unmuteAffter, [self] {
    if (!self) return;
    if (self->p_audioController) self->p_audioController->UnMute();
    if (!self->p_reset || !self->p_skeAnim) return;
    engine::AnimationState* state = self->p_skeAnim->state();
    if (state == nullptr) return;
    if (auto current = state->GetCurrent(0)) state->SetAnimation(0, current->animationName(), self->p_loop);
  });
}

void StbSoundPlayer::SetupEvent() {
  if (p_skeAnim && p_skeAnim->skeleton() != nullptr && p_skeAnim->state() != nullptr) {
    Listen(*p_skeAnim->state(), false);
  }
  if (p_skeGraphicMulti && p_skeGraphicMulti->state() != nullptr) Listen(*p_skeGraphicMulti->state(), true);
}

void StbSoundPlayer::Listen(engine::AnimationState& state, bool isGraphic) {
  engine::Ref<StbSoundPlayer> self(this);
  // The handlers hold a Ref and test it, so an event that comes after the component is gone does
  // nothing.
  state.UserEvent.Subscribe(this, [self](engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (self) self->OnUserEvent(event);
  });
  state.Start.Subscribe(this, [self, isGraphic](engine::TrackEntry& entry) {
    if (!self) return;
    // The world skeleton reports what now plays on its track 0; the UI
    // skeleton the entry that started.
    if (isGraphic || !self->p_skeAnim) {
      self->OnAnimationStarted(entry.animationName());
    } else {
      self->OnAnimationStarted(self->p_skeAnim->AnimationName());
    }
  });
}

void StbSoundPlayer::OnUserEvent(const engine::SkeletonEvent& event) {
  if (event.data == nullptr) return;
  ProcessEventSkeleton(event.data->name, event.volume);
}

void StbSoundPlayer::OnAnimationStarted(const std::string& animationName) {
  // A repeat of the same animation keeps the counts; a change of name refills them.
  if (animationName == m_LastAnimName) return;
  m_LastAnimName = animationName;
  ResetAudioConstraint();
}

void StbSoundPlayer::ProcessEventSkeleton(const std::string& name, float volume) {
  const std::string trimmed = TrimEventName(name);
  // If either skeleton stands still, events are dropped, stop commands included.
  if (p_skeAnim && p_skeAnim->timeScale == 0.0f) return;
  if (p_skeGraphicMulti && p_skeGraphicMulti->timeScale == 0.0f) return;
  if (!IsActive) return;
  // An event volume of 0 is played at 1, so an event cannot ask for silence.
  if (volume == 0.0f) volume = 1.0f;
  // AUDIO_horn_loop has become horn_loop here and gives the sound horn with the suffix LOOP. The
  // split is at the first underscore, so a sound's name cannot hold one; an unknown suffix plays
  // the sound as if it had none.
  const std::size_t underscore = trimmed.find('_');
  if (underscore == std::string::npos) {
    PlayAudio(trimmed, false, volume, false);
    return;
  }
  const std::string sound = trimmed.substr(0, underscore);
  std::string suffix = trimmed.substr(underscore + 1);
  std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (suffix == "LOOP") {
    PlayAudio(sound, true, volume, false);
  } else if (suffix == "CONT") {
    PlayAudio(sound, false, volume, true);
  } else if (suffix == "STOP") {
    StopAudio(sound);
  } else {
    PlayAudio(sound, false, volume, false);
  }
}

void StbSoundPlayer::PlayAudio(const std::string& soundName, bool _Loop, float _Volume, bool _IsDupli) {
  if (!p_audioController) return;
  // Duplicated plays are not counted against a constraint.
  if (_IsDupli) {
    p_audioController->PlayAudioNameDuplicated(soundName, _Loop, _Volume);
    return;
  }
  CountConstrainedPlay(soundName,
                       p_audioController->PlayAudioName(soundName, _Loop, _Volume, p_ignorePlayingSound));
}

void StbSoundPlayer::StopAudio(const std::string& soundName) {
  if (p_audioController) p_audioController->DecreaseVolumnAndStop(soundName, 0.0f, kStopFadeSeconds);
}

void StbSoundPlayer::PlaySound(const std::string& soundName) {
  // Sounds from events are counted but not refused; this call does refuse a sound whose count is
  // below 0.
  if (!IsAbleToPlay(soundName) || !p_audioController) return;
  CountConstrainedPlay(soundName, p_audioController->PlayAudioName(soundName, false));
}

void StbSoundPlayer::CountConstrainedPlay(const std::string& soundName, engine::AudioSource* played) {
  auto it = m_AudioConstraintDic.find(soundName);
  if (it == m_AudioConstraintDic.end()) return;
  // The first play only notes its source, and each further one costs 1. With a count of 1, three
  // plays while the source still sounds leave 1, 0 and -1, and the next PlaySound is refused.
  if (it->second.m_AudioSource) --it->second.m_CurLoopCount;
  it->second.m_AudioSource = played;
}

std::string StbSoundPlayer::TrimEventName(std::string name) {
  // The search goes on from the place of the cut, so AUDIO_AUDIO_horn also ends as horn.
  for (std::size_t at = name.find(kAudioPrefix); at != std::string::npos; at = name.find(kAudioPrefix, at)) {
    name.erase(at, kAudioPrefix.size());
  }
  return name;
}

void StbSoundPlayer::RegisterAudioConstraint(const std::string& audioName, int loopCount,
                                             std::function<void()> callback) {
  // A name already registered keeps its old count and callback; remove it first to change them.
  m_AudioConstraintDic.try_emplace(
      audioName, AudioConstraint{audioName, loopCount, loopCount, nullptr, std::move(callback)});
}

void StbSoundPlayer::RemoveAudioConstraint(const std::string& audioName) {
  m_AudioConstraintDic.erase(audioName);
}

void StbSoundPlayer::ResetAudioConstraint() {
  for (auto& [name, constraint] : m_AudioConstraintDic) {
    constraint.m_CurLoopCount = constraint.m_DefaultLoopCount;
    // With no source noted, the next play counts as the first again, and Update passes the
    // constraint over until then.
    constraint.m_AudioSource.reset();
  }
}

bool StbSoundPlayer::IsAbleToPlay(const std::string& audioName) const {
  const AudioConstraint* constraint = FindConstraint(audioName);
  // A count of 0 still allows a play; the constraint is used up below 0.
  return constraint == nullptr || constraint->m_CurLoopCount >= 0;
}

const StbSoundPlayer::AudioConstraint* StbSoundPlayer::FindConstraint(const std::string& audioName) const {
  auto it = m_AudioConstraintDic.find(audioName);
  return it == m_AudioConstraintDic.end() ? nullptr : &it->second;
}

void StbSoundPlayer::Update() {
  // A callback may add or remove constraints, so walk the names.
  std::vector<std::string> names;
  for (const auto& [name, constraint] : m_AudioConstraintDic) names.push_back(name);
  for (const std::string& name : names) {
    auto it = m_AudioConstraintDic.find(name);
    // An earlier callback may have removed this name, and a constraint not played yet has no
    // source to watch.
    if (it == m_AudioConstraintDic.end() || !it->second.m_AudioSource) continue;
    AudioConstraint& constraint = it->second;
    if (!constraint.m_AudioSource->isPlaying() && constraint.m_CurLoopCount >= 0) --constraint.m_CurLoopCount;
    if (constraint.m_CurLoopCount < 0 && constraint.m_Callback) {
      // The callback is moved out before the call because it may remove this very constraint,
      // which would destroy the function while it runs. ResetAudioConstraint does not bring it
      // back, so it runs at most once per registration.
      auto callback = std::move(constraint.m_Callback);
      constraint.m_Callback = nullptr;
      callback();
    }
  }
}

}  // namespace game
