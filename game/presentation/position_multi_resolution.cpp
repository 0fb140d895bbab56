/*
 * Moves an object to one of three authored world positions, picked by ByScreenRatio. Awake and
 * Start are two chances to place it, each behind its own flag and both behind setPosition, which
 * is off by default, so an untouched component moves nothing. Update only serves the debug log.
 */
#include "game/presentation/position_multi_resolution.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/presentation/screen_ratio.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(PositionMultiResolution);

void PositionMultiResolution::Reflect(engine::TypeBuilder<PositionMultiResolution>& t) {
  t.Field("Position_4_3", &PositionMultiResolution::Position_4_3, "world position at 4:3")
      .Field("Position_16_9", &PositionMultiResolution::Position_16_9, "world position at 16:9")
      .Field("Position_19_9", &PositionMultiResolution::Position_19_9, "world position wider than 16:9")
      .Field("runOnAwake", &PositionMultiResolution::runOnAwake, "place at creation; default false")
      .Field("runOnStart", &PositionMultiResolution::runOnStart, "place at the first frame; default true")
      .Field("setPosition", &PositionMultiResolution::setPosition, "placing is on; default false")
      .Field("debugPositon", &PositionMultiResolution::debugPositon, "log the world position once");
}

void PositionMultiResolution::Place() {
  transform()->set_position(ByScreenRatio(Position_4_3, Position_16_9, Position_19_9));
}

void PositionMultiResolution::Awake() {
  if (runOnAwake && setPosition) Place();
}

void PositionMultiResolution::Start() {
  // With both run flags set the object is placed twice, and this second placing overrides any move
  // made since Awake.
  if (runOnStart && setPosition) Place();
}

void PositionMultiResolution::Update() {
  if (!debugPositon) return;
  // Cleared before logging, so setting the flag again later gives exactly one more line.
  debugPositon = false;
  const engine::Vector3 p = transform()->position();
  // A developer's probe: a warning, so that it never fails a scripted run.
  engine::LogWarning("{} position: ({}, {}, {})", gameObject()->name(), p.x, p.y, p.z);
}

}  // namespace game
