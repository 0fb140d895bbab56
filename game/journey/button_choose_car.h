#pragma once

// ButtonChooseCar: one answer button of the choice panel. The panel hands
// it a vehicle figure, which it shows on the slot of that vehicle's type;
// a tap hands the figure to the panel to judge. Its object's name ends in
// "_<index>" (1, 2 or 3).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "game/journey/car_truck.h"
#include "game/journey/car_type.h"

namespace game {

class ButtonChooseCar : public engine::Component {
 public:
  static constexpr float kDimSeconds = 1.0f;

  engine::Ref<CarTruck> p_car;          ///< the figure on the button, given by the panel
  engine::Ref<engine::Image> dimPanel;  ///< the button's dimming image
  engine::Color dimColor{105.0f / 255.0f, 105.0f / 255.0f, 105.0f / 255.0f, 1.0f};  ///< the dimmed colour
  int p_layerCar = 0;                                ///< sorting order of the figure shown here
  std::vector<engine::Ref<CarType>> p_carTranforms;  ///< one slot per vehicle type the button can show

  void OnClick();
  /// Places p_car on the slot of its type and shows it.
  void ShowCar();
  void DimeButton();

  static void Reflect(engine::TypeBuilder<ButtonChooseCar>& t);
};

}  // namespace game
