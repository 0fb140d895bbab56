#pragma once

// BoxUtils: the world-space bounds of the 2D box collider on its object and
// an inclusive hit test against them (puzzle outlines, drop zones, spawn
// areas). Under a parent named "Lines" the box is widened by p_Size. Only
// the object's own scale counts and rotation is ignored. Without a collider
// the bounds stay as they were and nothing is hit.

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"

namespace engine {
class BoxCollider2D;
}

namespace game {

class BoxUtils : public engine::Component, public engine::IUpdate {
 public:
  static constexpr const char* PARENTLINES = "Lines";

  float p_Size = 1.8f;  ///< factor on the half extents under a "Lines" parent
  bool debug = false;   ///< log the bounds once

  /// Recomputes the bounds from the collider.
  void GetBound();
  /// Recomputes the bounds and tests the point, every edge included.
  bool CheckHitBound(engine::Vector2 point);

  float Top() const { return m_top; }
  float Bottom() const { return m_bottom; }
  float Left() const { return m_left; }
  float Right() const { return m_right; }
  /// The collider's offset as of the last computation.
  engine::Vector3 CenterPoint() const { return m_centerPoint; }

  void Awake() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<BoxUtils>& t);

 private:
  engine::BoxCollider2D* Box();

  float m_top = 0.0f;
  float m_bottom = 0.0f;
  float m_left = 0.0f;
  float m_right = 0.0f;
  engine::Vector3 m_centerPoint{};
  std::string m_NameParent;
  engine::Ref<engine::BoxCollider2D> m_box;
};

}  // namespace game
