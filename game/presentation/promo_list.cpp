/*
 * Turns fetched JSON text into promo entries and tests the names and addresses taken from it.
 * ParseList drops entries that break a cap or lack a usable picture name, but it does not look at
 * the URLs: callers run IsFeedUrl and IsStoreLink themselves before using them.
 */
#include "game/presentation/promo_list.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/net/url_policy.h"

namespace game::promo {
namespace {

// The string under the key, or empty; false when it is over the cap.
bool ReadString(const nlohmann::json& object, const char* key, std::string& out) {
  const auto it = object.find(key);
  // A missing key or a value of another type counts as success and leaves out unchanged, so
  // optional fields do not cost the entry.
  if (it == object.end() || !it->is_string()) return true;
  const auto& text = it->get_ref<const std::string&>();
  if (text.size() > kMaxStringBytes) return false;
  out = text;
  return true;
}

}  // namespace

std::vector<PromoAppConfig> ParseList(std::string_view body) {
  if (body.empty() || body.size() > kMaxListBytes) return {};
  // Without exceptions, malformed text gives a discarded value, which the is_object test then
  // refuses.
  const nlohmann::json doc = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) return {};
  const auto list = doc.find("ListApp");
  if (list == doc.end() || !list->is_array() || list->size() > kMaxEntries) return {};
  std::vector<PromoAppConfig> entries;
  for (const auto& item : *list) {
    if (!item.is_object()) continue;
    PromoAppConfig entry;
    const bool withinCaps =
        ReadString(item, "Text", entry.appName) && ReadString(item, "ImgUrl", entry.urlImg) &&
        ReadString(item, "ImgName", entry.nameImg) && ReadString(item, "GoogleStoreUrl", entry.urlStore) &&
        ReadString(item, "AppleStoreUrl", entry.urlAppleStore);
    // An entry without "ImgName" ends here too, since an empty name is no picture name.
    if (withinCaps && IsPictureName(entry.nameImg)) entries.push_back(std::move(entry));
  }
  return entries;
}

bool IsPictureName(std::string_view name) {
  const auto plain = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
  };
  return !name.empty() && std::all_of(name.begin(), name.end(), plain) &&
         name.find("..") == std::string_view::npos;
}

bool IsFeedUrl(std::string_view url, std::string_view allowedHost) {
  return !allowedHost.empty() && engine::FetchableUrl(url).has_value() && engine::UrlHost(url) == allowedHost;
}

bool IsStoreLink(std::string_view url) {
  // Strictly longer than the prefix, so a link without an app id is refused.
  return url.size() > kStoreLinkPrefix.size() && url.substr(0, kStoreLinkPrefix.size()) == kStoreLinkPrefix &&
         engine::IsOpenableUrl(url);
}

std::string PictureUrl(const PromoAppConfig& entry, float screenWidth) {
  // Base "pics/" and name "a.png" at width 1080 give "pics/2x/a.png".
  return entry.urlImg + (screenWidth < 1300.0f ? "2x/" : "4x/") + entry.nameImg;
}

}  // namespace game::promo
