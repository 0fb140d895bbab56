#pragma once

// Drawing2line: draws a tick on one line of three points, its pen object
// pulling the second point down and then the third up.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/line_renderer.h"

namespace game {

class Drawing2line : public engine::Component, public engine::ILateUpdate {
 public:
  engine::Ref<engine::GameObject> p_LineObj;  ///< the line, also its pen; needs three points
  float p_Speed = 500.0f;                     ///< kept for scene data; the strokes have fixed times

  void Awake() override;
  void Start() override;
  /// After the tweens have moved the pen.
  void LateUpdate() override;

  static void Reflect(engine::TypeBuilder<Drawing2line>& t) {
    t.Field("p_LineObj", &Drawing2line::p_LineObj, "the line, also its pen; needs three points")
        .Field("p_Speed", &Drawing2line::p_Speed, "not used: the strokes have fixed times");
  }

 private:
  void DrawUpStroke();

  engine::Ref<engine::LineRenderer> m_LineRD;
  engine::Vector3 m_Pos0;
  engine::Vector3 m_Pos1;
  engine::Vector3 m_Pos2;
  bool m_IsDrawing1 = false;
  bool m_IsDrawing2 = false;
};

}  // namespace game
