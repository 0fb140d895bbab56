#pragma once

// ButtonItem: one side-menu button of the album, a UI image standing for
// one page. Its tap moves the album to that page; the button of the page
// in view is shown larger and in the chosen colour.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/reflect/type_registry.h"
#include "game/foundation/enum_collection.h"

namespace game {

class ButtonItem : public engine::Component {
 public:
  static constexpr float kZoomSeconds = 0.2f;

  /// 8-bit channels to a colour, alpha 1.
  static constexpr engine::Color Color8(float r, float g, float b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
  }

  CAR_TYPE p_TypeCar = CAR_TYPE::POLICE_CAR;                      ///< the page's vehicle
  int p_IndexItem = 0;                                            ///< the page
  engine::Vector3 p_SizeBtn{1.0f, 1.0f, 1.0f};                    ///< normal scale
  engine::Vector2 p_ScaleBtnChooseRatio{1.0f, 1.0f};              ///< per-axis factor of the chosen scale
  engine::Color p_ColorBtn = Color8(199.0f, 120.0f, 35.0f);       ///< normal colour (set at the start)
  engine::Color p_ColorBtnChoose = Color8(74.0f, 80.0f, 207.0f);  ///< chosen colour

  /// The chosen scale: p_SizeBtn times the ratio, z 1.
  engine::Vector3 ChooseScale() const;

  /// Bound to the UI button: moves the album to this button's page.
  void OnClickItem();
  /// Grows to `scale` in 0.2 s in the chosen colour.
  void ZoomBtnChoose(engine::Vector3 scale);
  /// Back to p_SizeBtn in 0.2 s in the normal colour.
  void DefaultBtn();
  /// Kept for the scene data's bindings; they do nothing.
  void MoveUp() {}
  void MoveBottom() {}

  void Start() override;

  static void Reflect(engine::TypeBuilder<ButtonItem>& t);

 private:
  void Tint(engine::Color color);
};

}  // namespace game
