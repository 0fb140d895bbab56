/*
 * Checks where the program looks for its content folder, using temporary folders of which only
 * some hold a project. A folder named by the option or the environment is the only one tried, with
 * the option going first; the defaults count only when neither is given. Each lookup is compared
 * with the expected folder, the list of places tried and the text of the error message.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/content_folder.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

struct LookupCase {
  const char* what;
  // Sets only the search path; the folder itself exists only if holdContent lists it too.
  bool option;                           // --content names folder "option"
  bool environment;                      // $PIMBLECAR_CONTENT names folder "env"
  std::vector<const char*> holdContent;  // folders that hold a project.json
  const char* expected;                  // the folder found, or null
  // All candidates in order, even those after the one found: with "beside" found, "installed" and
  // "source" are still listed.
  std::vector<const char*> tried;
};

TEST(content, TheFirstPlaceHoldingAProjectWinsAndTheErrorNamesEveryPlaceTried) {
  const std::vector<LookupCase> cases = {
      {"beside the executable first",
       false,
       false,
       {"beside", "source"},
       "beside",
       {"beside", "installed", "source"}},
      {"then the install prefix",
       false,
       false,
       {"installed", "source"},
       "installed",
       {"beside", "installed", "source"}},
      {"the source tree last", false, false, {"source"}, "source", {"beside", "installed", "source"}},
      {"nowhere", false, false, {}, nullptr, {"beside", "installed", "source"}},
      {"the environment above the defaults", false, true, {"env", "beside"}, "env", {"env"}},
      {"the option above the environment", true, true, {"option", "env"}, "option", {"option"}},
      {"a wrong option falls back to nothing", true, false, {"beside"}, nullptr, {"option"}},
  };
  for (const LookupCase& c : cases) {
    testing_support::TempFolder root;
    for (const char* folder : c.holdContent) {
      fs::create_directories(root.path() / folder);
      testing_support::WriteProject(root.path() / folder, "{}");
    }
    app::ContentSearch search;
    if (c.option) search.option = root.path() / "option";
    if (c.environment) search.environment = root.path() / "env";
    // "beside" appears twice, yet the expected list has it once: a repeated place is reported only
    // at its first position.
    search.defaults = {root.path() / "beside", root.path() / "installed", root.path() / "beside",
                       root.path() / "source"};
    const app::ContentLookup lookup = app::FindContent(search);
    if (c.expected == nullptr) {
      EXPECT_FALSE(lookup.found) << c.what;
    } else {
      // With nothing found, the empty path makes this a plain mismatch that prints the case, where
      // reading the value directly would throw.
      EXPECT_EQ(lookup.found.value_or(""), root.path() / c.expected) << c.what;
    }
    std::vector<fs::path> tried;
    for (const char* folder : c.tried) tried.push_back(root.path() / folder);
    EXPECT_EQ(lookup.tried, tried) << c.what;
    const std::string message = app::DescribeMissingContent(lookup);
    for (const fs::path& place : tried) EXPECT_NE(message.find(place.string()), std::string::npos) << c.what;
  }
}

TEST(content, TheProgramLooksBesideItselfBeforeTheSourceTree) {
  const app::ContentSearch search = app::ContentSearchFor("");
  // Must stop the test on failure, since front() and back() are undefined on an empty list.
  ASSERT_GE(search.defaults.size(), 3u);
  EXPECT_EQ(search.defaults.front().filename(), "content");
  EXPECT_EQ(search.defaults.back(), fs::path(PIMBLE_CONTENT_DIR));
  EXPECT_TRUE(app::FindContent(search).found.has_value());
}

}  // namespace
