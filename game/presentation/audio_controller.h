#pragma once

// AudioController: the named audio sources of one animated object (a
// storyboard, a character, a bot). Entry i of the name list names entry i
// of the source list; names may repeat and compare exactly. Plays, loops,
// fades, mutes and blocks sounds by name; a small pool of extra sources,
// built at the first frame, lets a sound overlap itself.
//
// Only the play operations honour the blacklist, so a blocked sound can
// still be stopped and faded out.

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"

namespace game {

class AudioController : public engine::Component {
 public:
  float p_MasterVolume = 1.0f;               ///< multiplies cached and duplicated volumes
  int CountAudioSourceDupli = 2;             ///< extra sources added at the first frame for overlapping plays
  std::vector<std::string> m_audioNameList;  ///< entry i names source i
  std::vector<engine::Ref<engine::AudioSource>> m_audioSourceList;  ///< the sources, clips set in scene data

  /// Plays the first entry of the name: unlooped, a playing source starts
  /// again; looped, a playing source keeps running. The volume after a
  /// (re)start is the entry's cached volume times the master volume. A
  /// disabled source is returned unplayed. Null when blacklisted or absent.
  engine::AudioSource* PlayAudioName(std::string_view audioName, bool doLoop);
  /// As above with an explicit volume (no master volume); with
  /// `ignorePlayingSound`, an unlooped request for a playing source does
  /// nothing and returns null.
  engine::AudioSource* PlayAudioName(std::string_view audioName, bool doLoop, float volume,
                                     bool ignorePlayingSound);
  /// Plays the clip of every entry of the name on an idle pool source at
  /// master volume times `volume`; no idle pool source: that entry is
  /// dropped. The loop flag is not applied.
  void PlayAudioNameDuplicated(std::string_view audioName, bool doLoop, float volume);
  /// The first idle pool source, or null.
  engine::AudioSource* GetAudioSourceDupli() const;
  /// Fades every source of the name to `value` over `speed` seconds, then
  /// clears its loop flag and stops it.
  void DecreaseVolumnAndStop(std::string_view audioName, float value, float speed);
  void Stop(std::string_view audioName);
  void StopAll();
  /// Every listed source: play-on-awake and loop off, stopped.
  void Reset();
  /// Mutes the listed sources; the pool is left alone.
  void Mute();
  void UnMute();
  /// Every listed source's volume (the cached volumes stay).
  void SetVolume(float value);
  /// Disables (enables) the sources of the name; a disabled source is not played.
  void TurnOff(std::string_view audioName);
  void TurnOn(std::string_view audioName);
  void TurnOffAll();
  void TurnOnAll();
  void RegisterBlacklist(const std::string& name);
  void ClearBlacklist();
  bool IsBlacklisted(std::string_view name) const;
  /// The lists always exist here; kept for callers of the interface.
  void Init() {}
  void AddAudioInfo(engine::AudioSource* audioSource, const std::string& audioName);
  /// Removes the first entry holding both this name and this source, from
  /// both lists at once so that names and sources stay paired.
  void RemoveAudioInfo(engine::AudioSource* audioSource, std::string_view audioName);

  const std::vector<engine::Ref<engine::AudioSource>>& DuplicatePool() const {
    return m_audioSourceDupliList;
  }

  void Start() override;

  static void Reflect(engine::TypeBuilder<AudioController>& t);

 private:
  /// The source of entry i; null when missing or the lists differ in length.
  engine::AudioSource* SourceAt(std::size_t index) const;
  /// Indices of the entries of a name, in list order.
  std::vector<std::size_t> IndicesOf(std::string_view name) const;
  /// Shared by both PlayAudioName forms; `volume` < 0 takes the cached volume.
  engine::AudioSource* Play(std::string_view audioName, bool doLoop, float volume, bool ignorePlayingSound);

  std::vector<engine::Ref<engine::AudioSource>> m_audioSourceDupliList;
  std::vector<std::string> m_blacklist;
  std::vector<float> m_soundVolumeCacher;
};

}  // namespace game
