/*
 * Runs the GoogleTest suites with the console log level at Error.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::SetConsoleLogLevel(engine::LogLevel::Error);
  return RUN_ALL_TESTS();
}
