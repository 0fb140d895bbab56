#pragma once

// Which URLs the game may fetch or open. URLs come from downloaded lists,
// so they are checked before anything is done with them.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The normalised form of a URL that may be fetched: https to any host, or
/// http to this machine (127.0.0.1, localhost, [::1]); none otherwise.
std::optional<std::string> FetchableUrl(std::string_view url);

/// Whether a URL may be opened outside the game: an https URL with a host,
/// or a link into the store ("market://...").
bool IsOpenableUrl(std::string_view url);

}  // namespace engine
