#pragma once

// Character: the base of the minigame figures that play skeletal
// animations and walk to a point. It wires its main skeleton (and an
// optional substitute shown in its place for some sequences) with their
// sounds, walks in the physics step and reports arrival once. Subclasses
// add their animation chains through the two hooks.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_component.h"
#include "game/foundation/box_utils.h"
#include "game/foundation/enum_collection.h"
#include "game/presentation/audio_controller.h"

namespace engine {
class Transform;
}

namespace game {

class Character : public engine::Component, public engine::IFixedUpdate {
 public:
  /// Within this distance of its destination the walk has arrived.
  static constexpr float kArriveDistance = 5.0f;

  CHARACTER_ENUM p_charName = CHARACTER_ENUM::OLKA;     ///< which character this figure is
  float p_speed = 200.0f;                               ///< walking speed, units per second
  engine::Ref<engine::SkeletonComponent> p_skeAnim;     ///< main skeleton; the own object's when unset
  engine::Ref<engine::SkeletonComponent> p_subSkeAnim;  ///< substitute skeleton; may be empty
  engine::Ref<BoxUtils> p_bound;                        ///< the figure's hit box, for drop targets

  /// Invoked when a walk arrives; stays stored afterwards.
  std::function<void()> m_callback;

  /// Walks to where `des` is now (not following it later); with `lockY`
  /// only horizontally. Replaces any earlier destination and callback.
  void SetDestination(engine::Transform* des, bool lockY, std::function<void()> callback);
  /// Plays `animName` on track 0 of the main skeleton, optionally after
  /// clearing every track.
  void ChangeAnim(const std::string& animName, bool loop, bool clearState);
  /// The same on the substitute skeleton; nothing without one.
  void ChangeSubAnim(const std::string& animName, bool loop, bool clearState);
  /// Shows and unmutes the main skeleton; parks the substitute out of view.
  void ShowMainAnim();
  /// Hides and mutes the main skeleton; brings the substitute into view.
  void ShowSubAnim();
  /// Sorting order, or layer by name, of the skeleton on the own object.
  void SetSortingLayer(int value);
  void SetSortingLayer(const std::string& name);

  bool IsMoving() const { return m_isMoving; }
  engine::Vector3 Destination() const { return m_destination; }

  /// Runs at start, after the kit is wired.
  virtual void ExtendFuntionStart() {}
  /// Runs on every physics step while walking, the arriving one included.
  virtual void ExtendFuntionFixedUpdate() {}

  void Start() override;
  void FixedUpdate() override;

  static void Reflect(engine::TypeBuilder<Character>& t);

 protected:
  engine::Ref<engine::SkeletonComponent> m_meshMainAnim;  ///< draws the main skeleton
  engine::Ref<engine::SkeletonComponent> m_meshSubAnim;   ///< draws the substitute
  engine::Ref<AudioController> m_audioController;         ///< sounds of the main skeleton
  engine::Ref<AudioController> m_subAudioController;      ///< sounds of the substitute
  engine::Vector3 m_destination{};
  std::string m_playingAnim;
  bool m_isMoving = false;

 private:
  /// Takes skeletons, renderers and sounds once: at start, or at the first
  /// operation when another component drives the figure before its start.
  void Wire();

  bool m_wired = false;
};

}  // namespace game
