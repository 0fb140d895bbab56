/*
 * Gives the render tests an engine fixture with short ways to make sprites and to read the last
 * draw list as text. A test adds sprites, runs Frame() and compares DrawnNames() with the names it
 * expects.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "tests/support/engine_fixture.h"

class render : public testing_support::EngineTest {  // NOLINT(readability-identifier-naming)
 protected:
  // Each call makes a new texture, so destroying one sprite's texture leaves the others alone. The
  // pivot is the centre.
  static std::shared_ptr<engine::Sprite> MakeSprite(int w = 4, int h = 4) {
    auto texture = std::make_shared<engine::Texture2D>(w, h);
    return engine::Sprite::Create(texture, {0, 0, static_cast<float>(w), static_cast<float>(h)},
                                  {0.5f, 0.5f});
  }
  static engine::SpriteRenderer* AddSprite(const std::string& name, const std::string& layer, int order) {
    auto* r = engine::GameObject::Create(name)->AddComponent<engine::SpriteRenderer>();
    r->set_sprite(MakeSprite());
    r->set_sortingLayerName(layer);
    r->set_sortingOrder(order);
    return r;
  }
  /// Object names of the last draw list, in draw order.
  static std::string DrawnNames() {
    std::string out;
    for (const auto& e : engine::RenderSystem::Current()->drawList()) {
      if (!out.empty()) out += ' ';
      // An entry without an object shows as "?", so it still counts in the comparison.
      out += e.object ? e.object->name() : "?";
    }
    return out;
  }
};
