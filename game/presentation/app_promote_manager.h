#pragma once

// AppPromoteManager: switches a picture between shown and a "more" marker.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"

namespace game {

class AppPromoteManager : public engine::Component {
 public:
  engine::Ref<engine::Image> image;      ///< the picture
  engine::Ref<engine::GameObject> more;  ///< the "more" marker

  /// Hides the marker and makes the picture fully opaque (colour kept).
  void ShowImage();
  /// Shows the marker and makes the picture fully transparent.
  void ShowIconMore();

  static void Reflect(engine::TypeBuilder<AppPromoteManager>& t);
};

}  // namespace game
