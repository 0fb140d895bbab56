/*
 * Turns atlas JSON into pages and one flat list of regions, each carrying the index of its page.
 * The reader keeps only the first error and later reads carry on, so the loops test for failure
 * and a last check drops the partly filled atlas.
 */
#include "engine/skeleton/atlas.h"

#include "engine/skeleton/json_reader.h"

namespace engine {

std::shared_ptr<const Atlas> Atlas::Parse(std::string_view text, std::string_view sourceName,
                                          std::string& error) {
  using Json = nlohmann::ordered_json;
  JsonReader in(sourceName);
  // With exceptions turned off, malformed text yields a discarded value instead of a throw.
  const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
  auto atlas = std::make_shared<Atlas>();
  if (root.is_discarded() || !root.is_object()) in.Fail("not a JSON object");
  const Json* pages = in.ok() ? in.Array(root, "pages", false, "atlas") : nullptr;
  if (pages != nullptr && pages->size() > 1000) in.Fail("atlas: too many pages");
  for (std::size_t p = 0; pages != nullptr && in.ok() && p < pages->size(); ++p) {
    const Json& jp = (*pages)[p];
    const std::string where = "page " + std::to_string(p);
    if (!jp.is_object()) {
      in.Fail(where + ": must be an object");
      break;
    }
    AtlasPage page;
    page.name = in.Text(jp, "name", "", where);
    page.texturePath = in.Text(jp, "texture", page.name, where);
    page.width = in.Number(jp, "width", 0, where);
    page.height = in.Number(jp, "height", 0, where);
    const Json* regions = in.Array(jp, "regions", true, where);
    if (regions != nullptr && regions->size() > 100000) in.Fail(where + ": too many regions");
    for (std::size_t r = 0; regions != nullptr && in.ok() && r < regions->size(); ++r) {
      const Json& jr = (*regions)[r];
      // Places an error for the reader, as in "page 0, region 3: needs a name".
      const std::string rw = where + ", region " + std::to_string(r);
      if (!jr.is_object()) {
        in.Fail(rw + ": must be an object");
        break;
      }
      AtlasRegion region;
      region.name = in.Text(jr, "name", "", rw);
      region.rect = {in.Number(jr, "x", 0, rw), in.Number(jr, "y", 0, rw), in.Number(jr, "width", 0, rw),
                     in.Number(jr, "height", 0, rw)};
      // p is also the page's index in atlas->pages, since each pass adds one page or fails the
      // whole parse.
      region.page = static_cast<int>(p);
      if (region.name.empty()) in.Fail(rw + ": needs a name");
      atlas->regions.push_back(std::move(region));
    }
    atlas->pages.push_back(std::move(page));
  }
  if (!in.ok()) {
    error = in.error();
    return nullptr;
  }
  return atlas;
}

}  // namespace engine
