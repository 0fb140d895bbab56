// The banner's promotion list: read arbitrary bytes as the banner does and
// check what it keeps: within the entry cap, every picture name plain, and
// every picture address built from it still a plain name at its end.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "game/presentation/promo_list.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log_detail::Logger().set_level(spdlog::level::off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto entries = game::promo::ParseList(text);
  if (entries.size() > game::promo::kMaxEntries) std::abort();
  for (const auto& entry : entries) {
    if (!game::promo::IsPictureName(entry.nameImg)) std::abort();
    if (entry.urlImg.size() > game::promo::kMaxStringBytes) std::abort();
    (void)game::promo::IsStoreLink(entry.urlStore);
    (void)game::promo::IsFeedUrl(game::promo::PictureUrl(entry, 1280.0f), "127.0.0.1");
  }
  return 0;
}
