/*
 * Holds a name-to-clip map and a list of workers behind one live instance, and ticks the workers
 * on every update. A play request looks up the clip, builds a worker around a new source, lists it
 * and starts it. A worker that ends reports to RemoveWorker, which only notes it in a second list;
 * the next Update erases it from the main one. That delay means an ending worker never erases from
 * the main list while a loop is walking it.
 */
#include "game/presentation/audio_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace game {
namespace {
engine::Static<engine::Ref<AudioManager>> m_Instance{nullptr};
}  // namespace

PIMBLE_REGISTER_COMPONENT(AudioManager);

AudioManager* AudioManager::Instance() {
  if (AudioManager* live = m_Instance.get().get()) return live;
  // Awake registers the new component before AddComponent returns.
  return engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
}

bool AudioManager::HasInstance() { return m_Instance.get().get() != nullptr; }

// The first manager to wake takes the slot. A second one destroys its whole object and leaves the
// slot as it was.
void AudioManager::Awake() {
  if (AudioManager* live = m_Instance.get().get(); live != nullptr && live != this) {
    engine::Destroy(gameObject());
    return;
  }
  m_Instance = engine::Ref<AudioManager>(this);
}

void AudioManager::OnDestroy() {
  // A manager that does not hold the slot leaves here, so the end of a rejected duplicate cannot
  // empty the live manager's slot.
  if (m_Instance.get().get() != this) return;
  m_AudioClipDic.clear();
  // Dropping the workers without calling Kill is what keeps their callbacks from running at
  // teardown.
  m_AudioWorkerList.clear();
  m_RemovalAudioWorkerList.clear();
  m_Instance = engine::Ref<AudioManager>();
}

void AudioManager::AddAudioClip(const Clip& audioClip) {
  if (audioClip) m_AudioClipDic.try_emplace(audioClip->name(), audioClip);
}

void AudioManager::RemoveAudioClip(const Clip& audioClip) {
  if (audioClip) m_AudioClipDic.erase(audioClip->name());
}

// The clip is looked up first, so an unknown name adds no source to the object. Volume, loop and
// play-on-awake stay in the worker here and reach the source in the worker's Tick.
AudioManager::Worker AudioManager::PlayNewSoundV1(const std::string& audioClipName, float volume, bool isLoop,
                                                  bool doPlayOnAwake, std::function<void()> callback) {
  Clip clip = GetAudioClip(audioClipName);
  if (!clip) return nullptr;
  auto worker =
      std::make_shared<AudioWorker>(this, audioClipName, volume, isLoop, doPlayOnAwake, std::move(callback));
  worker->SetClip(clip);
  if (worker->Source() == nullptr) {
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->set_clip(clip);
    worker->SetSource(source);
  }
  if (!IsListed(worker)) m_AudioWorkerList.push_back(worker);
  worker->Play();
  return worker;
}

AudioManager::Clip AudioManager::PlayNewSoundV2(const std::string& audioClipName, float volume, bool isLoop,
                                                bool doPlayOnAwake, std::function<void()> callback) {
  Worker worker = PlayNewSoundV1(audioClipName, volume, isLoop, doPlayOnAwake, std::move(callback));
  // The caller gets no worker, but it can still be reached through FindWorker or Workers.
  return worker ? worker->Clip() : nullptr;
}

// No worker is made, so the kill, stop, mute and count methods do not see this sound and no
// callback follows it.
AudioManager::Clip AudioManager::PlayNewSound(engine::AudioSource* source, const std::string& audioClipName) {
  Clip clip = GetAudioClip(audioClipName);
  if (!clip || source == nullptr) return nullptr;
  source->set_clip(clip);
  source->Play();
  return clip;
}

bool AudioManager::DoExist(const std::string& audioClipName) const {
  return m_AudioClipDic.contains(audioClipName);
}

AudioManager::Clip AudioManager::GetAudioClip(const std::string& audioClipName) const {
  auto it = m_AudioClipDic.find(audioClipName);
  return it == m_AudioClipDic.end() ? nullptr : it->second;
}

// Finished workers count until Update drops them: with two workers of a name and one just ended,
// this gives 2, and 1 after the next update.
int AudioManager::CountWorker(std::string_view audioClipName) const {
  return static_cast<int>(std::count_if(m_AudioWorkerList.begin(), m_AudioWorkerList.end(),
                                        [&](const Worker& w) { return w->ClipName() == audioClipName; }));
}

AudioManager::Worker AudioManager::FindWorker(std::string_view audioName) const {
  auto it = std::find_if(m_AudioWorkerList.begin(), m_AudioWorkerList.end(),
                         [&](const Worker& w) { return w->ClipName() == audioName; });
  return it == m_AudioWorkerList.end() ? nullptr : *it;
}

void AudioManager::KillWorker(std::string_view audioClipName, bool allowExecuteCallback) {
  for (const Worker& worker : WorkersNamed(audioClipName)) worker->Kill(allowExecuteCallback);
}

void AudioManager::KillWorker(const Worker& worker, bool allowExecuteCallback) {
  // A finished worker can still be listed; Kill then returns at once through its own flag.
  if (worker && IsListed(worker)) worker->Kill(allowExecuteCallback);
}

void AudioManager::CleanWorkers(bool allowExecuteCallback) {
  // A callback may start a sound, and appending to the list during a loop over it would invalidate
  // the iterators. Sounds started that way are not in the copy, so they survive the clean-up.
  const std::vector<Worker> all = m_AudioWorkerList;
  for (const Worker& worker : all) worker->Kill(allowExecuteCallback);
}

void AudioManager::StopAudioWorker(std::string_view audioClipName) {
  for (const Worker& worker : WorkersNamed(audioClipName)) worker->Stop();
}

// The list is walked directly because Stop runs no callback and leaves the list alone. Started,
// unlooped workers that are not paused then end in their next Tick, callbacks included.
void AudioManager::Mute() {
  for (const Worker& worker : m_AudioWorkerList) worker->Stop();
}

// Both parameters are taken by value because the routine outlives the call: references could
// dangle after the wait.
engine::Routine AudioManager::PlayDelay(float delayTime, std::function<void()> action) {
  co_await engine::WaitForSeconds{delayTime};
  if (action) action();
}

void AudioManager::RemoveWorker(const Worker& worker) {
  // Compares worker pointers, so a worker reported twice is noted once.
  if (std::find(m_RemovalAudioWorkerList.begin(), m_RemovalAudioWorkerList.end(), worker) ==
      m_RemovalAudioWorkerList.end()) {
    m_RemovalAudioWorkerList.push_back(worker);
  }
}

void AudioManager::Update() {
  // Erasing comes before the copy below, so workers that ended since the last update are not
  // ticked again.
  for (const Worker& gone : m_RemovalAudioWorkerList) std::erase(m_AudioWorkerList, gone);
  m_RemovalAudioWorkerList.clear();
  // A callback may start new sounds (appended, first ticked next frame) or
  // kill others (dropped at the next update), so walk a copy.
  const std::vector<Worker> listed = m_AudioWorkerList;
  // Runs from newest to oldest. A worker killed by a callback earlier in this walk is still in the
  // copy, which keeps it alive; its Tick sees the finished flag and does nothing.
  for (auto it = listed.rbegin(); it != listed.rend(); ++it) (*it)->Tick();
}

bool AudioManager::IsListed(const Worker& worker) const {
  return std::find(m_AudioWorkerList.begin(), m_AudioWorkerList.end(), worker) != m_AudioWorkerList.end();
}

std::vector<AudioManager::Worker> AudioManager::WorkersNamed(std::string_view name) const {
  std::vector<Worker> out;
  for (const Worker& w : m_AudioWorkerList) {
    if (w->ClipName() == name) out.push_back(w);
  }
  return out;
}

}  // namespace game
