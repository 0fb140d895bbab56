/*
 * Checks how a new photo is merged into the stored pictures, of which a vehicle keeps at most two:
 * ID 1 for the newest and ID 2 for the one before. The first test sends sequences of photos
 * through a real file, the second merges one photo into a list built in memory. Both compare one
 * summary line per record, in stored order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/decoration/snap_shot_file.h"
#include "game/decoration/snap_shot_merge.h"
#include "tests/game/decoration/snap_shot_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using snap_shot_test::Picture;
using snap_shot_test::Summary;

struct Photo {
  const char* car;
  const char* character;
};

}  // namespace

// Each photo goes through the file as the photo button does it: reload,
// merge, save. Photo k carries marker k.
TEST(decoration, SnapshotMergeKeepsTwoPicturesPerVehicle) {
  // An expected line reads vehicle, character, ID and marker, so "JEEP OLKA 2 #0" is photo 0, now
  // the older picture. The marker shows which photo survived even when the names are equal.
  struct Case {
    const char* name;
    std::vector<Photo> photos;
    std::vector<std::string> expected;
  };
  // In A,B,C,D the third photo takes the place of OLKA, which has ID 2, and MIREL drops from 1 to
  // 2. The fourth then takes MIREL's place and DREK drops to 2, so the newest picture may stand
  // second in the list.
  const Case cases[] = {
      {"A", {{"JEEP", "OLKA"}}, {"JEEP OLKA 1 #0"}},
      {"A,A", {{"JEEP", "OLKA"}, {"JEEP", "OLKA"}}, {"JEEP OLKA 1 #1"}},
      {"A,B", {{"JEEP", "OLKA"}, {"JEEP", "MIREL"}}, {"JEEP OLKA 2 #0", "JEEP MIREL 1 #1"}},
      {"A,B,C",
       {{"JEEP", "OLKA"}, {"JEEP", "MIREL"}, {"JEEP", "DREK"}},
       {"JEEP DREK 1 #2", "JEEP MIREL 2 #1"}},
      {"A,B,A",
       {{"JEEP", "OLKA"}, {"JEEP", "MIREL"}, {"JEEP", "OLKA"}},
       {"JEEP OLKA 1 #2", "JEEP MIREL 2 #1"}},
      {"A,B,C,D",
       {{"JEEP", "OLKA"}, {"JEEP", "MIREL"}, {"JEEP", "DREK"}, {"JEEP", "NUVIK"}},
       {"JEEP DREK 2 #2", "JEEP NUVIK 1 #3"}},
      {"interleaved vehicles",
       {{"JEEP", "OLKA"},
        {"TANK", "OLKA"},
        {"JEEP", "MIREL"},
        {"TANK", "MIREL"},
        {"JEEP", "DREK"},
        {"TANK", "OLKA"}},
       {"JEEP DREK 1 #4", "TANK OLKA 1 #5", "JEEP MIREL 2 #2", "TANK MIREL 2 #3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempFolder folder;
    const game::SnapShotFile file(game::SnapShotFile::GetPath(folder.path()));
    for (std::size_t k = 0; k < c.photos.size(); ++k) {
      ASSERT_TRUE(file.AddPicture(Picture(c.photos[k].car, c.photos[k].character, static_cast<int>(k))));
    }
    const game::SnapShotRead read = file.Load();
    EXPECT_EQ(read.state, game::SnapShotFileState::Valid);
    EXPECT_EQ(Summary(read.snapShots), c.expected);
  }
}

// Records a damaged or hand-edited file may hold: merges leave what they
// do not own alone.
TEST(decoration, SnapshotMergeOverStoredRecordsOutsideTheRule) {
  // Stored lists are given directly because they hold IDs such as 0 and 7, or two records with ID
  // 2, which the photo sequences above do not produce.
  struct Case {
    const char* name;
    std::vector<game::CarDecor> stored;
    game::CarDecor photo;
    std::vector<std::string> expected;
  };
  // In the ID 2 case the first two records could be overwritten by their ID, but a later one
  // already shows DREK, so that one is replaced and both others stay.
  const Case cases[] = {
      {"an ID 0 record is never changed; the other character is appended",
       {Picture("JEEP", "OLKA", 10, 0)},
       Picture("JEEP", "MIREL", 1),
       {"JEEP OLKA 0 #10", "JEEP MIREL 1 #1"}},
      {"an ID 0 record of the same character is still replaced",
       {Picture("JEEP", "OLKA", 10, 0)},
       Picture("JEEP", "OLKA", 1),
       {"JEEP OLKA 1 #1"}},
      {"only the first record of the same character is replaced",
       {Picture("JEEP", "OLKA", 10), Picture("JEEP", "OLKA", 11)},
       Picture("JEEP", "OLKA", 1),
       {"JEEP OLKA 1 #1", "JEEP OLKA 1 #11"}},
      {"an ID 2 record looks ahead for the vehicle's own picture",
       {Picture("JEEP", "OLKA", 10, 2), Picture("JEEP", "MIREL", 11, 2), Picture("JEEP", "DREK", 12, 1)},
       Picture("JEEP", "DREK", 1),
       {"JEEP OLKA 2 #10", "JEEP MIREL 2 #11", "JEEP DREK 1 #1"}},
      {"other vehicles and unknown names keep their place",
       {Picture("BOAT", "OLKA", 10), Picture("TANK", "OLKA", 11), Picture("JEEP", "OLKA", 12, 7)},
       Picture("JEEP", "MIREL", 1),
       {"BOAT OLKA 1 #10", "TANK OLKA 1 #11", "JEEP OLKA 7 #12", "JEEP MIREL 1 #1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::ListDecorSnapShot list;
    list.p_ListCarDecor = c.stored;
    // Changes the list in place, so the comparison also covers the records that should have been
    // left alone.
    game::MergeCarDecor(list, c.photo);
    EXPECT_EQ(Summary(list), c.expected);
  }
}
