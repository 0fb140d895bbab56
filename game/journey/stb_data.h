#pragma once

// STB_Data: what identifies one storyboard (its name, which is also the
// preference key of its watched flag, its vehicle, character and kind) and
// the skeleton that plays it. The storyboard players change its animation
// through it, so the storyboard's sounds are reset at each change.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_component.h"
#include "game/foundation/enum_collection.h"
#include "game/presentation/audio_controller.h"

namespace game {

class STB_Data : public engine::Component {
 public:
  std::string p_stbName;          ///< the storyboard's name and watched-flag key
  std::string p_trackingSTBName;  ///< a second name for usage tracking
  CAR_TYPE p_carType = CAR_TYPE::POLICE_CAR;
  CHARACTER_ENUM p_character = CHARACTER_ENUM::OLKA;
  STB_TYPE p_stbType = STB_TYPE::BEGIN;
  engine::Ref<engine::SkeletonComponent> p_skeAnim;  ///< the skeleton that plays the storyboard
  engine::Ref<AudioController> audioController;      ///< from p_skeAnim's object at the first frame

  /// Optionally clears the animation state, resets the sounds, then plays
  /// `name` on track 0.
  void ChangeAnim(const std::string& name, bool loop, bool reset);
  /// Runs `callback` at every completion of an animation of the skeleton;
  /// nothing without a skeleton.
  void OnAnimComplete(std::function<void()> callback);

  /// The closing animation of the character and vehicle, for closing kinds.
  void ChangeFinalAnimation();
  void PlaySTBFinal_OLKA();
  void PlaySTBFinal_MIREL();
  void PlaySTBFinal_TANSU();
  void PlaySTBFinal_DREK();
  void PlaySTBFinal_NUVIK();

  /// The closing animation of a character and vehicle; empty for none.
  static std::string FinalAnimationOf(CHARACTER_ENUM character, CAR_TYPE car);

  void Start() override;

  static void Reflect(engine::TypeBuilder<STB_Data>& t);

 private:
  void PlayFinalOf(CHARACTER_ENUM character);
};

}  // namespace game
