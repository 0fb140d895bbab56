/*
 * Runs HTTP requests against a small server inside the test process and checks the code, body and
 * error they end with. Each test starts its own server, which listens on a second thread, and
 * builds URLs from its port. A request is brought to its end by polling frames, by waiting on the
 * client or by restarting the engine. Without cpp-httplib a single skipped test takes their place.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/net/http_request.h"
#include "tests/engine/net/net_fixture.h"

// The packaged cpp-httplib is a compiled library: its pkg-config flags
// (which define CPPHTTPLIB_OPENSSL_SUPPORT) come with linking it.
#if defined(CPPHTTPLIB_OPENSSL_SUPPORT)

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace net_tests {
namespace {

using namespace std::chrono_literals;

// The explicit length is needed because the bytes hold zeros: built from the pointer alone, the
// string would stop after 8 bytes.
const std::string kPicture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

// An HTTP server on 127.0.0.1 and a free port, for one test.
class LoopbackServer {
 public:
  LoopbackServer() {
    server_.Get("/text", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello, road", "text/plain");
    });
    server_.Get("/picture", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(kPicture, "image/png");
    });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(4096, 'x'), "text/plain");
    });
    server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      // Called again and again with the number of bytes sent so far: eight chunks of 512 reach
      // 4096, and the next call ends the body.
      res.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
        if (offset >= 4096) {
          sink.done();
          return true;
        }
        const std::string chunk(512, 'x');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Waits up to 500 * 10 ms = 5 s, well past the 300 ms limits in the tests, but stops early
      // once the destructor sets the flag.
      for (int i = 0; i < 500 && !releasing_; ++i) std::this_thread::sleep_for(10ms);
      res.set_content("late", "text/plain");
    });
    server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("https://example.invalid/elsewhere");
    });
    server_.set_keep_alive_max_count(1);  // close after each answer, so stop() does not wait
    // Bound before the thread starts, so the port is known by the time Url can be called.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() before the loop runs would be missed and leave it accepting.
    while (!server_.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~LoopbackServer() {
    // The flag goes first so that a handler still in /slow returns; the join then waits for the
    // listening thread, which must end before server_ is destroyed.
    releasing_ = true;
    server_.stop();
    thread_.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::atomic<bool> releasing_{false};
  std::thread thread_;
};

TEST_F(net, GetOfTextAndOfPictureBytes) {
  LoopbackServer server;
  auto text = engine::HttpRequest::Get(server.Url("/text"));
  auto picture = engine::HttpRequest::Get(server.Url("/picture"));
  PollUntilDone(*text);
  PollUntilDone(*picture);
  EXPECT_TRUE(text->succeeded());
  EXPECT_EQ(text->responseCode(), 200);
  EXPECT_EQ(text->body(), "hello, road");
  EXPECT_EQ(text->error(), "");
  EXPECT_EQ(picture->body(), kPicture);
}

TEST_F(net, WaitingForTheClientReturnsOnceEveryStartedRequestHasFinished) {
  LoopbackServer server;
  auto* client = engine::Engine::current().Get<engine::HttpClient>();
  ASSERT_NE(client, nullptr);
  auto text = engine::HttpRequest::Get(server.Url("/text"));
  auto slow = engine::HttpRequest::Get(server.Url("/slow"), {.timeout = 300ms});
  // No frames are stepped here: the call itself has to bring both requests to their end, one by an
  // answer and one by its time limit.
  client->WaitUntilFinished();
  EXPECT_TRUE(text->isDone());
  EXPECT_TRUE(slow->isDone());
  EXPECT_EQ(text->body(), "hello, road");
  EXPECT_EQ(slow->error(), "timed out after 300 ms");
}

TEST_F(net, NotFoundIsAResponseNotAnError) {
  LoopbackServer server;
  auto request = engine::HttpRequest::Get(server.Url("/absent"));
  PollUntilDone(*request);
  EXPECT_EQ(request->responseCode(), 404);
  // An empty error() does not mean success; a caller has to check succeeded() or the code.
  EXPECT_EQ(request->error(), "");
  EXPECT_FALSE(request->succeeded());
}

TEST_F(net, BodyOverTheCapFailsTheRequest) {
  LoopbackServer server;
  for (const char* path : {"/big", "/big-chunked"}) {  // with and without a length up front
    SCOPED_TRACE(path);
    auto request = engine::HttpRequest::Get(server.Url(path), {.maxBodyBytes = 1024});
    PollUntilDone(*request);
    EXPECT_FALSE(request->succeeded());
    EXPECT_EQ(request->body(), "");
    EXPECT_EQ(request->error(), "body larger than 1024 bytes");
  }
}

TEST_F(net, SlowServerPastTheTimeLimitFailsTheRequest) {
  LoopbackServer server;
  auto request = engine::HttpRequest::Get(server.Url("/slow"), {.timeout = 300ms});
  PollUntilDone(*request);
  EXPECT_EQ(request->responseCode(), 0);
  EXPECT_EQ(request->error(), "timed out after 300 ms");
}

TEST_F(net, RedirectsAreNotFollowed) {
  LoopbackServer server;
  auto request = engine::HttpRequest::Get(server.Url("/moved"));
  PollUntilDone(*request);
  // The redirect's target is under .invalid, a reserved name that does not resolve, so following
  // it could not give this 302.
  EXPECT_EQ(request->responseCode(), 302);
  EXPECT_FALSE(request->succeeded());
}

TEST_F(net, StoppingTheEngineCancelsRunningRequests) {
  LoopbackServer server;
  auto request = engine::HttpRequest::Get(server.Url("/slow"));
  // The request is still held here, so its final state can be read after the engine that ran it
  // has stopped.
  Restart();
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), "cancelled");
}

}  // namespace
}  // namespace net_tests

#else

namespace net_tests {

TEST_F(net, LoopbackServerTests) { GTEST_SKIP() << "cpp-httplib is not linked into the tests"; }

}  // namespace net_tests

#endif
