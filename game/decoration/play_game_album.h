#pragma once

// PlayGameAlbum: on each picture slot of the album, with a touch collider.
// A tap on the picture (not a drag of 100 units or more, and left of the
// side menu) plays the page's vehicle again: the game returns to the menu,
// which picks that vehicle by itself.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/reflect/type_registry.h"
#include "game/foundation/enum_collection.h"

namespace engine {
class Transform;
}

namespace game {

class PlayGameAlbum : public engine::Component, public engine::IMouseHandler {
 public:
  /// A release this far or farther from the press is a drag, not a tap.
  static constexpr float kMaxTapDistance = 100.0f;

  CAR_TYPE p_TypeCar = CAR_TYPE::POLICE_CAR;  ///< the page's vehicle
  engine::Ref<engine::Transform> p_PosTL;     ///< taps count only left of its x

  engine::Vector3 m_PosDown;  ///< world position of the press

  void OnMouseDown() override;
  void OnMouseUp() override;

  static void Reflect(engine::TypeBuilder<PlayGameAlbum>& t);
};

}  // namespace game
