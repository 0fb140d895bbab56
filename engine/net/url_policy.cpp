/*
 * Decides whether a URL may be fetched or opened. Ordinary URLs go through Parse, which checks the
 * characters, lets libcurl split the text and lower-cases scheme and host; the public functions
 * then apply their own rule to the result. Store links bypass libcurl. The loopback flag is the
 * one piece of shared state, and it exists in test builds alone.
 */
#include "engine/net/url_policy.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

struct ParsedUrl {
  std::string scheme;
  std::string host;
  std::string full;
};

// Printable ASCII without spaces: what a URL from a list may contain.
bool IsPlainUrlText(std::string_view url) {
  // Bytes from 0x80 up fail whether char is signed (they are negative) or unsigned (they exceed
  // 0x7E).
  return !url.empty() && std::all_of(url.begin(), url.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

std::string GetPart(CURLU* handle, CURLUPart part) {
  char* value = nullptr;
  // libcurl allocates the part, so it is copied before curl_free; a missing part becomes an empty
  // string.
  if (curl_url_get(handle, part, &value, 0) != CURLUE_OK || value == nullptr) return {};
  std::string out(value);
  curl_free(value);
  return out;
}

// Parses with the same parser the transfer uses; only schemes curl
// supports are accepted.
std::optional<ParsedUrl> Parse(std::string_view url) {
  if (!IsPlainUrlText(url)) return std::nullopt;
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), &curl_url_cleanup);
  if (!handle || curl_url_set(handle.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) {
    return std::nullopt;
  }
  ParsedUrl parsed{GetPart(handle.get(), CURLUPART_SCHEME), GetPart(handle.get(), CURLUPART_HOST),
                   GetPart(handle.get(), CURLUPART_URL)};
  // Plain ASCII arithmetic keeps the locale out of it. The exact comparisons with "https" and the
  // loopback names rely on this.
  for (char& c : parsed.scheme) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  for (char& c : parsed.host) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  if (parsed.host.empty() || parsed.full.empty()) return std::nullopt;
  return parsed;
}

bool IsLoopbackHost(std::string_view host) {
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

#ifdef PIMBLE_TESTS
bool g_allowLoopbackHttp = false;  // set on the main thread before any fetch
#endif

bool LoopbackHttpAllowed() {
#ifdef PIMBLE_TESTS
  return g_allowLoopbackHttp;
#else
  return false;
#endif
}

}  // namespace

#ifdef PIMBLE_TESTS
void AllowLoopbackHttp(bool allow) { g_allowLoopbackHttp = allow; }
#endif

std::string UrlHost(std::string_view url) {
  const auto parsed = Parse(url);
  return parsed ? parsed->host : std::string();
}

std::optional<std::string> FetchableUrl(std::string_view url) {
  const auto parsed = Parse(url);
  if (!parsed) return std::nullopt;
  if (parsed->scheme == "https" ||
      (parsed->scheme == "http" && LoopbackHttpAllowed() && IsLoopbackHost(parsed->host))) {
    return parsed->full;
  }
  return std::nullopt;
}

bool IsOpenableUrl(std::string_view url) {
  constexpr std::string_view kStore = "market://";
  if (url.substr(0, kStore.size()) == kStore) return url.size() > kStore.size() && IsPlainUrlText(url);
  const auto parsed = Parse(url);
  return parsed && parsed->scheme == "https";
}

}  // namespace engine
