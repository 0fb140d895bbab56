/*
 * Accepts a path with exactly one '/' that also passes the bundle name check, so an empty path
 * gives false.
 */
#include "game/decoration/album_part_path.h"

#include <algorithm>

#include "engine/storage/asset_bundle_name.h"

namespace game {

bool IsAlbumPartPath(std::string_view path) {
  return std::count(path.begin(), path.end(), '/') == 1 && engine::IsValidBundleName(path);
}

}  // namespace game
