#pragma once

// LinePainter: paints its line's authored polyline point by point, the tip
// moving at a constant speed, and reports when the whole line is painted.

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/line_renderer.h"

namespace game {

class LinePainter : public engine::Component, public engine::IUpdate {
 public:
  float p_Speed = 400.0f;       ///< tip speed, units per second
  bool p_useAnimation = false;  ///< paint point by point (off: the line shows whole)

  std::function<void()> OnDrawComplete;  ///< runs once the line is painted; may be unset
  bool m_IsDrawComplete = false;         ///< the line is painted

  /// Shows the line and, when animated, starts painting it.
  void Draw();

  void Awake() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<LinePainter>& t) {
    t.Field("p_Speed", &LinePainter::p_Speed, "tip speed, units per second")
        .Field("p_useAnimation", &LinePainter::p_useAnimation, "paint point by point")
        .Method("Draw", &LinePainter::Draw);
  }

 private:
  void Setup();
  void Complete();

  std::vector<engine::Vector3> m_listOriginPos;
  std::deque<engine::Vector3> m_queuePos;
  engine::Vector3 m_currPos;
  engine::Vector3 m_nextPos;
  engine::Ref<engine::LineRenderer> m_LineRenderer;
  std::int32_t m_index = 0;
  bool m_isSetup = false;
};

}  // namespace game
