#pragma once

// HttpRequest: one HTTP GET, polled once per frame by a routine until it is
// done. The body is kept as bytes, so the same request serves a JSON list
// and an encoded picture:
//
//   auto request = engine::HttpRequest::Get("https://example.org/list.json");
//   engine::WaitUntil done{[request] { return request->isDone(); }};
//   co_await std::move(done);
//   if (request->succeeded()) Use(request->body());
//
// Only https URLs and plain http to this machine (127.0.0.1, localhost,
// [::1]) are fetched; redirects are not followed; body size and total time
// are capped. Failures never throw: the request ends with an error text.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Caps on one request.
struct HttpLimits {
  /// Largest body accepted, in bytes; a larger one fails the request. Default 4 MiB.
  std::size_t maxBodyBytes = std::size_t{4} << 20;
  /// Longest time from start to the last body byte. Default 10 s.
  std::chrono::milliseconds timeout{10000};
};

class HttpRequest {
 public:
  /// Starts a GET on the running engine's HTTP client. A refused URL (or no
  /// running client) gives a request that is already done, with an error
  /// and a log line.
  static std::shared_ptr<HttpRequest> Get(std::string_view url, HttpLimits limits = {});

  HttpRequest(std::string url, HttpLimits limits) : url_(std::move(url)), limits_(limits) {}

  /// Whether the request has finished, with a response or an error.
  bool isDone() const { return done_.load(std::memory_order_acquire); }
  /// The HTTP status; 0 until done and when no response arrived.
  long responseCode() const { return isDone() ? status_ : 0; }
  /// The response body (text or image bytes); empty until done and on error.
  const std::string& body() const;
  /// Why the request failed (refused URL, time limit, body cap, transport
  /// error); empty until done and when a response arrived whole.
  const std::string& error() const;
  /// Done, no error and a 2xx status.
  bool succeeded() const { return isDone() && error_.empty() && status_ >= 200 && status_ < 300; }

  const std::string& url() const { return url_; }
  const HttpLimits& limits() const { return limits_; }

  /// Ends the request (once; the HTTP client calls this from its thread).
  void Finish(long status, std::string body, std::string error);

 private:
  const std::string url_;
  const HttpLimits limits_;
  long status_ = 0;
  std::string body_;
  std::string error_;
  std::atomic<bool> done_{false};  // published last: the fields above are final once set
};

}  // namespace engine
