/*
 * Builds an ordered list of candidate folders and settles on the first that holds a regular file
 * named project.json. ContentSearchFor gathers the candidates, FindContent narrows and tests them,
 * and DescribeMissingContent turns the same lookup into an error text. Nothing is cached, so a new
 * search reads the environment and the disk again.
 */
#include "app/content_folder.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace app {
namespace {

bool HoldsContent(const std::filesystem::path& folder) {
  // With the error_code overload, a missing or unreadable path counts as false instead of
  // throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(folder / "project.json", ec);
}

std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // If the link can't be read, the empty path makes ContentSearchFor leave out both places
  // relative to the executable.
  return ec ? std::filesystem::path() : self.parent_path();
}

}  // namespace

ContentSearch ContentSearchFor(std::filesystem::path option) {
  ContentSearch search;
  search.option = std::move(option);
  // A variable set to nothing counts as unset, so the defaults still apply.
  if (const char* env = std::getenv(kContentEnvironmentVariable); env != nullptr && *env != '\0')
    search.environment = env;
  if (const std::filesystem::path exe = ExecutableFolder(); !exe.empty()) {
    search.defaults.push_back(exe / "content");
    // The ".." is folded in the text alone: /opt/x/bin gives /opt/x, then the data folder.
    search.defaults.push_back((exe / ".." / PIMBLE_INSTALL_DATA_SUBDIR / "content").lexically_normal());
  }
  search.defaults.emplace_back(PIMBLE_INSTALL_CONTENT_DIR);
  search.defaults.emplace_back(PIMBLE_SOURCE_CONTENT_DIR);
  return search;
}

ContentLookup FindContent(const ContentSearch& search) {
  ContentLookup lookup;
  // An explicit choice has no fallback: a wrong folder fails rather than quietly running other
  // content.
  if (!search.option.empty()) {
    lookup.tried = {search.option};
  } else if (!search.environment.empty()) {
    lookup.tried = {search.environment};
  } else {
    for (const std::filesystem::path& place : search.defaults) {
      // Places can coincide, so only the first mention is kept and none is tested or reported
      // twice.
      if (std::find(lookup.tried.begin(), lookup.tried.end(), place) == lookup.tried.end())
        lookup.tried.push_back(place);
    }
  }
  for (const std::filesystem::path& place : lookup.tried) {
    if (HoldsContent(place)) {
      lookup.found = place;
      break;
    }
  }
  return lookup;
}

std::string DescribeMissingContent(const ContentLookup& lookup) {
  std::string text = "no content folder (a folder holding project.json) found; tried:";
  for (const std::filesystem::path& place : lookup.tried) text += " " + place.string();
  return text;
}

}  // namespace app
