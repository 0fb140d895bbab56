#pragma once

// The tick (V_Drawner) and cross (X_Drawner) marks: a skeleton animation
// that draws the mark from its start and reports when it is drawn.

#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_animation.h"

namespace game {

class MarkDrawner : public engine::Component {
 public:
  engine::Ref<engine::SkeletonAnimation> p_skeAnim;  ///< the skeleton that draws the mark

  /// Shows the mark and draws it from its first frame; `callback` (which
  /// replaces the one of an earlier Draw) runs when the drawing completes.
  void Draw(std::function<void()> callback);
  virtual void HideAll() = 0;

  void Start() override;

  static void Reflect(engine::TypeBuilder<MarkDrawner>& t) {
    t.Field("p_skeAnim", &MarkDrawner::p_skeAnim, "the skeleton that draws the mark");
  }

 protected:
  /// Puts the mark back where it rests when it is still out of sight.
  void RestorePosition();

 private:
  std::function<void()> m_cacheCallback;
  /// Where the mark rests while it is moved out of sight for the frame in
  /// which its animation restarts; none while it is in place.
  std::optional<engine::Vector3> m_restPosition;
};

class V_Drawner : public MarkDrawner {
 public:
  /// Rewinds the drawing to its start and hides the mark (when shown).
  void HideAll() override;
  static void Reflect(engine::TypeBuilder<V_Drawner>& t) {
    t.Base<MarkDrawner>().Method("HideAll", &V_Drawner::HideAll);
  }
};

class X_Drawner : public MarkDrawner {
 public:
  void HideAll() override;
  static void Reflect(engine::TypeBuilder<X_Drawner>& t) {
    t.Base<MarkDrawner>().Method("HideAll", &X_Drawner::HideAll);
  }
};

}  // namespace game
