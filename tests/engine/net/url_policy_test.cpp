/*
 * Checks which URLs the engine will fetch and which OpenURL accepts. These are two separate rules:
 * plain http to loopback can be fetched, while market links can only be opened. The tables pair
 * each URL with the expected answer, and the last test follows a refused URL through a whole
 * request.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/net/http_request.h"
#include "engine/net/open_url.h"
#include "engine/net/url_policy.h"
#include "tests/engine/net/net_fixture.h"

namespace net_tests {

TEST_F(net, OnlyHttpsAndLoopbackHttpAreFetched) {
  struct Case {
    std::string url;
    bool fetched;
  };
  // Two of the refused http URLs merely begin with the loopback address: in one it is part of a
  // longer domain, in the other it is the user part before '@'. The length 21 keeps the NUL after
  // the 20-character URL, which a plain literal would lose.
  for (const Case& c : {
           Case{"https://example.org/list.json", true},
           Case{"HTTPS://Example.org/2x/a.png", true},
           Case{"http://127.0.0.1:8080/list", true},
           Case{"http://localhost/list", true},
           Case{"http://[::1]:9/list", true},
           Case{"http://example.org/list", false},
           Case{"http://127.0.0.1.example.org/", false},
           Case{"http://127.0.0.1@example.org/", false},
           Case{"http://10.0.0.1/", false},
           Case{"ftp://example.org/file", false},
           Case{"file:///etc/passwd", false},
           Case{"market://details?id=x", false},
           Case{"https://", false},
           Case{"https://exa mple.org/", false},
           Case{std::string("https://example.org/\0x", 21), false},
           Case{"", false},
       }) {
    EXPECT_EQ(engine::FetchableUrl(c.url).has_value(), c.fetched) << c.url;
  }
  // Without the test switch, as in a build without tests: https only.
  engine::AllowLoopbackHttp(false);
  EXPECT_FALSE(engine::FetchableUrl("http://127.0.0.1:8080/list").has_value());
  EXPECT_TRUE(engine::FetchableUrl("https://example.org/list.json").has_value());
  // The checks above are EXPECT, so even when one fails the switch is turned back on here.
  engine::AllowLoopbackHttp(true);
}

TEST_F(net, OpenUrlAcceptsOnlyHttpsAndTheStore) {
  struct Case {
    std::string url;
    bool opened;
  };
  for (const Case& c : {
           Case{"https://example.org/app", true},
           Case{"market://details?id=org.example.app", true},
           Case{"market://", false},
           Case{"http://example.org/app", false},
           Case{"javascript:alert(1)", false},
           Case{"intent://x#Intent;end", false},
           Case{"file:///etc/passwd", false},
           Case{"market://details?id=a b", false},
       }) {
    // A new capture for each URL, so a line logged for an earlier one cannot satisfy the checks
    // below.
    engine::LogCapture log;
    EXPECT_EQ(engine::OpenURL(c.url), c.opened) << c.url;
    EXPECT_TRUE(log.Contains(c.opened ? "Open URL" : "Refused to open URL")) << c.url;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0U) << c.url;  // a refusal is expected, not a fault
  }
}

TEST_F(net, NonLoopbackHttpIsRefusedAtOnceWithALogLine) {
  engine::LogCapture log;
  auto request = engine::HttpRequest::Get("http://example.org/list.json");
  // Done before any frame is stepped, and with code 0, as no response was received.
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->responseCode(), 0);
  EXPECT_EQ(request->error(), "refused URL");
  EXPECT_FALSE(request->succeeded());
  EXPECT_TRUE(log.Contains("Refused to fetch URL", engine::LogLevel::Warning));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0U);
}

}  // namespace net_tests
