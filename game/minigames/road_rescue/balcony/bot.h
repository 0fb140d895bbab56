#pragma once

// Bot: the small figure with a random look that sits on a balcony. Idle it
// laughs; a wrong tap makes it pull a face and return to idle; the police
// light scares it; a right choice scares it for good. Its first completed
// scare ends in the caught flight: after a second it flies into the light
// source while shrinking, vanishes and tells the police manager. Anything
// after that first completed scare changes nothing, so a bot is caught
// (and counted) once.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_component.h"
#include "game/foundation/enum_collection.h"
#include "game/presentation/audio_holder.h"

namespace engine {
class Transform;
}

namespace game {

class Bot : public engine::Component {
 public:
  static constexpr float kCaughtDelay = 1.0f;    ///< seconds from the completed scare to the flight
  static constexpr float kFlightSeconds = 1.5f;  ///< the flight into the light source

  BOT_TYPE p_type = BOT_TYPE::TYPE_1;                ///< the look, drawn at creation
  ANIM_STATUS p_animStatus = ANIM_STATUS::NONE;      ///< what it is doing
  engine::Ref<engine::SkeletonComponent> p_skeAnim;  ///< the bot's skeleton; the own object's when unset
  engine::Ref<engine::Transform> p_pointLight;       ///< where a caught bot flies to
  engine::Ref<AudioHolder> p_soundHolder;            ///< the bot's voices; may be empty

  /// Idle laugh, looped.
  void SetAnimIdle();
  /// Scare, once; queued after a running wrong-tap face.
  void SetAnimScare();
  /// Wrong-tap face, once; not while scared or already pulling one.
  void SetAnimChooseWrong();
  /// The scare, once, as a right choice; the light no longer changes it.
  void SetAnimChooseCorrect();
  /// A random voice, forced, under the holder's gap rule.
  void PlaySoundHolder();
  /// `name` on track 0.
  void ChangeAnim(const std::string& name, bool loop);
  /// The caught flight into p_pointLight, then deactivation.
  void ScaleRotate();

  bool IsCreated() const { return m_isCreated; }
  /// A scare has completed: the bot is on its way out.
  bool IsCaught() const { return m_isCaught; }

  /// The animation names of each look.
  static std::string IdleAnim(BOT_TYPE type);
  static std::string ScareAnim(BOT_TYPE type);
  static std::string WrongAnim(BOT_TYPE type);

  void Awake() override;
  void Start() override;

  static void Reflect(engine::TypeBuilder<Bot>& t);

 private:
  engine::SkeletonComponent* Skeleton();
  void OnAnimComplete();
  void Caught(const std::string& loopName);
  void Land();

  bool m_isCreated = false;
  bool m_isCaught = false;
};

}  // namespace game
