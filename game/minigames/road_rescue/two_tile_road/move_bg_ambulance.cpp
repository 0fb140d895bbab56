/*
 * Drives a staged road whose wraps move the game from one item stage to the next. Update steps the
 * road, and OnWrap reacts according to p_IsItem: wrap A chooses the item object in stage 1, the
 * other wrap moves the stages on and plays their voices. While a voice plays, the listed sources
 * are turned down and a routine raises them again. The stop flag and the instance are static
 * state, reached through ST_Stop and ST_Instance.
 */
#include "game/minigames/road_rescue/two_tile_road/move_bg_ambulance.h"

#include <cstddef>

#include "engine/core/static_state.h"
#include "engine/core/time.h"
#include "game/presentation/play_audio_car.h"

namespace game {

namespace {
// Starts as true, and ST_Stop returns it by reference, so callers can both read and change it.
engine::Static<bool> g_stop{true};
engine::Static<engine::Ref<MoveBG_Ambulance>> g_instance;
}  // namespace

PIMBLE_REGISTER_COMPONENT(MoveBG_Ambulance);

bool& MoveBG_Ambulance::ST_Stop() { return g_stop.get(); }

MoveBG_Ambulance* MoveBG_Ambulance::ST_Instance() { return g_instance.get().get(); }

void MoveBG_Ambulance::Reflect(engine::TypeBuilder<MoveBG_Ambulance>& t) {
  t.Base<StagedRoad>()
      .Field("p_CarAmbulamceCar", &MoveBG_Ambulance::p_CarAmbulamceCar, "the ambulance")
      .Field("p_ClipNameIT2", &MoveBG_Ambulance::p_ClipNameIT2, "voice played as stage 2 begins")
      .Field("p_ClipNameIT3", &MoveBG_Ambulance::p_ClipNameIT3, "voice played as stage 3 begins")
      .Field("p_ASourceName", &MoveBG_Ambulance::p_ASourceName, "the source of the stage voices")
      .Field("p_ListChangeVolume", &MoveBG_Ambulance::p_ListChangeVolume,
             "sources turned down under a voice");
}

void MoveBG_Ambulance::Awake() {
  m_vehicle = TakeRoadVehicle(p_CarAmbulamceCar.get());
  // The first component to wake holds the slot; a later one does not replace it while it is still
  // there.
  if (!g_instance.get()) g_instance = engine::Ref<MoveBG_Ambulance>(this);
}

void MoveBG_Ambulance::Start() {
  StagedRoad::Start();
  StartRoutine(ChangeVolumeAfter(kStartVolumeDelay, kFullVolume));
}

void MoveBG_Ambulance::OnDestroy() {
  // Cleared only by the component that holds it, so destroying another one leaves the instance in
  // place.
  if (g_instance.get().get() == this) g_instance = engine::Ref<MoveBG_Ambulance>();
  StagedRoad::OnDestroy();
}

RoadVehicle* MoveBG_Ambulance::Vehicle() const { return AsRoadVehicle(m_vehicle); }

void MoveBG_Ambulance::Update() { StepRoad(engine::Time::deltaTime()); }

void MoveBG_Ambulance::OnWrap(TwoTileRoad::Wrap wrap) {
  if (wrap == TwoTileRoad::Wrap::A) {
    if (p_IsItem != 1) return;
    // Group 0 is the first choice. If it is still active it is hidden and group 1 becomes the item
    // instead.
    m_ObjItem = engine::Ref<engine::GameObject>(Group(0));
    if (m_ObjItem && m_ObjItem->activeSelf()) {
      m_ObjItem->SetActive(false);
      m_ObjItem = engine::Ref<engine::GameObject>(Group(1));
    }
    return;
  }
  switch (p_IsItem) {
    case 1:
      AdvanceItems(true);
      PlayStageVoice(p_ClipNameIT2, kVoice2Seconds);
      break;
    case 2:
      AdvanceItems(true);
      PlayStageVoice(p_ClipNameIT3, kVoice3Seconds);
      break;
    case 3:
      // Stage 3 has no voice and moves straight to 4, a value for which further wraps do nothing
      // here.
      p_IsItem = 4;
      break;
    default:
      break;
  }
}

// Without a source or a clip the method returns before the volume is touched, so nothing stays
// quiet for a voice that does not play. The volume comes back after the given seconds, whatever
// the clip's length.
void MoveBG_Ambulance::PlayStageVoice(const std::shared_ptr<engine::AudioClip>& clip, float seconds) {
  if (!p_ASourceName || !clip) return;
  ChangeVolume(kQuietVolume);
  p_ASourceName->set_clip(clip);
  PlayAudioCar::PlaySound(p_ASourceName.get(), false);
  StartRoutine(ChangeVolumeAfter(seconds, kFullVolume));
}

void MoveBG_Ambulance::ChangeVolume(float volume) {
  for (std::size_t i = 0; i < p_ListChangeVolume.size(); ++i) {
    if (engine::AudioSource* source = p_ListChangeVolume[i].get()) {
      // The first source gets the full value and later ones get kLaterSourcesLower less. The index
      // counts empty entries too, so a missing first source does not pass its level on to the
      // second.
      source->set_volume(i == 0 ? volume : volume - kLaterSourcesLower);
    }
  }
}

engine::Routine MoveBG_Ambulance::ChangeVolumeAfter(float seconds, float volume) {
  co_await engine::WaitForSeconds{seconds};
  ChangeVolume(volume);
}

}  // namespace game
