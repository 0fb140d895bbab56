/*
 * Scrolls the main texture of the object's renderer by moving its offset a little each frame;
 * without a renderer or material it does nothing.
 */
#include "game/minigames/road_rescue/street/animated_texture.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(AnimatedTexture);

void AnimatedTexture::Reflect(engine::TypeBuilder<AnimatedTexture>& t) {
  t.Field("speed", &AnimatedTexture::speed, "texture units per second");
}

void AnimatedTexture::Start() {
  auto* renderer = gameObject()->GetComponent<engine::Renderer>();
  if (renderer == nullptr) return;
  material = renderer->material();
  // Scrolling continues from the material's existing offset.
  if (material) offset = material->mainTextureOffset();
}

void AnimatedTexture::Update() {
  if (!material) return;
  // A speed of 0.5 over a 0.02 s frame adds 0.01.
  offset = offset + speed * engine::Time::deltaTime();
  material->set_mainTextureOffset(offset);
}

}  // namespace game
