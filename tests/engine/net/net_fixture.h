#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/net/http_request.h"
#include "tests/support/engine_fixture.h"

namespace net_tests {

/// A running engine (and so its HTTP client) for each test.
class net : public testing_support::EngineTest {  // NOLINT(readability-identifier-naming)
 protected:
  /// Steps frames, as the game does while a routine polls, until the
  /// request is done or a generous real-time bound passes.
  void PollUntilDone(const engine::HttpRequest& request) {
    using namespace std::chrono_literals;
    const auto giveUp = std::chrono::steady_clock::now() + 30s;  // reached only on a fault
    while (!request.isDone() && std::chrono::steady_clock::now() < giveUp) {
      Frame();
      std::this_thread::sleep_for(2ms);
    }
    ASSERT_TRUE(request.isDone());
  }
};

}  // namespace net_tests
