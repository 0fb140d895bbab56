#pragma once

// Which URLs the game may fetch or open. URLs come from downloaded lists,
// so they are checked before anything is done with them.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The normalised form of a URL that may be fetched: https to any host, or
/// (while the loopback switch is on) http to this machine (127.0.0.1,
/// localhost, [::1]); none otherwise.
std::optional<std::string> FetchableUrl(std::string_view url);

#ifdef PIMBLE_TESTS
/// Lets plain http to this machine through, for the loopback feeds of the
/// tests and `pimblecar play`. Off by default; builds without the tests have
/// no such switch and fetch https only.
void AllowLoopbackHttp(bool allow);
#endif

/// The host of a URL, lower-cased; empty when it does not parse.
std::string UrlHost(std::string_view url);

/// Whether a URL may be opened outside the game: an https URL with a host,
/// or a link into the store ("market://...").
bool IsOpenableUrl(std::string_view url);

}  // namespace engine
