#include "game/journey/car_type.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(CarType);

}  // namespace game
