/*
 * Answers HTTP GETs on the loopback address from a table of canned responses and counts what was
 * asked. The constructor registers one handler for all paths, binds a free port and runs the
 * listening loop on its own thread. The handler looks each path up when the request arrives, so
 * Set and ServeFolder can change answers while the server runs. The table and the counts are
 * shared between callers and the server's threads, under mutex_.
 */
#include "app/promo_feed.h"

#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <thread>

namespace app {
namespace {

using namespace std::chrono_literals;

constexpr auto kStartWait = 2s;
constexpr auto kMaxDelay = std::chrono::milliseconds(2000);

bool ReadFile(const std::filesystem::path& file, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

}  // namespace

class PromoFeed::Server {
 public:
  httplib::Server http;
  std::thread thread;
};

PromoFeed::PromoFeed() : server_(std::make_unique<Server>()) {
  server_->http.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
    Response response{404, "not found", "text/plain", {}, {}};
    {
      // The response is copied out and the lock dropped before the sleep below, so a delayed
      // answer holds up neither Set nor other requests.
      const std::lock_guard lock(mutex_);
      // Counted on arrival, before the delay, and for unknown paths too, so AllRequests includes
      // the 404s.
      ++requests_[req.path];
      if (auto it = responses_.find(req.path); it != responses_.end()) response = it->second;
    }
    std::this_thread::sleep_for(std::min(response.delay, kMaxDelay));
    res.status = response.status;
    if (!response.location.empty()) res.set_header("Location", response.location);
    res.set_content(response.body, response.contentType);
  });
  server_->http.set_keep_alive_max_count(1);  // close after each answer, so stopping never waits on a client
  port_ = server_->http.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) {
    port_ = 0;
    return;
  }
  server_->thread = std::thread([this] { server_->http.listen_after_bind(); });
  // Stopping before the loop runs would be missed; wait for it, but boundedly.
  const auto giveUp = std::chrono::steady_clock::now() + kStartWait;
  while (!server_->http.is_running() && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(1ms);
}

PromoFeed::~PromoFeed() {
  // The listening thread has to end before the members go: its handler uses mutex_ and both maps,
  // and destroying a joinable std::thread terminates the program. After a failed bind no thread
  // was started, hence the check.
  server_->http.stop();
  if (server_->thread.joinable()) server_->thread.join();
}

std::string PromoFeed::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void PromoFeed::Set(const std::string& path, Response response) {
  const std::lock_guard lock(mutex_);
  responses_[path] = std::move(response);
}

bool PromoFeed::ServeFolder(const std::filesystem::path& folder) {
  std::string list;
  std::string small;
  std::string large;
  // All three files are read before any is registered, so a missing one leaves the earlier answers
  // as they were.
  if (!ReadFile(folder / "list.json", list) || !ReadFile(folder / "2x" / "banner.png", small) ||
      !ReadFile(folder / "4x" / "banner.png", large)) {
    return false;
  }
  const std::string placeholder = "{feed}";
  // The search resumes where the replacement starts; the address holds no placeholder, so the loop
  // ends.
  for (auto at = list.find(placeholder); at != std::string::npos; at = list.find(placeholder, at)) {
    list.replace(at, placeholder.size(), Url(""));
  }
  Set("/promo/list.json", {200, list, "application/json", {}, {}});
  Set("/promo/2x/banner.png", {200, small, "image/png", {}, {}});
  Set("/promo/4x/banner.png", {200, large, "image/png", {}, {}});
  return true;
}

int PromoFeed::Requests(const std::string& path) const {
  const std::lock_guard lock(mutex_);
  const auto it = requests_.find(path);
  return it == requests_.end() ? 0 : it->second;
}

int PromoFeed::AllRequests() const {
  const std::lock_guard lock(mutex_);
  int total = 0;
  for (const auto& [path, count] : requests_) total += count;
  return total;
}

}  // namespace app
