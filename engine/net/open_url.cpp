/*
 * Tests a URL with IsOpenableUrl, logs the outcome and returns whether it passed.
 */
#include "engine/net/open_url.h"

#include "engine/core/log.h"
#include "engine/net/url_policy.h"

namespace engine {

bool OpenURL(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    LogWarning("Refused to open URL '{}'", url);
    return false;
  }
  LogInfo("Open URL '{}'", url);
  return true;
}

}  // namespace engine
