#pragma once

// MoveBG_Ambulance: the ambulance's road, stepped every frame. Its first
// wrap A hides the roadside group of stage 1; each wrap B of stages 1 and
// 2 shows the next group and plays that stage's voice while the listed
// sources are turned down; the third wrap B opens stage 4. The sources
// come back to full volume 3.9 s into the scene.

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "game/minigames/road_rescue/two_tile_road/staged_road.h"

namespace game {

class MoveBG_Ambulance : public StagedRoad, public engine::IUpdate {
 public:
  static constexpr float kQuietVolume = 0.5f;
  static constexpr float kFullVolume = 1.0f;
  static constexpr float kLaterSourcesLower = 0.2f;  ///< from the second source on
  static constexpr float kStartVolumeDelay = 3.9f;
  static constexpr float kVoice2Seconds = 3.0f;
  static constexpr float kVoice3Seconds = 2.5f;

  /// The road is stopped.
  static bool& ST_Stop();
  /// The scene's road, or null.
  static MoveBG_Ambulance* ST_Instance();

  engine::Ref<engine::GameObject> p_CarAmbulamceCar;                 ///< the ambulance
  std::shared_ptr<engine::AudioClip> p_ClipNameIT2;                  ///< voice of stage 2
  std::shared_ptr<engine::AudioClip> p_ClipNameIT3;                  ///< voice of stage 3
  engine::Ref<engine::AudioSource> p_ASourceName;                    ///< plays the voices
  std::vector<engine::Ref<engine::AudioSource>> p_ListChangeVolume;  ///< turned down under a voice

  bool& StopFlag() const override { return ST_Stop(); }

  /// Every listed source gets `volume`, from the second one on 0.2 less.
  void ChangeVolume(float volume);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<MoveBG_Ambulance>& t);

 protected:
  void OnWrap(TwoTileRoad::Wrap wrap) override;
  RoadVehicle* Vehicle() const override;

 private:
  void PlayStageVoice(const std::shared_ptr<engine::AudioClip>& clip, float seconds);
  engine::Routine ChangeVolumeAfter(float seconds, float volume);

  engine::Ref<engine::Component> m_vehicle;
};

}  // namespace game
