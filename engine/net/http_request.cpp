/*
 * Hands new requests to the running engine's client and carries results between threads: Finish
 * fills the fields, then sets done_, which the accessors check before reading them.
 */
#include "engine/net/http_request.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"

namespace engine {
namespace {
// body() and error() return references, so the empty answer needs an object that outlives the
// call.
const std::string kEmpty;
}  // namespace

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string_view url, HttpLimits limits) {
  HttpClient* client = Engine::running() ? Engine::current().Get<HttpClient>() : nullptr;
  if (client == nullptr) {
    LogError("No HTTP client is running; GET '{}' dropped", url);
    auto dropped = std::make_shared<HttpRequest>(std::string(url), limits);
    dropped->Finish(0, {}, "no HTTP client");
    return dropped;
  }
  return client->Get(url, limits);
}

const std::string& HttpRequest::body() const { return isDone() ? body_ : kEmpty; }

const std::string& HttpRequest::error() const { return isDone() ? error_ : kEmpty; }

void HttpRequest::Finish(long status, std::string body, std::string error) {
  // A second call must not change strings readers may already reference.
  if (isDone()) return;
  status_ = status;
  body_ = std::move(body);
  error_ = std::move(error);
  done_.store(true, std::memory_order_release);
}

}  // namespace engine
