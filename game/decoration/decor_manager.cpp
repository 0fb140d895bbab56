#include "game/decoration/decor_manager.h"

namespace game {

namespace {
constexpr engine::Color Rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          1.0f};
}
}  // namespace

engine::Color DecorManager::GetColorBG(CAR_TYPE car) {
  switch (car) {
    case CAR_TYPE::POLICE_CAR:
    case CAR_TYPE::EXCAVATOR:
      return Rgb(108, 217, 255);
    case CAR_TYPE::FOOD_TRUCK:
      return Rgb(187, 234, 163);
    case CAR_TYPE::SCHOOL_BUS:
      return Rgb(255, 210, 222);
    case CAR_TYPE::FIRE_TRUCK:
      return Rgb(194, 189, 255);
    case CAR_TYPE::JEEP:
      return Rgb(255, 228, 198);
    case CAR_TYPE::STEAMROLLER:
      return Rgb(112, 212, 252);
    case CAR_TYPE::GARBAGE_TRUCK:
      return Rgb(180, 132, 211);
    case CAR_TYPE::AGITATOR_TRUCK:
      return Rgb(153, 226, 147);
    case CAR_TYPE::TANK:
      return Rgb(223, 196, 247);
    case CAR_TYPE::CRANE:
      return Rgb(255, 194, 213);
    case CAR_TYPE::AMBULANCE:
    default:
      return Rgb(255, 174, 197);
  }
}

}  // namespace game
