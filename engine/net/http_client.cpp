/*
 * Runs HTTP GETs on one worker thread that owns the curl handles. Get checks the URL on the
 * caller's side and queues a request; the worker swaps the queue out under the mutex, starts a
 * transfer for each request, drives curl and finishes requests as transfers end. Results cross
 * back only through HttpRequest::Finish, while the queue and stop flag are shared under the mutex.
 * Destroying the client stops the loop and finishes whatever is left as cancelled.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/net/url_policy.h"

namespace engine {
namespace {

// The HTTP client takes no part in the frame; it is a subsystem so that each
// Engine owns one and stops it with itself.
const SubsystemRegistration<HttpClient> kRegistration{110};

// State of one running transfer. curl keeps raw pointers to it and to errorText, so it must stay
// at one address until its easy handle is cleaned up.
struct Transfer {
  std::shared_ptr<HttpRequest> request;
  std::string body;
  bool overCap = false;
  std::array<char, CURL_ERROR_SIZE> errorText{};
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  // A body of exactly the cap passes: with a cap of 100 and 90 bytes held, a chunk of 10 is kept
  // and one of 11 aborts.
  if (transfer->body.size() + bytes > transfer->request->limits().maxBodyBytes) {
    transfer->overCap = true;
    return 0;  // aborts the transfer
  }
  transfer->body.append(data, bytes);
  return bytes;
}

std::string FailureText(const Transfer& transfer, CURLcode result) {
  const HttpLimits& limits = transfer.request->limits();
  // overCap is tested first because curl reports the abort from OnBody as a plain write error,
  // which would hide the reason.
  if (transfer.overCap || result == CURLE_FILESIZE_EXCEEDED) {
    return "body larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
  }
  if (result == CURLE_OPERATION_TIMEDOUT) {
    return "timed out after " + std::to_string(limits.timeout.count()) + " ms";
  }
  return transfer.errorText[0] != '\0' ? std::string(transfer.errorText.data()) : curl_easy_strerror(result);
}

}  // namespace

class HttpClient::Worker {
 public:
  Worker() : multi_(curl_multi_init()) {
    thread_ = std::thread([this] { Run(); });
  }

  ~Worker() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    // Wakes the loop out of its poll, which could otherwise delay the join by up to a second. The
    // multi handle is freed only after the join, since the worker uses it until then.
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_cleanup(multi_);
  }
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  void Queue(std::shared_ptr<HttpRequest> request) {
    {
      std::lock_guard lock(mutex_);
      queued_.push_back(std::move(request));
    }
    curl_multi_wakeup(multi_);
  }

 private:
  void Run() {
    while (true) {
      std::vector<std::shared_ptr<HttpRequest>> fresh;
      {
        std::lock_guard lock(mutex_);
        if (stopping_) break;
        // Taking the whole queue in one swap keeps the lock short; transfers start without it, so
        // Queue never waits on curl.
        fresh.swap(queued_);
      }
      for (auto& request : fresh) Start(std::move(request));
      int running = 0;
      curl_multi_perform(multi_, &running);
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        // Complete frees the easy handle, after which the message is invalid; both fields are read
        // before the call.
        if (message->msg == CURLMSG_DONE) Complete(message->easy_handle, message->data.result);
      }
      // Returns early on activity, on curl's own timers and on a wakeup.
      curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    for (auto& [easy, transfer] : transfers_) {
      transfer->request->Finish(0, {}, "cancelled");
      curl_multi_remove_handle(multi_, easy);
      curl_easy_cleanup(easy);
    }
    transfers_.clear();
    std::lock_guard lock(mutex_);
    // These arrived after the last swap and never got a handle. Finishing them lets pollers see an
    // end.
    for (auto& request : queued_) request->Finish(0, {}, "cancelled");
  }

  void Start(std::shared_ptr<HttpRequest> request) {
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
      request->Finish(0, {}, "cannot start a transfer");
      return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    const HttpLimits& limits = transfer->request->limits();
    const long timeoutMs = static_cast<long>(limits.timeout.count());
    curl_easy_setopt(easy, CURLOPT_URL, transfer->request->url().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Only the URL given to Get was checked, so a redirect could lead to one that was not. A 3xx
    // reply ends the request with that status.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using signals for timeouts, which is unsuitable off the main thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Lets curl refuse a reply by its announced length; OnBody catches one that announces none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText.data());
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "pimblecar");
    curl_multi_add_handle(multi_, easy);
    // Moving the unique_ptr leaves the Transfer where it is, so the pointers given to curl stay
    // valid.
    transfers_.emplace(easy, std::move(transfer));
  }

  void Complete(CURL* easy, CURLcode result) {
    auto it = transfers_.find(easy);
    if (it == transfers_.end()) return;
    Transfer& transfer = *it->second;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_OK) {
      transfer.request->Finish(status, std::move(transfer.body), {});
    } else {
      // Not logged here: the engine log belongs to the main thread. The
      // caller reads the error from the request.
      transfer.request->Finish(status, {}, FailureText(transfer, result));
    }
    curl_multi_remove_handle(multi_, easy);
    curl_easy_cleanup(easy);
    // Erased last: `transfer` refers into this entry, and the handle had to go before the buffers
    // it points to.
    transfers_.erase(it);
  }

  CURLM* multi_;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::shared_ptr<HttpRequest>> queued_;      // guarded by mutex_
  bool stopping_ = false;                                 // guarded by mutex_
  std::map<CURL*, std::unique_ptr<Transfer>> transfers_;  // worker thread only
};

// The thread starts with the engine: started by a frame's first request, it
// could be run on the frame thread's own processor while the frame waits.
HttpClient::HttpClient() {
  static std::once_flag curlInit;
  // curl's global setup is per process, while every Engine builds its own client.
  std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  worker_ = std::make_unique<Worker>();
}

HttpClient::~HttpClient() = default;

std::shared_ptr<HttpRequest> HttpClient::Get(std::string_view url, HttpLimits limits) {
  auto fetchable = FetchableUrl(url);
  if (!fetchable) {
    LogWarning("Refused to fetch URL '{}': only https, or http to this machine", url);
    auto refused = std::make_shared<HttpRequest>(std::string(url), limits);
    // Already finished on return, so a caller polls it like any other request.
    refused->Finish(0, {}, "refused URL");
    return refused;
  }
  auto request = std::make_shared<HttpRequest>(std::move(*fetchable), limits);
  worker_->Queue(request);
  // A game that never waits would otherwise keep one entry per request.
  std::erase_if(started_, [](const std::weak_ptr<HttpRequest>& started) {
    const std::shared_ptr<HttpRequest> r = started.lock();
    return !r || r->isDone();
  });
  started_.push_back(request);
  return request;
}

void HttpClient::WaitUntilFinished() {
  for (const std::weak_ptr<HttpRequest>& started : started_) {
    // The worker holds a shared reference until it finishes a request, so one the caller dropped
    // is still waited for; a null lock means nothing is left to wait for.
    const std::shared_ptr<HttpRequest> request = started.lock();
    while (request && !request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  started_.clear();
}

}  // namespace engine
