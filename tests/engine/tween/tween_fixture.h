#pragma once

// The tween suite's fixture: a running engine, objects to animate, and time
// stepped in whole frames of 1/60 s.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "tests/support/engine_fixture.h"

class tween : public testing_support::EngineTest {  // NOLINT(readability-identifier-naming)
 protected:
  static engine::Transform* NewObject(engine::Vector3 position = {}) {
    engine::Transform* t = engine::GameObject::Create("tweened")->transform();
    t->set_localPosition(position);
    return t;
  }
  static void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
  }
  /// Steps frames of `dt` covering `seconds` (rounded to whole frames).
  void Seconds(float seconds, float dt = 1.0f / 60.0f) {
    Frames(static_cast<int>(std::lround(seconds / dt)), dt);
  }
};
