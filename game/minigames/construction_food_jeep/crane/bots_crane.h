#pragma once

// Bots_Crane: a decorative bot of the crane scene. Whenever another
// animation of its skeleton completes, it goes back to its first one,
// looped. A tap on it changes nothing.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_animation.h"

namespace game {

class Bots_Crane : public engine::Component {
 public:
  /// At the end of the frame: `name` on track 0, looped or once.
  void ChangeAnimBotsName(const std::string& name, bool loop);
  /// The first animation, taken at the start.
  const std::string& FirstAnimation() const { return m_NameAnim; }

  void Start() override;

  static void Reflect(engine::TypeBuilder<Bots_Crane>& t);

 private:
  engine::Ref<engine::SkeletonAnimation> m_SkeletonAnimation;
  std::string m_NameAnim;
};

}  // namespace game
