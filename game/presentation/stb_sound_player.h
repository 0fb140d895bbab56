#pragma once

// StbSoundPlayer: turns the user events of an object's skeletal animation
// into sounds of its AudioController, so animators place sounds on the
// time line by naming events after them. "AUDIO_" is dropped from an
// event's name; the part before the first underscore names the sound and
// the rest (any case) says what to do: LOOP plays it looped, CONT plays an
// overlapping copy on the controller's pool, STOP fades it out over 0.5 s,
// anything else (or nothing) plays it once.
//
// Loop-count constraints can limit how often a sound replays; they reset
// whenever another animation starts.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "game/presentation/audio_controller.h"

namespace engine {
class AnimationState;
class TrackEntry;
struct SkeletonEvent;
}  // namespace engine

namespace game {

class StbSoundPlayer : public engine::Component, public engine::IUpdate {
 public:
  struct AudioConstraint {
    std::string m_AudioName;
    int m_DefaultLoopCount = 0;
    int m_CurLoopCount = 0;
    engine::Ref<engine::AudioSource> m_AudioSource;
    std::function<void()> m_Callback;
  };

  engine::Ref<engine::SkeletonAnimation> p_skeAnim;        ///< skeleton heard; own one if unset
  engine::Ref<engine::SkeletonGraphic> p_skeGraphicMulti;  ///< UI skeleton heard too; own one if unset
  engine::Ref<AudioController> p_audioController;          ///< where sounds play; own one if unset
  float p_unmuteAffter = 0.0f;        ///< above 0: unmute the controller after this many seconds
  float p_delayTimeSetup = 0.0f;      ///< above 0 without auto set-up: start listening after this delay
  bool p_turnOffSound = false;        ///< mute the controller at the first frame
  bool p_reset = false;               ///< at the delayed unmute, restart track 0's animation
  bool p_loop = false;                ///< loop flag of that restart
  bool p_autoSetup = true;            ///< start listening at the first frame
  bool p_ignorePlayingSound = false;  ///< a plain event leaves a sound that still plays alone
  bool IsActive = true;               ///< events are ignored while false

  /// Listens to the user events and starts of both skeletons' animation states.
  void SetupEvent();
  /// The event grammar for one event name and its volume (0 counts as 1).
  void ProcessEventSkeleton(const std::string& name, float volume);
  void PlayAudio(const std::string& soundName, bool _Loop, float _Volume, bool _IsDupli);
  /// Fades the sound to silence over 0.5 s and stops it.
  void StopAudio(const std::string& soundName);
  /// Plays the sound once unless its constraint has run out.
  void PlaySound(const std::string& soundName);
  /// The name with every "AUDIO_" removed.
  static std::string TrimEventName(std::string name);
  void RegisterAudioConstraint(const std::string& audioName, int loopCount, std::function<void()> callback);
  void RemoveAudioConstraint(const std::string& audioName);
  void ResetAudioConstraint();
  /// False only when the sound's constraint count is below 0.
  bool IsAbleToPlay(const std::string& audioName) const;
  const AudioConstraint* FindConstraint(const std::string& audioName) const;
  const std::string& LastAnimName() const { return m_LastAnimName; }

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<StbSoundPlayer>& t);

 private:
  void Listen(engine::AnimationState& state, bool isGraphic);
  void OnAnimationStarted(const std::string& animationName);
  void OnUserEvent(const engine::SkeletonEvent& event);
  /// Records the played source in the sound's constraint.
  void CountConstrainedPlay(const std::string& soundName, engine::AudioSource* played);
  void UnmuteLater();

  std::string m_LastAnimName;
  std::map<std::string, AudioConstraint, std::less<>> m_AudioConstraintDic;
};

}  // namespace game
