/*
 * Plays and controls sounds by looking a name up in one list and using the source at the same
 * index in another. A third list, filled by Start, holds the starting volumes under the same
 * indices, so removing an entry has to shift all three. PlayAudioName restarts the named source
 * itself, while PlayAudioNameDuplicated borrows its clip for an idle source of the pool that Start
 * builds. The stop, mute, volume and enable operations act on the listed sources and do not reach
 * that pool.
 */
#include "game/presentation/audio_controller.h"

#include <algorithm>

#include "engine/audio/audio_tweens.h"
#include "engine/core/game_object.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(AudioController);

void AudioController::Reflect(engine::TypeBuilder<AudioController>& t) {
  t.Field("p_MasterVolume", &AudioController::p_MasterVolume, "multiplies cached and duplicated volumes")
      .Field("CountAudioSourceDupli", &AudioController::CountAudioSourceDupli,
             "extra sources for overlapping plays")
      .Field("m_audioNameList", &AudioController::m_audioNameList, "sound names; entry i names source i")
      .Field("m_audioSourceList", &AudioController::m_audioSourceList, "the named sources")
      .Method("Mute", &AudioController::Mute)
      .Method("UnMute", &AudioController::UnMute)
      .Method("StopAll", &AudioController::StopAll)
      .Method("Reset", &AudioController::Reset)
      .Method("TurnOffAll", &AudioController::TurnOffAll)
      .Method("TurnOnAll", &AudioController::TurnOnAll)
      .Method("ClearBlacklist", &AudioController::ClearBlacklist)
      .Method("RegisterBlacklist", &AudioController::RegisterBlacklist);
}

void AudioController::Start() {
  m_soundVolumeCacher.clear();
  for (std::size_t i = 0; i < m_audioSourceList.size(); ++i) {
    const engine::AudioSource* source = m_audioSourceList[i].get();
    // A missing source still takes a slot, at 1.0, because Play reads the cache by entry index.
    m_soundVolumeCacher.push_back(source != nullptr ? source->volume() : 1.0f);
  }
  for (int i = 0; i < CountAudioSourceDupli; ++i) {
    auto* duplicate = gameObject()->AddComponent<engine::AudioSource>();
    duplicate->set_playOnAwake(false);
    m_audioSourceDupliList.emplace_back(duplicate);
  }
}

engine::AudioSource* AudioController::SourceAt(std::size_t index) const {
  return index < m_audioSourceList.size() ? m_audioSourceList[index].get() : nullptr;
}

std::vector<std::size_t> AudioController::IndicesOf(std::string_view name) const {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < m_audioNameList.size(); ++i) {
    if (m_audioNameList[i] == name) out.push_back(i);
  }
  return out;
}

bool AudioController::IsBlacklisted(std::string_view name) const {
  return std::find(m_blacklist.begin(), m_blacklist.end(), name) != m_blacklist.end();
}

engine::AudioSource* AudioController::PlayAudioName(std::string_view audioName, bool doLoop) {
  return Play(audioName, doLoop, -1.0f, false);
}

engine::AudioSource* AudioController::PlayAudioName(std::string_view audioName, bool doLoop, float volume,
                                                    bool ignorePlayingSound) {
  // Negative volumes become 0 because Play reads a value below zero as a request for the cached
  // volume: -0.5 plays silently rather than at the cached level.
  return Play(audioName, doLoop, std::max(volume, 0.0f), ignorePlayingSound);
}

engine::AudioSource* AudioController::Play(std::string_view audioName, bool doLoop, float volume,
                                           bool ignorePlayingSound) {
  if (IsBlacklisted(audioName)) return nullptr;
  // Only the first match plays, whereas Stop, TurnOff and the fade act on every entry of the name.
  const auto it = std::find(m_audioNameList.begin(), m_audioNameList.end(), audioName);
  if (it == m_audioNameList.end()) return nullptr;
  const auto index = static_cast<std::size_t>(it - m_audioNameList.begin());
  engine::AudioSource* source = SourceAt(index);
  if (source == nullptr) return nullptr;
  // Set ahead of the checks below, so a call that returns early still changes looping: a looped
  // request turns a sound already playing once into a loop without restarting it.
  source->set_loop(doLoop);
  if (!source->enabled()) return source;
  if (source->isPlaying()) {
    if (doLoop) return source;
    if (ignorePlayingSound) return nullptr;
    source->Stop();
  }
  source->Play();
  // With a cached 0.5 and a master volume of 0.8 the source gets 0.4. Entries added after Start
  // have no cached volume and keep the one their source has.
  if (volume >= 0.0f) {
    source->set_volume(volume);
  } else if (index < m_soundVolumeCacher.size()) {
    source->set_volume(m_soundVolumeCacher[index] * p_MasterVolume);
  }
  return source;
}

void AudioController::PlayAudioNameDuplicated(std::string_view audioName, bool /*doLoop*/, float volume) {
  if (IsBlacklisted(audioName)) return;
  for (std::size_t index : IndicesOf(audioName)) {
    const engine::AudioSource* source = SourceAt(index);
    // Each entry looks for its own idle source after the previous duplicate has started, so a name
    // with three entries can lose the third on a pool of two. The named source lends only its
    // clip; its enabled and mute states are not consulted.
    engine::AudioSource* duplicate = GetAudioSourceDupli();
    if (source == nullptr || duplicate == nullptr) continue;
    duplicate->set_clip(source->clip());
    duplicate->set_volume(p_MasterVolume * volume);
    duplicate->Play();
  }
}

engine::AudioSource* AudioController::GetAudioSourceDupli() const {
  for (const auto& duplicate : m_audioSourceDupliList) {
    if (duplicate && !duplicate->isPlaying()) return duplicate.get();
  }
  return nullptr;
}

void AudioController::DecreaseVolumnAndStop(std::string_view audioName, float value, float speed) {
  for (std::size_t index : IndicesOf(audioName)) {
    engine::AudioSource* source = SourceAt(index);
    if (source == nullptr) continue;
    // The fade outlasts this call and the source may be gone by its end, so the callback keeps a
    // Ref. The volume stays at the faded value until something sets it, such as the next
    // PlayAudioName.
    engine::Ref<engine::AudioSource> faded(source);
    engine::DOFade(source, value, speed)
        .OnComplete(
            [faded] {
              if (!faded) return;
              faded->set_loop(false);
              faded->Stop();
            },
            source);
  }
}

void AudioController::Stop(std::string_view audioName) {
  for (std::size_t index : IndicesOf(audioName)) {
    if (engine::AudioSource* source = SourceAt(index)) source->Stop();
  }
}

void AudioController::StopAll() {
  for (const auto& source : m_audioSourceList) {
    if (source) source->Stop();
  }
}

void AudioController::Reset() {
  for (const auto& source : m_audioSourceList) {
    if (!source) continue;
    source->set_playOnAwake(false);
    source->set_loop(false);
    source->Stop();
  }
}

void AudioController::Mute() {
  for (const auto& source : m_audioSourceList) {
    if (source) source->set_mute(true);
  }
}

void AudioController::UnMute() {
  for (const auto& source : m_audioSourceList) {
    if (source) source->set_mute(false);
  }
}

// Lasts until PlayAudioName next starts a source with a cached or explicit volume.
void AudioController::SetVolume(float value) {
  for (const auto& source : m_audioSourceList) {
    if (source) source->set_volume(value);
  }
}

void AudioController::TurnOff(std::string_view audioName) {
  for (std::size_t index : IndicesOf(audioName)) {
    if (engine::AudioSource* source = SourceAt(index)) source->set_enabled(false);
  }
}

void AudioController::TurnOn(std::string_view audioName) {
  for (std::size_t index : IndicesOf(audioName)) {
    if (engine::AudioSource* source = SourceAt(index)) source->set_enabled(true);
  }
}

void AudioController::TurnOffAll() {
  for (const auto& source : m_audioSourceList) {
    if (source) source->set_enabled(false);
  }
}

void AudioController::TurnOnAll() {
  for (const auto& source : m_audioSourceList) {
    if (source) source->set_enabled(true);
  }
}

// Blocks later plays only; a sound already running goes on. Repeats are skipped, so the name is
// held once.
void AudioController::RegisterBlacklist(const std::string& name) {
  if (!IsBlacklisted(name)) m_blacklist.push_back(name);
}

void AudioController::ClearBlacklist() { m_blacklist.clear(); }

void AudioController::AddAudioInfo(engine::AudioSource* audioSource, const std::string& audioName) {
  // Both lists grow together; the name is paired with this source only if they had equal lengths
  // before.
  m_audioNameList.push_back(audioName);
  m_audioSourceList.emplace_back(audioSource);
}

void AudioController::RemoveAudioInfo(engine::AudioSource* audioSource, std::string_view audioName) {
  const std::size_t count = std::min(m_audioNameList.size(), m_audioSourceList.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (m_audioNameList[i] == audioName && m_audioSourceList[i].get() == audioSource) {
      const auto offset = static_cast<std::ptrdiff_t>(i);
      m_audioNameList.erase(m_audioNameList.begin() + offset);
      m_audioSourceList.erase(m_audioSourceList.begin() + offset);
      // The cached volume goes with its entry, or later entries would read a neighbour's: removing
      // entry 1 of 3 moves the last volume from index 2 to 1.
      if (i < m_soundVolumeCacher.size()) m_soundVolumeCacher.erase(m_soundVolumeCacher.begin() + offset);
      return;
    }
  }
}

}  // namespace game
