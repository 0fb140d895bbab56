// Snapshot files: read arbitrary text as the album and the photo button do,
// write the records back, and check that what the writer makes reads back
// to the very same bytes (the writer emits only what its readers accept).
// Merging a photo and choosing the album's slots must not fail either.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/decoration/list_decor_snap_shot.h"
#include "game/decoration/snap_shot_merge.h"
#include "game/decoration/snap_shot_slots.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log_detail::Logger().set_level(spdlog::level::off);  // damaged records log by design
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_array()) return 0;
  game::ListDecorSnapShot first;
  first.ReadJson(doc);

  const std::string written = first.SaveJsonText();
  const nlohmann::json again = nlohmann::json::parse(written, nullptr, false);
  if (!again.is_array()) std::abort();
  game::ListDecorSnapShot second;
  second.ReadJson(again);
  if (second.SaveJsonText() != written) std::abort();

  game::CarDecor photo;
  photo.NameCar = "JEEP";
  photo.NameCharactor = "OLKA";
  photo.ID = 1;
  game::MergeCarDecor(second, photo);
  (void)game::PlaceableSnapShots(second);
  return 0;
}
