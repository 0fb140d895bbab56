#pragma once

// PositionMultiResolution: places its object at the world position authored
// for the screen's ratio class, at creation or at its first frame.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/reflect/type_registry.h"

namespace game {

class PositionMultiResolution : public engine::Component, public engine::IUpdate {
 public:
  engine::Vector3 Position_4_3;   ///< world position at 4:3
  engine::Vector3 Position_16_9;  ///< world position at 16:9
  engine::Vector3 Position_19_9;  ///< world position wider than 16:9
  bool runOnAwake = false;        ///< place at creation
  bool runOnStart = true;         ///< place at the first frame
  bool setPosition = false;       ///< placing is on at all
  bool debugPositon = false;      ///< log the position once

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<PositionMultiResolution>& t);

 private:
  void Place();
};

}  // namespace game
