#pragma once

// PromoFeed: a loopback HTTP server of canned responses for the banner,
// used by its tests and by `pimblecar play`. It listens on 127.0.0.1 only,
// on a free port, and exists only in builds with the tests.

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace app {

class PromoFeed {
 public:
  struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";
    std::string location;                ///< a Location header (redirects)
    std::chrono::milliseconds delay{0};  ///< wait before answering (at most 2 s)
  };

  /// Starts serving; `ok()` tells whether it could listen.
  PromoFeed();
  ~PromoFeed();
  PromoFeed(const PromoFeed&) = delete;
  PromoFeed& operator=(const PromoFeed&) = delete;

  bool ok() const { return port_ > 0; }
  /// "http://127.0.0.1:<port>" followed by the path.
  std::string Url(const std::string& path) const;
  /// Answers GETs of `path` with the response from now on.
  void Set(const std::string& path, Response response);
  /// Serves a feed folder (list.json, 2x/ and 4x/banner.png) under
  /// "/promo/", "{feed}" in the list standing for this server's address.
  /// False when a file is missing.
  bool ServeFolder(const std::filesystem::path& folder);
  /// GETs of the path answered so far.
  int Requests(const std::string& path) const;
  /// GETs of any path answered so far.
  int AllRequests() const;

 private:
  class Server;
  std::unique_ptr<Server> server_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, Response> responses_;  // guarded by mutex_
  std::map<std::string, int> requests_;        // guarded by mutex_
};

}  // namespace app
