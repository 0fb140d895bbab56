#pragma once

// Which part image paths the album loads. A path comes back from the
// writable snapshot file, so only "FOLDER/name" of [A-Za-z0-9_ -] is
// loaded: one bundle folder and one bundle inside it, resolved under the
// bundle folder by the loader. An empty path names no image.

#include <string_view>

namespace game {

bool IsAlbumPartPath(std::string_view path);

}  // namespace game
