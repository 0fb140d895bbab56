/*
 * Checks how the album turns saved records into pictures on its pages, where it opens, how it
 * treats unusable input, and how the newest picture flies in. Most tests follow one path: create
 * an engine, set the GameManager fields, write records, then call OpenAlbum and inspect the
 * objects it built. The GameManager fields and the records must be in place before the scene
 * loads. Sorting orders serve as markers that tell which record a picture came from.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/file_io.h"
#include "engine/ui/text.h"
#include "game/decoration/album_part_path.h"
#include "game/decoration/create_snap_shot.h"
#include "game/decoration/decor_manager.h"
#include "game/decoration/scrolling_page.h"
#include "game/foundation/game_manager.h"
#include "tests/game/decoration/album_test_support.h"

namespace {

using album_test::Find;
using album_test::Picture;
using game::CreateSnapShot;

/// The child names of an object, in order.
std::vector<std::string> ChildNames(const engine::GameObject* go) {
  std::vector<std::string> out;
  for (engine::Transform* child : go->transform()->children()) out.push_back(child->gameObject()->name());
  return out;
}

// Picture gives the first part its marker as order, so this identifies the record. Without a first
// part the result is -1, which matches none of the markers used here.
int FirstPartOrder(const engine::GameObject* picture) {
  const engine::Transform* part = picture->transform()->Find("Car/CarPart_0");
  return part != nullptr ? part->gameObject()->GetComponent<engine::SpriteRenderer>()->sortingOrder() : -1;
}

}  // namespace

TEST(decoration, AlbumPlacesEachPictureInTheSlotOfItsIdAndSkipsWhatItCannotPlace) {
  testing_support::TestEngine t;
  // With the effect off no picture flies in, so slots can be checked as soon as the album is
  // built.
  game::GameManager::Instance()->p_EffectAlbum = false;
  // The car name picks the page and the ID picks the slot. Of two jeeps with ID 1 the first,
  // marker 11, is kept and 33 is dropped. ID 3 has no slot, and BUS and FIRE_TRUCK have no page in
  // this scene.
  album_test::WriteSnapShots(
      t.engine(), {Picture("JEEP", "NUVIK", 1, 11), Picture("TANK", "MIREL", 2, 22),
                   Picture("JEEP", "DREK", 1, 33),  // a second latest jeep
                   Picture("JEEP", "MIREL", 2, 44), Picture("JEEP", "OLKA", 3, 55),
                   Picture("BUS", "OLKA", 1, 66), Picture("FIRE_TRUCK", "NUVIK", 1, 77)});  // no page for it
  // Capturing starts before the album opens, so the final check also proves that skipped records
  // are not logged as errors.
  engine::LogCapture log;
  CreateSnapShot* album = album_test::OpenAlbum(t, album_test::Scene());
  ASSERT_NE(album, nullptr);
  ASSERT_TRUE(album->IsBuilt());

  struct Expected {
    const char* slot;
    const char* picture;
    int marker;
  };
  for (const Expected& e : {Expected{"Slot_JEEP_1", "JEEP_1", 11}, Expected{"Slot_JEEP_2", "JEEP_2", 44},
                            Expected{"Slot_TANK_2", "TANK_2", 22}}) {
    SCOPED_TRACE(e.slot);
    engine::GameObject* slot = Find(t.engine(), e.slot);
    ASSERT_NE(slot, nullptr);
    // The order matters to the lookups by index here and in later tests: art at 0, picture at 1,
    // backdrop at 2.
    EXPECT_EQ(ChildNames(slot), (std::vector<std::string>{"SlotArt", e.picture, "Background"}));
    engine::GameObject* picture = slot->transform()->GetChild(1)->gameObject();
    EXPECT_EQ(FirstPartOrder(picture), e.marker);
    // Together with the frame scale of 500 this gives 0.7 world units per picture unit, so a part
    // at y -200 appears 140 units below the picture's origin.
    EXPECT_EQ(picture->transform()->localScale(), (engine::Vector3{0.0014f, 0.0014f, 1.0f}));
    // In world units the picture's origin lies 0.32 * 500 = 160 above the slot's centre.
    EXPECT_EQ(picture->transform()->localPosition(), (engine::Vector3{0.0f, 0.32f, 0.0f}));
    engine::GameObject* art = slot->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(ChildNames(art), (std::vector<std::string>{"Border", "Pin", "DotQuestion"}));
    // Filling a slot reverses its starting state: border and pin on, question mark off.
    EXPECT_TRUE(art->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(art->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(art->transform()->GetChild(2)->gameObject()->activeSelf());
  }
  // One object, not two: the second record for the same slot leaves nothing behind.
  EXPECT_EQ(album_test::CountNamed(t.engine(), "JEEP_1"), 1);
  EXPECT_EQ(album_test::CountNamed(t.engine(), "JEEP_3"), 0);
  EXPECT_EQ(album_test::CountNamed(t.engine(), "BUS_1"), 0);
  EXPECT_EQ(album_test::CountNamed(t.engine(), "FIRE_TRUCK_1"), 0);
  // Empty slots keep their placeholder.
  for (const char* empty : {"Slot_TANK_1", "Slot_CRANE_1", "Slot_CRANE_2"}) {
    SCOPED_TRACE(empty);
    engine::GameObject* slot = Find(t.engine(), empty);
    // Only SlotArt is present, so neither a picture nor a backdrop was added.
    ASSERT_EQ(slot->transform()->childCount(), 1u);
    EXPECT_TRUE(slot->transform()->Find("SlotArt/DotQuestion")->gameObject()->activeSelf());
    EXPECT_FALSE(slot->transform()->Find("SlotArt/Border")->gameObject()->activeSelf());
  }
  // The backdrop takes the vehicle's colour.
  const engine::GameObject* backdrop =
      Find(t.engine(), "Slot_TANK_2")->transform()->GetChild(2)->gameObject();
  EXPECT_EQ(backdrop->GetComponent<engine::SpriteRenderer>()->color(),
            game::DecorManager::GetColorBG(game::CAR_TYPE::TANK));
  // At the frame scale of 500 this makes the backdrop's world scale 22 by 29.
  EXPECT_EQ(backdrop->transform()->localScale(), (engine::Vector3{0.044f, 0.058f, 1.0f}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST(decoration, AlbumPictureHoldsItsPartsShadowCharacterAndCaption) {
  testing_support::TestEngine t;
  game::GameManager::Instance()->p_EffectAlbum = false;
  // The jeep has two parts with orders 5 and 6, the tank a single part with order 7.
  album_test::WriteSnapShots(t.engine(), {Picture("JEEP", "NUVIK", 1, 5, 2), Picture("TANK", "MIREL", 1, 7)});
  ASSERT_NE(album_test::OpenAlbum(t, album_test::Scene()), nullptr);

  engine::GameObject* jeep = Find(t.engine(), "JEEP_1");
  ASSERT_NE(jeep, nullptr);
  EXPECT_EQ(ChildNames(jeep), (std::vector<std::string>{"Car", "Pimble", "TextPimble"}));
  const engine::GameObject* car = jeep->transform()->GetChild(0)->gameObject();
  // The shadow comes after the parts, so part j stays at child index j.
  EXPECT_EQ(ChildNames(car), (std::vector<std::string>{"CarPart_0", "CarPart_1", "Shadow"}));
  const engine::Transform* part = car->transform()->GetChild(1);
  // This is part 1, so x is 10 * 1 and its order below is 5 + 1 = 6.
  EXPECT_EQ(part->localPosition(), (engine::Vector3{10.0f, -200.0f, 0.0f}));
  EXPECT_EQ(part->localScale(), (engine::Vector3{2.0f, 3.0f, 1.0f}));
  EXPECT_EQ(part->gameObject()->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 6);
  EXPECT_EQ(car->transform()->GetChild(2)->localPosition(), (engine::Vector3{0.0f, -190.0f, 0.0f}));

  const engine::GameObject* pimble = jeep->transform()->GetChild(1)->gameObject();
  EXPECT_EQ(pimble->transform()->localPosition(), (engine::Vector3{-270.0f, -120.0f, 0.0f}));
  EXPECT_EQ(pimble->transform()->localScale(), (engine::Vector3{3.0f, 3.0f, 1.0f}));
  // Order 10 draws the character over the car parts at 5 and 6, and the caption at 20 goes over
  // both.
  EXPECT_EQ(pimble->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 10);
  const engine::GameObject* caption = jeep->transform()->GetChild(2)->gameObject();
  EXPECT_EQ(caption->GetComponent<engine::Text>()->text(), "Caption NUVIK");
  EXPECT_EQ(caption->GetComponent<engine::MeshRenderer>()->sortingOrder(), 20);
  EXPECT_EQ(caption->transform()->localPosition(), (engine::Vector3{0.0f, -470.0f, 0.0f}));
  EXPECT_EQ(caption->transform()->localScale(), (engine::Vector3{2.5f, 2.5f, 1.0f}));

  // An entry without a scale of its own keeps the scale the last one set.
  const engine::GameObject* tank = Find(t.engine(), "TANK_1");
  ASSERT_NE(tank, nullptr);
  // The tank's layout entry has scale 0, so the jeep's 3 carries over. The result depends on the
  // jeep being built first.
  EXPECT_EQ(tank->transform()->Find("Pimble")->localScale(), (engine::Vector3{3.0f, 3.0f, 1.0f}));
  // The same offset that GetPosCar returns for a tank in the placement test below.
  EXPECT_EQ(tank->transform()->Find("Car")->localPosition(), (engine::Vector3{-31.0f, -46.0f, 0.0f}));
}

TEST(decoration, AlbumOpensAtTheLastDecoratedPage) {
  struct Case {
    int indexSnapshot;
    int page;
    bool scrollSound;
  };
  // An index of -1 opens page 0 just as 0 does. The page-change sound is expected only when the
  // album opens on a page other than the first.
  for (const Case& c : {Case{-1, 0, false}, Case{0, 0, false}, Case{2, 2, true}}) {
    SCOPED_TRACE(c.indexSnapshot);
    testing_support::TestEngine t;
    game::GameManager::Instance()->p_IndexSnapshot = c.indexSnapshot;
    game::GameManager::Instance()->p_EffectAlbum = false;
    CreateSnapShot* album = album_test::OpenAlbum(t, album_test::Scene());
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->p_Index, c.page);
    // Checked right after the album is built, because the clip lasts only half a second and would
    // be over after the steps below.
    EXPECT_EQ(album->p_AudioScroll->isPlaying(), c.scrollSound);
    // Without a photo taps and swipes work at once.
    EXPECT_TRUE(album->p_IsAddPicture);
    EXPECT_TRUE(game::ScrollingPage::ST_Instance()->p_IsScroll);
    // The strip needs about one second to reach its page; the extra tenth is margin.
    album_test::Steps(t, 1.1f);
    const float anchor = album->p_ListPosCar[static_cast<std::size_t>(c.page)]->position().x;
    // For page 2 the anchor is w / 2 - 4000, which leaves the third frame centred at w / 2.
    EXPECT_FLOAT_EQ(album->p_ListFrames[0]->transform()->position().x, anchor);
    // Every later page sits 2000 units right of the one before it.
    EXPECT_FLOAT_EQ(album->p_ListFrames[2]->transform()->position().x, anchor + 4000.0f);
  }
}

TEST(decoration, AlbumAnUnusableSnapShotFileGivesAnEmptyAlbumThatStillOpens) {
  struct Case {
    const char* label;
    const char* text;  // null: no file; "<dir>": a folder in the file's place
  };
  // The cases separate no file, an empty file, text cut off in the middle, valid JSON holding a
  // single record instead of a list, and a path that cannot be read as a file.
  for (const Case& c : {Case{"missing", nullptr}, Case{"empty", ""}, Case{"not json", "[{\"NameCar\":"},
                        Case{"an object", R"({"NameCar":"JEEP","ID":1})"}, Case{"unreadable", "<dir>"}}) {
    SCOPED_TRACE(c.label);
    testing_support::TestEngine t;
    game::GameManager::Instance()->p_EffectAlbum = false;
    const std::filesystem::path file = t.data() / "Decor2" / "SaveSnapShot2.json";
    std::filesystem::create_directories(file.parent_path());
    if (c.text != nullptr && std::string(c.text) == "<dir>") {
      // Creating a folder below the path turns the path itself into a folder, so opening it as a
      // file fails.
      std::filesystem::create_directories(file / "inside");
    } else if (c.text != nullptr) {
      ASSERT_TRUE(engine::WriteFileAtomically(file, c.text));
    }
    CreateSnapShot* album = album_test::OpenAlbum(t, album_test::Scene());
    ASSERT_NE(album, nullptr);
    EXPECT_TRUE(album->IsBuilt());
    EXPECT_TRUE(album->m_ListDecorSnapShot.p_ListCarDecor.empty());
    EXPECT_EQ(Find(t.engine(), "Slot_JEEP_1")->transform()->childCount(), 1u);
    // Taps are allowed although nothing was loaded, so a bad file does not leave the album locked.
    EXPECT_TRUE(album->p_IsAddPicture);
  }
}

TEST(decoration, AlbumLoadsOnlyFolderAndNamePartPaths) {
  struct Case {
    const char* path;
    bool loaded;
  };
  // An accepted path has exactly one folder and one name, as in "a b-c_1/d", where spaces,
  // hyphens, underscores and digits pass. Missing or extra levels, a leading slash, backslashes
  // and dots are refused, and the dot rule covers both ".." and a file extension.
  for (const Case& c :
       {Case{"NUVIK_JEEP/Body", true}, Case{"a b-c_1/d", true}, Case{"", false}, Case{"NUVIK_JEEP", false},
        Case{"a/b/c", false}, Case{"../b", false}, Case{"a/..", false}, Case{"/abs", false},
        Case{"a/", false}, Case{"a\\b/c", false}, Case{"a/b.png", false}}) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(game::IsAlbumPartPath(c.path), c.loaded);
  }
  // A part whose path is refused still takes its place, without an image.
  testing_support::TestEngine t;
  game::GameManager::Instance()->p_EffectAlbum = false;
  game::CarDecor picture = Picture("JEEP", "NUVIK", 1, 3);
  // This path would climb two folders above the images.
  picture.p_ListCarPartDecor[0].PathMainBinary = "../../outside";
  album_test::WriteSnapShots(t.engine(), {picture});
  ASSERT_NE(album_test::OpenAlbum(t, album_test::Scene()), nullptr);
  const engine::GameObject* jeep = Find(t.engine(), "JEEP_1");
  ASSERT_NE(jeep, nullptr);
  const engine::Transform* part = jeep->transform()->Find("Car/CarPart_0");
  ASSERT_NE(part, nullptr);
  // The renderer exists but has no sprite, so a refused path costs only the image and the part
  // keeps its place under Car.
  EXPECT_EQ(part->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite(), nullptr);
}

TEST(decoration, AlbumPlacesTheCarInsideThePictureByVehicleAndCharacter) {
  struct Case {
    const char* car;
    const char* character;
    engine::Vector3 position;
    engine::Vector3 carScale;
    engine::Vector3 shadowScale;
  };
  const engine::Vector3 one{1.0f, 1.0f, 1.0f};
  // Some vehicles shift for every character listed, others only for certain ones: SCHOOL_BUS moves
  // for TANSU and DREK but stays at zero for NUVIK. POLICE_CAR enlarges its shadow to 4.2 whoever
  // is with it, and only SCHOOL_BUS with DREK shrinks the car.
  const Case cases[] = {
      {"POLICE_CAR", "DREK", {0, -44, 0}, one, {4.2f, 4.2f, 1}},
      {"POLICE_CAR", "MIREL", {0, -100, 0}, one, {4.2f, 4.2f, 1}},
      {"POLICE_CAR", "OLKA", {0, 0, 0}, one, {4.2f, 4.2f, 1}},
      {"FOOD_TRUCK", "OLKA", {22, -110, 0}, one, one},
      {"SCHOOL_BUS", "TANSU", {72, 0, 0}, one, one},
      {"SCHOOL_BUS", "DREK", {91, -67, 0}, {0.9f, 0.9f, 1}, one},
      {"SCHOOL_BUS", "NUVIK", {0, 0, 0}, one, one},
      {"FIRE_TRUCK", "NUVIK", {25, -38, 0}, one, one},
      {"FIRE_TRUCK", "MIREL", {20, -26, 0}, one, one},
      {"FIRE_TRUCK", "OLKA", {0, 0, 0}, one, one},
      {"JEEP", "DREK", {0, 0, 0}, one, one},
      {"STEAMROLLER", "OLKA", {0, 0, 0}, one, one},
      {"GARBAGE_TRUCK", "TANSU", {64, -46, 0}, one, one},
      {"GARBAGE_TRUCK", "OLKA", {0, 0, 0}, one, one},
      {"AMBULANCE", "MIREL", {0, 0, 0}, one, {4, 4, 1}},
      {"EXCAVATOR", "OLKA", {0, -136, 0}, one, one},
      {"AGITATOR_TRUCK", "OLKA", {0, -20, 0}, one, one},
      {"TANK", "DREK", {-31, -46, 0}, one, one},
      {"CRANE", "NUVIK", {-33, -146, 0}, one, one},
  };
  // One engine serves all cases, because GetPosCar is static and needs only transforms, not a
  // loaded album.
  testing_support::TestEngine t;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.car) + " " + c.character);
    // New objects for each case, because GetPosCar writes scales into the transforms it is given.
    // The 0.9 from one bus would otherwise still be there for the next vehicle.
    engine::GameObject* car = engine::GameObject::Create("Car");
    engine::GameObject* shadow = engine::GameObject::Create("Shadow", car->transform());
    // The position comes back as the return value, while the scales are read from the two
    // transforms afterwards.
    EXPECT_EQ(CreateSnapShot::GetPosCar(c.car, c.character, car->transform(), shadow->transform()),
              c.position);
    EXPECT_EQ(car->transform()->localScale(), c.carScale);
    EXPECT_EQ(shadow->transform()->localScale(), c.shadowScale);
  }
  // No shadow template: the police picture is still placed.
  EXPECT_EQ(CreateSnapShot::GetPosCar("POLICE_CAR", "DREK", nullptr, nullptr), (engine::Vector3{0, -44, 0}));
}

TEST(decoration, AlbumNewestPictureFliesInAndLocksTapsAndSwipesForThreeSeconds) {
  struct Case {
    const char* label;
    bool layout;  // the picture has its character and caption
    bool slots;   // the page frame has its slots
    bool picture;
  };
  // The flight must also end properly when parts of it are absent. An empty slot still flies with
  // its placeholder, while a frame without slots has nothing to move.
  for (const Case& c :
       {Case{"full picture", true, true, true}, Case{"no character or caption", false, true, true},
        Case{"empty slot", true, true, false}, Case{"frame without slots", true, false, false}}) {
    SCOPED_TRACE(c.label);
    testing_support::TestEngine t;
    // Index 1 is the TANK page, so the strip has to move one page before the flight begins.
    game::GameManager::Instance()->p_IndexSnapshot = 1;
    game::GameManager::Instance()->p_EffectAlbum = true;
    if (c.picture) album_test::WriteSnapShots(t.engine(), {Picture("TANK", "MIREL", 1, 4)});
    album_test::SceneOptions options;
    options.layout = c.layout;
    options.slots = c.slots;
    CreateSnapShot* album = album_test::OpenAlbum(t, album_test::Scene(options));
    ASSERT_NE(album, nullptr);
    ASSERT_TRUE(album->IsBuilt());
    game::ScrollingPage* scrolling = game::ScrollingPage::ST_Instance();
    // Both locks are already set when the album is built, before the strip has arrived.
    EXPECT_FALSE(album->p_IsAddPicture);
    EXPECT_FALSE(scrolling->p_IsScroll);
    // Kept as a pointer for all later checks. It is null for the frame without slots, which leaves
    // the loop before using it.
    engine::GameObject* slot = Find(t.engine(), "Slot_TANK_1");
    if (!c.slots) {
      // Nothing can fly: the album unlocks as soon as the strip arrives.
      album_test::Steps(t, 1.1f);
      EXPECT_TRUE(album->p_IsAddPicture);
      EXPECT_TRUE(scrolling->p_IsScroll);
      continue;
    }
    // Hidden while the strip moves.
    album_test::Steps(t, 0.5f);
    EXPECT_FALSE(slot->activeSelf());
    const float arrival = 1.0f;
    // Completes the second and adds two frames, so the slot has been switched on and the flight
    // has just started.
    album_test::Steps(t, arrival - 0.5f + 2 * album_test::kStep);
    EXPECT_TRUE(slot->activeSelf());
    if (c.picture) {
      // Lifted above everything while it flies.
      EXPECT_EQ(FirstPartOrder(slot->transform()->GetChild(1)->gameObject()), 204);
    }
    // With a three-second flight this check falls about 2.84 seconds after arrival, still locked.
    // The next 0.4 seconds take it to about 3.24, when both locks must be open.
    album_test::Steps(t, game::CreateSnapShot::kAddPictureSeconds - 0.2f);
    EXPECT_FALSE(album->p_IsAddPicture);
    EXPECT_FALSE(scrolling->p_IsScroll);
    album_test::Steps(t, 0.4f);
    EXPECT_TRUE(album->p_IsAddPicture);
    EXPECT_TRUE(scrolling->p_IsScroll);
    // A leftover offset would mean that the lift of 200 had not been fully taken back.
    EXPECT_EQ(album->m_SortingOffset, 0);
    // The slot must return to the local position that Slot gave number 1. The small tolerance
    // allows for rounding in the movement.
    const engine::Vector3 rest = slot->transform()->localPosition();
    EXPECT_NEAR(rest.x, -0.57f, 1e-4f);
    EXPECT_NEAR(rest.y, -0.44f, 1e-4f);
    EXPECT_NEAR(slot->transform()->localScale().y, 1.0f, 1e-4f);
    if (c.picture) {
      // Back to the orders it was built with.
      engine::GameObject* picture = slot->transform()->GetChild(1)->gameObject();
      EXPECT_EQ(FirstPartOrder(picture), 4);
      // The lift is undone for the whole slot, not just the car: the backdrop returns to its
      // template's -20 and the border to the -10 set by Slot.
      EXPECT_EQ(slot->transform()
                    ->GetChild(2)
                    ->gameObject()
                    ->GetComponent<engine::SpriteRenderer>()
                    ->sortingOrder(),
                -20);
      EXPECT_EQ(slot->transform()
                    ->Find("SlotArt/Border")
                    ->gameObject()
                    ->GetComponent<engine::SpriteRenderer>()
                    ->sortingOrder(),
                -10);
    }
  }
}

TEST(decoration, AlbumSpaceKeyStoresThePreviewPlacementInItsLayoutEntry) {
  testing_support::TestEngine t;
  game::GameManager::Instance()->p_EffectAlbum = false;
  CreateSnapShot* album = album_test::OpenAlbum(t, album_test::Scene());
  ASSERT_NE(album, nullptr);
  // Stand-alone objects serve as previews; the album learns of them only through the fields set
  // below.
  engine::GameObject* pimble = engine::GameObject::Create("PimblePreview");
  pimble->transform()->set_localPosition({1, 2, 0});
  pimble->transform()->set_localScale({4, 5, 1});
  engine::GameObject* text = engine::GameObject::Create("TextPreview");
  text->transform()->set_localPosition({7, 8, 0});
  // The two names choose the layout entry to change, here the second vehicle's only character.
  album->p_NameCar = game::CAR_TYPE::TANK;
  album->p_NamePimble = game::CHARACTER_ENUM::MIREL;
  // Without both previews the key does nothing.
  album->p_Pimble = pimble;
  album_test::Input().PressKey(engine::KeyCode::Space);
  // Frames have to run for the album to see the key press.
  t.Frames(2);
  // A reference into the album's own list, so the checks after the second press read the entry as
  // changed in place.
  const game::PimbleAlbum& tank = album->p_ListPimbleAndText[1].p_ListPimble[0];
  EXPECT_EQ(tank.p_PosPimble, (engine::Vector3{-270, -120, 0}));
  album->p_TextPimble = text;
  album_test::Input().PressKey(engine::KeyCode::Space);
  t.Frames(2);
  EXPECT_EQ(tank.p_PosPimble, (engine::Vector3{1, 2, 0}));
  EXPECT_EQ(tank.p_PosText, (engine::Vector3{7, 8, 0}));
  // The preview's scale replaces the entry's former 0, so this entry now has a scale of its own.
  EXPECT_EQ(tank.p_ScalePimble, (engine::Vector3{4, 5, 1}));
  // The other vehicle's entry is untouched.
  EXPECT_EQ(album->p_ListPimbleAndText[0].p_ListPimble[0].p_PosPimble, (engine::Vector3{-270, -120, 0}));
}
