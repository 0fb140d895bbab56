#pragma once

// Opening a URL outside the game (a store page, a web page). Headless, the
// URL is only logged; nothing is launched.

#include <string_view>

namespace engine {

/// Opens an https URL or a store link ("market://..."); anything else is
/// refused with a log line. Returns whether the URL was accepted.
bool OpenURL(std::string_view url);

}  // namespace engine
