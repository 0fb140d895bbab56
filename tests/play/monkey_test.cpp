#include <gtest/gtest.h>

#include <sstream>

#include "app/monkey_command.h"
#include "tests/support/engine_fixture.h"

namespace {

TEST(monkey, ShortSeededRunLogsNoError) {
  testing_support::TempFolder data;
  for (std::uint32_t seed : {1u, 2u}) {
    app::MonkeyOptions options;
    options.contentDir = PIMBLE_CONTENT_DIR;
    options.dataDir = data.path();
    options.seed = seed;
    options.events = 60;
    std::ostringstream out;
    EXPECT_EQ(app::RunMonkey(options, out), 0) << out.str();
    EXPECT_NE(out.str().find("events 60"), std::string::npos);
  }
}

}  // namespace
