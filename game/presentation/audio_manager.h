#pragma once

// AudioManager: the sound-effect player of the current scene. Effects are
// played by clip name; each request gets its own AudioWorker with an audio
// source of its own on the manager's object, so requests of one name
// overlap. The clip registry is filled by the scene's AudioClipGetter
// components and keeps the first clip registered under a name.
//
// Created on first use as "AudioManager" in the current scene and gone
// with it, together with its sounds (their callbacks never run): the next
// scene starts with a new manager and an empty registry.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/static_state.h"
#include "engine/reflect/type_registry.h"
#include "engine/routines/routine.h"
#include "game/presentation/audio_worker.h"

namespace game {

class AudioManager : public engine::Component, public engine::IUpdate {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  using Worker = std::shared_ptr<AudioWorker>;

  /// The live manager; creates one in the current scene when there is none.
  static AudioManager* Instance();
  /// Whether a live manager exists, without creating one.
  static bool HasInstance();

  /// Registers the clip under its name; null or an already registered
  /// name changes nothing.
  void AddAudioClip(const Clip& audioClip);
  /// Drops the entry of the clip's current name, whatever clip it holds.
  void RemoveAudioClip(const Clip& audioClip);

  /// Plays a registered clip on a new worker; null (nothing played) when
  /// the name is not registered.
  Worker PlayNewSoundV1(const std::string& audioClipName, float volume, bool isLoop, bool doPlayOnAwake,
                        std::function<void()> callback);
  /// As PlayNewSoundV1, returning the clip played.
  Clip PlayNewSoundV2(const std::string& audioClipName, float volume, bool isLoop, bool doPlayOnAwake,
                      std::function<void()> callback);
  /// Plays the registered clip on the caller's own source; null (source
  /// untouched) when the name is not registered or there is no source.
  Clip PlayNewSound(engine::AudioSource* source, const std::string& audioClipName);

  bool DoExist(const std::string& audioClipName) const;
  Clip GetAudioClip(const std::string& audioClipName) const;
  /// Listed workers requested under the name.
  int CountWorker(std::string_view audioClipName) const;
  /// The first listed worker requested under the name, or null.
  Worker FindWorker(std::string_view audioName) const;
  void KillWorker(std::string_view audioClipName, bool allowExecuteCallback);
  /// Kills the worker when it is listed.
  void KillWorker(const Worker& worker, bool allowExecuteCallback);
  void CleanWorkers(bool allowExecuteCallback);
  /// Stops the sources of the workers of that name; an unlooped one then
  /// finishes at the next update, a looped one stays listed, silent.
  void StopAudioWorker(std::string_view audioClipName);
  /// Stops the source of every listed worker.
  void Mute();
  /// Waits `delayTime` seconds, then runs `action`; run it on a component.
  engine::Routine PlayDelay(float delayTime, std::function<void()> action);

  /// Called by a finishing worker: it leaves the list at the next update.
  void RemoveWorker(const Worker& worker);
  const std::vector<Worker>& Workers() const { return m_AudioWorkerList; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<AudioManager>& /*t*/) {}

 private:
  bool IsListed(const Worker& worker) const;
  /// Workers of that name, copied so that kills may run callbacks safely.
  std::vector<Worker> WorkersNamed(std::string_view name) const;

  std::vector<Worker> m_AudioWorkerList;         // registration order
  std::vector<Worker> m_RemovalAudioWorkerList;  // finished, dropped at the next update
  std::map<std::string, Clip, std::less<>> m_AudioClipDic;
};

}  // namespace game
