#pragma once

// AnimatedTexture: scrolls the main texture of its renderer's own material
// by `speed` texture units a second (the street's painted line).

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/reflect/type_registry.h"

namespace engine {
class Material;
}

namespace game {

class AnimatedTexture : public engine::Component, public engine::IUpdate {
 public:
  engine::Vector2 speed{};                     ///< texture units per second
  engine::Vector2 offset{};                    ///< the current offset
  std::shared_ptr<engine::Material> material;  ///< the renderer's own material; null without a renderer

  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<AnimatedTexture>& t);
};

}  // namespace game
