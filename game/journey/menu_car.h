#pragma once

// MenuCar: one vehicle button of the menu wheel. A tap (once the menu has
// been open for 1 s, or at once on the return from an album photo) grows
// the button by 0.3 in 0.5 s while the vehicle says its name, settles the
// vehicle and the character of the new play in GameManager, shrinks the
// button back in 0.5 s and, 0.3 s later, has GameManager fade into the
// vehicle's choice scene. The first accepted tap closes the menu to every
// further tap until the next menu scene starts.
//
// On the return from an album photo the button of that vehicle taps itself
// once the scene's texture pack has finished, or at once when the pack had
// finished before the button started.

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/static_state.h"
#include "engine/reflect/type_registry.h"
#include "engine/routines/routine.h"
#include "game/foundation/enum_collection.h"
#include "game/journey/scale_menu_car.h"

namespace game {

class LoadingTexture;

class MenuCar : public engine::Component {
 public:
  static constexpr float kGrowSeconds = 0.5f;
  static constexpr float kShrinkSeconds = 0.5f;
  static constexpr float kLoadDelaySeconds = 0.3f;

  /// A vehicle has been picked in this menu visit.
  static inline engine::Static<bool> ST_IsClick{false};
  /// A button has taken the album's automatic tap in this visit.
  static inline engine::Static<bool> ST_IsPlayGameAlbum{false};

  CAR_TYPE p_carType = CAR_TYPE::POLICE_CAR;         ///< the button's vehicle
  std::vector<CHARACTER_ENUM> p_characterPlayable;   ///< characters this vehicle plays with
  engine::Ref<engine::AudioSource> p_AudioNameCar;   ///< with the clip, enables the name voice
  std::shared_ptr<engine::AudioClip> p_ClipNameCar;  ///< the vehicle's name voice

  engine::Vector3 m_ScaleOld;                  ///< scale before the tap
  engine::Vector3 m_ScaleNew;                  ///< the grown scale
  engine::Ref<ScaleMenuCar> m_ScaleMenuClass;  ///< sizing component of the same object

  void OnClickCar();
  /// End of the grow: settles vehicle and character, then shrinks back.
  void SetScaleOriginal();
  /// On the return from an album photo, taps this vehicle once the
  /// scene's textures are loaded.
  void ChooseCarAlbum();
  /// Re-enables the sizing, waits 0.3 s and loads the choice scene.
  engine::Routine WaitForOnClick();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<MenuCar>& t);

 private:
  void PlayNameVoice();

  engine::Ref<LoadingTexture> m_pack;  // the pack subscribed to, for the unsubscription
  engine::EventToken m_packToken = 0;
};

}  // namespace game
