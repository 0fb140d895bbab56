#pragma once

// Drawing1line: draws a cross in two strokes, each a line whose end follows
// its own pen object.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/line_renderer.h"

namespace game {

class Drawing1line : public engine::Component, public engine::ILateUpdate {
 public:
  engine::Ref<engine::GameObject> p_LineObj1;  ///< pen and line of the first stroke
  engine::Ref<engine::GameObject> p_LineObj2;  ///< pen and line of the second stroke
  float p_Speed = 400.0f;                      ///< pen speed, units per second

  void Awake() override;
  void Start() override;
  /// After the tweens have moved the pens.
  void LateUpdate() override;

  static void Reflect(engine::TypeBuilder<Drawing1line>& t) {
    t.Field("p_LineObj1", &Drawing1line::p_LineObj1, "pen and line of the first stroke")
        .Field("p_LineObj2", &Drawing1line::p_LineObj2, "pen and line of the second stroke")
        .Field("p_Speed", &Drawing1line::p_Speed, "pen speed, units per second");
  }

 private:
  void DrawSecondStroke();

  engine::Vector3 m_Pos0;
  engine::Vector3 m_Pos1;
  engine::Vector3 m_Pos0_2;
  engine::Vector3 m_Pos1_2;
  bool m_IsDrawing1 = false;
  bool m_IsDrawing2 = false;
  engine::Ref<engine::LineRenderer> m_LineRD1;
  engine::Ref<engine::LineRenderer> m_LineRD2;
};

}  // namespace game
