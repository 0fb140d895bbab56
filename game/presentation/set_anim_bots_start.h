#pragma once

// SetAnimBotsStart: starts a background figure on an animation drawn at
// random from its list, so figures of one kind do not move in step.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_animation.h"

namespace game {

class SetAnimBotsStart : public engine::Component {
 public:
  std::vector<std::string> p_listAnim;  ///< animations to draw the starting one from

  /// At the end of this frame, plays `_name` on track 0.
  void ChangeAnimBots(const std::string& _name, bool _Loop);

  void Start() override;

  static void Reflect(engine::TypeBuilder<SetAnimBotsStart>& t) {
    t.Field("p_listAnim", &SetAnimBotsStart::p_listAnim, "animations to draw the starting one from");
  }

 private:
  engine::Ref<engine::SkeletonAnimation> m_SkeletonAnimationBot;
  std::int32_t m_IndexAnim = 0;
};

}  // namespace game
