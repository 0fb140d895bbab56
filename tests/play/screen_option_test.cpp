/*
 * Checks the parsing of screen sizes and a monkey run at one of them. The parser test walks a
 * table of texts; the run sets its width and height directly, so it doesn't depend on the parser.
 */
#include "app/screen_option.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/monkey_command.h"
#include "tests/support/engine_fixture.h"

namespace {

TEST(screen, OptionReadsWholePixelSizes) {
  struct Case {
    std::string text;
    bool ok;
    float w, h;
  };
  // 99999x768 has the right shape and is still refused, so the parser must bound the numbers too.
  for (const Case& c : std::vector<Case>{{"1024x768", true, 1024, 768},
                                         {"2340x1080", true, 2340, 1080},
                                         {"1x1", true, 1, 1},
                                         {"0x768", false, 0, 0},
                                         {"1024x", false, 0, 0},
                                         {"x768", false, 0, 0},
                                         {"1024*768", false, 0, 0},
                                         {"1024x768x2", false, 0, 0},
                                         {"-1024x768", false, 0, 0},
                                         {"99999x768", false, 0, 0},
                                         {"", false, 0, 0}}) {
    SCOPED_TRACE(c.text);
    // Made anew for each case, because the failure check relies on the starting width, not on an
    // earlier result.
    app::ScreenSize size;
    EXPECT_EQ(app::ParseScreenSize(c.text, size), c.ok);
    if (c.ok) {
      EXPECT_EQ(size.width, c.w);
      EXPECT_EQ(size.height, c.h);
    } else {
      EXPECT_EQ(size.width, 1920.0f);  // left as it was
    }
  }
}

TEST(screen, MonkeyOnAFourByThreeScreenLogsNoError) {
  testing_support::TempFolder data;
  app::MonkeyOptions options;
  options.contentDir = PIMBLE_CONTENT_DIR;
  options.dataDir = data.path();
  options.eventsPerScene = 10;
  options.screenWidth = 1024;
  options.screenHeight = 768;
  std::ostringstream out;
  // The run's output is shown only when its result isn't 0.
  EXPECT_EQ(app::RunMonkey(options, out), 0) << out.str();
}

}  // namespace
