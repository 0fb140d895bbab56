#pragma once

// HttpClient: the engine service that performs HTTP GETs. Transfers run on
// one background thread (curl's multi interface), so a frame never waits on
// the network; the game only polls its HttpRequest objects. The thread
// starts with the engine. Stopping the engine cancels what is still
// running (those requests end with an error).

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/subsystem.h"
#include "engine/net/http_request.h"

namespace engine {

class HttpClient : public Subsystem {
 public:
  HttpClient();
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  /// Starts a GET (see HttpRequest::Get for what is refused).
  std::shared_ptr<HttpRequest> Get(std::string_view url, HttpLimits limits = {});

  /// Returns once every request started so far has finished (each ends by
  /// its own timeout at the latest). For players that step frames faster
  /// than real time, so a reply arrives at the same frame in every run.
  void WaitUntilFinished();

 private:
  class Worker;
  std::unique_ptr<Worker> worker_;
  std::vector<std::weak_ptr<HttpRequest>> started_;  // not yet seen finished
};

}  // namespace engine
