/*
 * Connects a vehicle button to the choose-car panel. A click passes the button's car and the
 * button itself to the panel, unless a choice has already been made. ShowCar places the car in the
 * slot that matches its type, and DimeButton fades the overlay to its dimmed colour.
 */
#include "game/journey/button_choose_car.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/journey/choose_car_panel.h"
#include "game/presentation/sprite_holder.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(ButtonChooseCar);

void ButtonChooseCar::Reflect(engine::TypeBuilder<ButtonChooseCar>& t) {
  t.Field("p_car", &ButtonChooseCar::p_car, "the figure on the button; given by the panel")
      .Field("dimPanel", &ButtonChooseCar::dimPanel, "the image dimmed after a wrong pick")
      .Field("dimColor", &ButtonChooseCar::dimColor, "the dimmed colour")
      .Field("p_layerCar", &ButtonChooseCar::p_layerCar, "sorting order of the figure shown on the button")
      .Field("p_carTranforms", &ButtonChooseCar::p_carTranforms, "one slot per vehicle type the button shows")
      .Method("OnClick", &ButtonChooseCar::OnClick)
      .Method("ShowCar", &ButtonChooseCar::ShowCar)
      .Method("DimeButton", &ButtonChooseCar::DimeButton);
}

void ButtonChooseCar::OnClick() {
  ChooseCarPanel* panel = ChooseCarPanel::Instance();
  if (panel == nullptr || panel->isChoosed()) return;
  // A button the scene gave no figure has nothing to judge.
  if (!p_car) return;
  panel->OnClickCar(p_car.get(), this);
}

void ButtonChooseCar::ShowCar() {
  if (!p_car) return;
  for (const auto& slot : p_carTranforms) {
    // Empty slots and other types are skipped. The loop does not stop at a match, so if two slots
    // share the type, the car ends up under the later one.
    if (!slot || slot->p_carType != p_car->p_carType) continue;
    engine::Transform* figure = p_car->transform();
    figure->set_position(slot->transform()->position());
    figure->SetParent(slot->transform(), true);
    p_car->ShowCar();
    // A car with a skeleton takes the sorting order on its renderer; otherwise its SpriteHolder,
    // if present, receives it.
    if (p_car->p_skeAnim) {
      p_car->p_skeAnim->renderer().sortingOrder = p_layerCar;
    } else if (SpriteHolder* sprites = p_car->gameObject()->GetComponent<SpriteHolder>()) {
      sprites->SetNewLayer(p_layerCar);
    }
  }
}

void ButtonChooseCar::DimeButton() {
  if (dimPanel) engine::tween::ColorTo(dimPanel.get(), dimColor, kDimSeconds);
}

}  // namespace game
