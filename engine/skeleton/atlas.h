#pragma once

// Atlas: texture pages and the named regions cut from them. Skins name
// either a region of one of the skeleton's atlases or an image of its own;
// pages name their texture by content path (the material that shows it is
// looked up at draw time, so a texture written into it later is seen).
//
// Atlas files are JSON:
//   {"pages": [{"name": "police", "texture": "images/police.png",
//               "width": 512, "height": 512,
//               "regions": [{"name": "body", "x": 0, "y": 0, "width": 200, "height": 120}]}]}

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct AtlasRegion {
  std::string name;  ///< what attachments name
  Rect rect;         ///< pixels on the page, from its lower-left corner
  int page = 0;      ///< index into the atlas's pages
};

struct AtlasPage {
  std::string name;         ///< page (and material) name
  std::string texturePath;  ///< content path of the page's image
  float width = 0.0f;       ///< page size in pixels
  float height = 0.0f;      ///< page size in pixels
};

class Atlas {
 public:
  std::vector<AtlasPage> pages;      ///< in file order
  std::vector<AtlasRegion> regions;  ///< in file order, pages' regions concatenated

  /// The region of that name, or null.
  const AtlasRegion* FindRegion(std::string_view name) const;

  /// Reads an atlas file's text; null and an error naming `sourceName` when
  /// the text is not a valid atlas.
  static std::shared_ptr<const Atlas> Parse(std::string_view text, std::string_view sourceName,
                                            std::string& error);
};

}  // namespace engine
