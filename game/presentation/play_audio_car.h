#pragma once

// PlayAudioCar: the engine sounds of the scene's vehicle (move, stop,
// idle, and the siren heard only with the ambulance) driven by the codes
// -1 (move), -2 (stop) and -3 (idle) that the vehicles' animation families
// carry, plus two click sounds and an optional looped sound started after
// a delay. PlaySound and StopSound keep no state, so scene objects call
// them for their own sources whether or not the scene has a PlayAudioCar.
//
// The first PlayAudioCar of a scene becomes ST_Instance; a later one stays
// active but unregistered.

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/static_state.h"
#include "engine/reflect/type_registry.h"
#include "engine/routines/routine.h"
#include "game/foundation/enum_collection.h"

namespace game {

class PlayAudioCar : public engine::Component {
 public:
  static constexpr int kCodeMove = -1;
  static constexpr int kCodeStop = -2;
  static constexpr int kCodeIdle = -3;

  /// The scene's vehicle-sound component, or null.
  static PlayAudioCar* ST_Instance();

  engine::Ref<engine::AudioSource> p_SMove;      ///< engine running, looped
  engine::Ref<engine::AudioSource> p_SStop;      ///< engine stopping, once
  engine::Ref<engine::AudioSource> p_SIdle;      ///< engine idling, looped
  engine::Ref<engine::AudioSource> p_SCar;       ///< the siren, ambulance only
  engine::Ref<engine::AudioSource> p_Take;       ///< click sound 1
  engine::Ref<engine::AudioSource> p_Slip;       ///< click sound 2, first part
  engine::Ref<engine::AudioSource> Scream;       ///< click sound 2, second part
  engine::Ref<engine::AudioSource> p_AudioAuto;  ///< source of the delayed loop
  bool p_IsAutoPlay = false;                     ///< start the delayed loop
  float p_DelayedTime = 0.0f;                    ///< seconds before the delayed loop starts
  std::vector<std::shared_ptr<engine::AudioClip>> p_ListAudioClip;  ///< clips drawn for the delayed loop

  /// Engine sound by code for the vehicle; other codes: nothing.
  void Play(int _Index, CAR_TYPE _NameCar);
  /// 1: click 1 (stopping click 2); 2: click 2 (stopping click 1).
  void PlayClick(int _Index);
  /// Sets the loop flag; a playing source restarts unless looping, an idle
  /// one plays. Null: nothing.
  static void PlaySound(engine::AudioSource* _Audio, bool _Loop);
  /// Stops a playing source. Null: nothing.
  static void StopSound(engine::AudioSource* _Audio);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<PlayAudioCar>& t);

 private:
  engine::Routine AutoPlay(float delay);
};

}  // namespace game
