#pragma once

// Excavator: a skeleton with a mover, for the excavator the child sees
// driving and for the second excavator and rock overlays that play in its
// place at each rock.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_animation.h"

namespace game {

class Movement;

class Excavator : public engine::Component {
 public:
  engine::Ref<engine::SkeletonAnimation> p_skeAnim;  ///< its skeleton
  engine::Ref<Movement> p_movement;                  ///< drives it; may be empty

  /// Plays `animName` on track 0 and lets the skeleton run at full speed.
  void ChangeAnim(const std::string& animName, bool loop);
  /// Runs `funtion` at every completion of its skeleton's animations;
  /// handlers accumulate.
  void SetEventOnCompelete(std::function<void()> funtion);
  /// The name of the animation on track 0; empty without one.
  std::string CurrentAnimation() const;

  static void Reflect(engine::TypeBuilder<Excavator>& t);
};

}  // namespace game
