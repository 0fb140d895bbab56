/*
 * Picks one of three authored factors through ByScreenRatio and applies it once, in Awake, with no
 * later update if the screen changes.
 */
#include "game/presentation/scale_multi_resolution.h"

#include "engine/core/transform.h"
#include "game/presentation/screen_ratio.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(ScaleMultiResolution);

void ScaleMultiResolution::Reflect(engine::TypeBuilder<ScaleMultiResolution>& t) {
  t.Field("scaleRatio_4_3", &ScaleMultiResolution::scaleRatio_4_3, "uniform scale at 4:3; default 1")
      .Field("scaleRatio_16_9", &ScaleMultiResolution::scaleRatio_16_9, "uniform scale at 16:9; default 1")
      .Field("scaleRatio_19_9", &ScaleMultiResolution::scaleRatio_19_9,
             "uniform scale wider than 16:9; default 1");
}

void ScaleMultiResolution::Awake() {
  const float s = ByScreenRatio(scaleRatio_4_3, scaleRatio_16_9, scaleRatio_19_9);
  // Replaces the local scale instead of multiplying it, so a scale set on the object beforehand is
  // lost.
  transform()->set_localScale({s, s, s});
}

}  // namespace game
