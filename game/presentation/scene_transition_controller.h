#pragma once

// CSceneTransitionController: one overlay kind of the transition overlay,
// an animated layer stack whose animator (on the child "Layers") plays
// the states named after TransitionAnim.

#include <array>
#include <cstdint>

#include "engine/animator/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/enum_info.h"
#include "engine/reflect/type_registry.h"
#include "game/foundation/framework_enums.h"

namespace game {

class CSceneTransitionManager;

class CSceneTransitionController : public engine::Component {
 public:
  /// Member names are animator state names; Idle is never played by code.
  enum class TransitionAnim : std::int32_t { Idle = 0, Expand = 1, Loop = 2, Close = 3 };

  ENumCollection::SceneTransitionType m_TransitionType = ENumCollection::SceneTransitionType::Rainbow;
  engine::Ref<engine::Animator> m_TransitionAnimator;  ///< taken from "Layers" by Init when empty
  engine::Ref<CSceneTransitionManager> m_TransitionManager;

  ENumCollection::SceneTransitionType TransitionType() const { return m_TransitionType; }
  /// Takes the live manager and, when none is set, the animator of the
  /// direct child "Layers".
  void Init();
  /// Whether the animator can play that state (a request for a kind that
  /// cannot expand must not wait for an event that never comes).
  bool CanPlay(TransitionAnim anim) const;
  void PlayExpandTransition() { PlayAnim(TransitionAnim::Expand); }
  void PlayLoopTransition() { PlayAnim(TransitionAnim::Loop); }
  void PlayCloseTransition() { PlayAnim(TransitionAnim::Close); }

  static void Reflect(engine::TypeBuilder<CSceneTransitionController>& t);

 private:
  void PlayAnim(TransitionAnim anim);
};

}  // namespace game

template <>
struct engine::EnumInfo<game::CSceneTransitionController::TransitionAnim> {
  using E = game::CSceneTransitionController::TransitionAnim;
  static constexpr std::array<engine::EnumMember<E>, 4> members{{
      {E::Idle, "Idle"},
      {E::Expand, "Expand"},
      {E::Loop, "Loop"},
      {E::Close, "Close"},
  }};
};
