/*
 * Switches the vehicle's audio sources by small integer codes. Play and PlayClick decide which
 * sources sound and which fall silent, and both work through PlaySound and StopSound, whose null
 * checks let a source stay unassigned. Separately, Start can launch a routine that waits, draws
 * one clip and loops it. Awake and OnDestroy keep the shared instance.
 */
#include "game/presentation/play_audio_car.h"

#include "engine/core/random.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(PlayAudioCar);

namespace {
engine::Static<engine::Ref<PlayAudioCar>> g_instance{nullptr};
}  // namespace

void PlayAudioCar::Reflect(engine::TypeBuilder<PlayAudioCar>& t) {
  t.Field("p_SMove", &PlayAudioCar::p_SMove, "engine running (looped)")
      .Field("p_SStop", &PlayAudioCar::p_SStop, "engine stopping (once)")
      .Field("p_SIdle", &PlayAudioCar::p_SIdle, "engine idling (looped)")
      .Field("p_SCar", &PlayAudioCar::p_SCar, "the siren, heard only with the ambulance")
      .Field("p_Take", &PlayAudioCar::p_Take, "click sound 1")
      .Field("p_Slip", &PlayAudioCar::p_Slip, "click sound 2, first part")
      .Field("Scream", &PlayAudioCar::Scream, "click sound 2, second part")
      .Field("p_AudioAuto", &PlayAudioCar::p_AudioAuto, "source of the delayed loop")
      .Field("p_IsAutoPlay", &PlayAudioCar::p_IsAutoPlay, "start the delayed loop")
      .Field("p_DelayedTime", &PlayAudioCar::p_DelayedTime, "seconds before the delayed loop starts")
      .Field("p_ListAudioClip", &PlayAudioCar::p_ListAudioClip, "clips drawn for the delayed loop")
      .Method("PlayClick", &PlayAudioCar::PlayClick);
}

PlayAudioCar* PlayAudioCar::ST_Instance() { return g_instance.get().get(); }

void PlayAudioCar::Awake() {
  if (ST_Instance() == nullptr) g_instance = engine::Ref<PlayAudioCar>(this);
}

void PlayAudioCar::Start() {
  if (p_IsAutoPlay) StartRoutine(AutoPlay(p_DelayedTime));
}

void PlayAudioCar::OnDestroy() {
  p_ListAudioClip.clear();
  // Only the registered component empties the slot, so destroying an extra one leaves the first
  // registered.
  if (ST_Instance() == this) g_instance = engine::Ref<PlayAudioCar>();
}

engine::Routine PlayAudioCar::AutoPlay(float delay) {
  co_await engine::WaitForSeconds{delay};
  // Checked after the wait, so the source and clips are taken as they stand when the delay ends.
  if (!p_AudioAuto || p_ListAudioClip.empty()) co_return;
  // The draw happens once: the chosen clip then loops with no new draw per pass.
  const int pick = engine::Random::Range(0, static_cast<int>(p_ListAudioClip.size()));
  p_AudioAuto->set_clip(p_ListAudioClip[static_cast<std::size_t>(pick)]);
  PlaySound(p_AudioAuto.get(), true);
}

// Each code starts its own sources and stops the rest, so the engine states replace one another.
// Code -1 with the ambulance loops the engine and siren; with another vehicle it also silences a
// siren left running.
void PlayAudioCar::Play(int _Index, CAR_TYPE _NameCar) {
  switch (_Index) {
    case kCodeMove:
      PlaySound(p_SMove.get(), true);
      if (_NameCar == CAR_TYPE::AMBULANCE) {
        PlaySound(p_SCar.get(), true);
      } else {
        StopSound(p_SCar.get());
      }
      StopSound(p_SStop.get());
      StopSound(p_SIdle.get());
      break;
    case kCodeStop:
      PlaySound(p_SStop.get(), false);
      StopSound(p_SMove.get());
      StopSound(p_SIdle.get());
      StopSound(p_SCar.get());
      break;
    case kCodeIdle:
      PlaySound(p_SIdle.get(), true);
      StopSound(p_SStop.get());
      StopSound(p_SMove.get());
      StopSound(p_SCar.get());
      break;
    default:
      break;
  }
}

void PlayAudioCar::PlayClick(int _Index) {
  if (_Index == 1) {
    PlaySound(p_Take.get(), false);
    StopSound(p_Slip.get());
    StopSound(Scream.get());
  } else if (_Index == 2) {
    PlaySound(p_Slip.get(), false);
    PlaySound(Scream.get(), false);
    StopSound(p_Take.get());
  }
}

void PlayAudioCar::PlaySound(engine::AudioSource* _Audio, bool _Loop) {
  if (_Audio == nullptr) return;
  // Set before the playing check, so a source already sounding once goes on as a loop without a
  // restart.
  _Audio->set_loop(_Loop);
  if (_Audio->isPlaying()) {
    // Repeating the move or idle code therefore leaves its loop running unbroken, while a one-shot
    // is stopped and played again.
    if (_Loop) return;
    _Audio->Stop();
  }
  _Audio->Play();
}

void PlayAudioCar::StopSound(engine::AudioSource* _Audio) {
  if (_Audio != nullptr && _Audio->isPlaying()) _Audio->Stop();
}

}  // namespace game
