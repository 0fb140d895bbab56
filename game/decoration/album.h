#pragma once

// Album: the album icon of the menu, a skeleton animation with a touch
// collider. "Album_1" loops and every fifth pass "Album_2" plays once; a
// press, once the menu's textures are loaded, opens the album without the
// newest picture's flight.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_component.h"

namespace game {

class Album : public engine::Component, public engine::IMouseHandler {
 public:
  /// Passes of "Album_1" after which "Album_2" plays once.
  static constexpr int kPassesPerFlourish = 5;

  engine::Ref<engine::SkeletonComponent> m_Skeleton;  ///< the icon's animation, from its object
  int m_CountComplete = 0;                            ///< passes since the last "Album_2"

  /// Fades into the album without the add-picture flight.
  void LoadSceneAlbum();
  /// Sets `name` on track 0.
  void ChangAnim(const std::string& name, bool loop);

  void Awake() override;
  void Start() override;
  void OnMouseDown() override;

  static void Reflect(engine::TypeBuilder<Album>& t);

 private:
  void OnComplete();
};

}  // namespace game
