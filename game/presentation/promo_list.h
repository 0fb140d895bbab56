#pragma once

// The promoted-apps list the banner fetches, and the checks every address
// from it passes before the game requests or opens it. The list comes from
// the network, so it is read within caps and never trusted: a picture name
// is a plain file name, a picture address stays on the feed's host, and only
// links into the store are opened.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http_request.h"

namespace game {

/// One promoted app.
struct PromoAppConfig {
  std::string appName;        ///< "Text": the app's name, not shown
  std::string urlImg;         ///< "ImgUrl": base address of its pictures, ending with a separator
  std::string nameImg;        ///< "ImgName": file name of the picture
  std::string urlStore;       ///< "GoogleStoreUrl"
  std::string urlAppleStore;  ///< "AppleStoreUrl"
};

namespace promo {

inline constexpr std::size_t kMaxListBytes = std::size_t{64} << 10;
inline constexpr std::size_t kMaxEntries = 64;
inline constexpr std::size_t kMaxStringBytes = 2048;
inline constexpr std::size_t kMaxPictureBytes = std::size_t{2} << 20;
inline constexpr int kMaxPictureWidth = 2048;
inline constexpr int kMaxPictureHeight = 1024;
inline constexpr std::chrono::milliseconds kTimeout{10000};
/// The only store links opened.
inline constexpr std::string_view kStoreLinkPrefix = "market://details?id=";

inline engine::HttpLimits ListLimits() { return {kMaxListBytes, kTimeout}; }
inline engine::HttpLimits PictureLimits() { return {kMaxPictureBytes, kTimeout}; }

/// The entries of a list body. Nothing at all for text that is not a JSON
/// object, is over the byte cap, or holds more entries than the cap; an
/// entry with a string over its cap or a picture name that is not a plain
/// file name is left out.
std::vector<PromoAppConfig> ParseList(std::string_view body);

/// A picture file name: letters, digits, '.', '_' and '-' only, never "..".
bool IsPictureName(std::string_view name);

/// An address the game may fetch from the feed: fetchable by the engine and
/// on `allowedHost`.
bool IsFeedUrl(std::string_view url, std::string_view allowedHost);

/// A store link the banner may open: openable, and into the store's page of
/// an app.
bool IsStoreLink(std::string_view url);

/// The picture address of an entry for a screen of that width: "2x/" below
/// 1300 pixels, "4x/" from there.
std::string PictureUrl(const PromoAppConfig& entry, float screenWidth);

}  // namespace promo
}  // namespace game
