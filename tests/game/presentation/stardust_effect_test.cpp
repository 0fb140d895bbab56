/*
 * Follows a star's scale frame by frame through 7 s and records when each twinkle starts and
 * peaks. The scale has to fall back to exactly zero between twinkles, since a start is recognised
 * only as a rise from zero.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "game/presentation/stardust_effect.h"
#include "tests/game/presentation/hud_test_support.h"

TEST(presentation, StarTwinklesAfterItsDelayAndThenEveryPeriod) {
  testing_support::TestEngine t;
  auto* go = engine::GameObject::Create("Star");
  go->transform()->set_localScale({0, 0, 0});
  auto* star = go->AddComponent<game::StardustEffect>();
  star->timeDelay = 1.0f;
  star->lifeTime = 0.6f;
  star->timeBetweenLoop = 2.0f;
  star->maxSize = {2, 2, 2};

  constexpr float kDt = 1.0f / 64.0f;  // exact in binary, so the 1 s delay ends on a frame
  std::vector<float> starts;
  std::vector<float> peaks;
  float previous = 0.0f;
  bool growing = false;
  for (int frame = 1; frame <= 448; ++frame) {  // 7 s
    t.Frame(kDt);
    const float now = static_cast<float>(frame) * kDt;
    const float scale = go->transform()->localScale().x;
    if (previous == 0.0f && scale > 0.0f) {
      starts.push_back(now);
      growing = true;
    }
    // The first smaller value shows that the peak was one frame earlier, hence now - kDt.
    if (growing && scale < previous) {
      peaks.push_back(now - kDt);
      growing = false;
    }
    previous = scale;
  }
  // One cycle is 0.6 s of life plus a 2 s gap, so starts are 2.6 s apart after the 1 s delay: 1.0,
  // 3.6, 6.2.
  const std::vector<float> expected{1.0f, 3.6f, 6.2f};
  ASSERT_EQ(starts.size(), expected.size());
  ASSERT_EQ(peaks.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(starts[i], expected[i], 2.5f * kDt);
    EXPECT_NEAR(peaks[i] - starts[i], 0.3f, 2.5f * kDt);  // grows 0.3 s, then shrinks 0.3 s
  }
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.0f);
}
