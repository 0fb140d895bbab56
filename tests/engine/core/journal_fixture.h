#pragma once

// A running engine whose callback journal starts empty, for the suites that
// compare the journal of recorders with the frame contract.

#include "tests/engine/core/recorder.h"
#include "tests/support/engine_fixture.h"

namespace core_test {

class JournalTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Journal().clear();
  }
};

}  // namespace core_test
