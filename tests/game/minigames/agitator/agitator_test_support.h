/*
 * Builds a mixer scene whose timings and layout the tests know exactly, and offers the gestures to
 * play it. MakeMixerRig assembles the parts with the smaller builders, wires them into the manager
 * while the root is inactive, then activates it and steps one frame, so the first deal is ready on
 * return. The resulting MixerRig holds plain pointers to the objects and sorts icons into right
 * and wrong ones. Tap, Drop and Pour act through the input system, so they need the engine of the
 * running test.
 */
#pragma once

// Shared by the mixer tests: the mixer's scene built in code, as the
// shipped scene lays it out: the manager on "Minigame", the truck, the tub,
// four icons, one material per kind (SAND and XIMANG belong in the mix),
// the four watching figures, the three finish objects with their sounds,
// the camera and, optionally, a storyboard loader with MIREL's closing
// storyboard.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "game/foundation/game_manager.h"
#include "game/journey/stb_data.h"
#include "game/journey/stb_final.h"
#include "game/journey/stb_loader.h"
#include "game/minigames/construction_food_jeep/agitator/character_agitator.h"
#include "game/minigames/construction_food_jeep/agitator/minigame_agitator.h"
#include "game/presentation/audio_holder.h"
#include "game/presentation/audio_manager.h"
#include "tests/game/minigames/icon/icon_test_support.h"
#include "tests/game/presentation/sound_test_support.h"

namespace agitator_test {

using game::CHARACTER_ENUM;
using game::ITEM_TYPE;

inline constexpr float kPourSeconds = 1.5f;    ///< the truck's "DoXiMang"
inline constexpr float kFinishSeconds = 2.0f;  ///< each finish animation
inline constexpr float kStoryboardSeconds = 2.0f;
// Given to the mixer as its wrong items and also used by Icons, so the tests and the game judge
// materials by one list.
inline const std::vector<ITEM_TYPE> kWrong = {ITEM_TYPE::CUI, ITEM_TYPE::LA,   ITEM_TYPE::WATER,
                                              ITEM_TYPE::RAC, ITEM_TYPE::SOAP, ITEM_TYPE::ROCK};

/// A built skeleton on `go` with the animations (name, seconds).
inline engine::SkeletonAnimation* Skeleton(engine::GameObject* go,
                                           const std::vector<std::pair<std::string, float>>& animations) {
  // Writes the animations as JSON members: the pair DoXiMang and 1.5 becomes "DoXiMang":
  // {"duration": 1.500000}. Names go in unescaped, so they must not contain quotes.
  std::string text;
  for (const auto& [name, seconds] : animations) {
    if (!text.empty()) text += ", ";
    text += "\"" + name + "\": {\"duration\": " + std::to_string(seconds) + "}";
  }
  auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
  skeleton->SetSkeletonDataAsset(engine::SkeletonDataAsset::FromText(
      R"({"bones": [{"name": "root"}], "animations": {)" + text + "}}", "mix.json"));
  // Initialised at once, because MakeMixerRig sets animations on the state right after this
  // returns, before a frame has run.
  skeleton->Initialize();
  return skeleton;
}

inline std::string Current(engine::SkeletonComponent* skeleton) { return kit_test::Current(skeleton); }

inline game::AudioHolder* Holder(engine::GameObject* parent, const std::string& name) {
  auto* go = engine::GameObject::Create(name, parent->transform());
  auto* holder = go->AddComponent<game::AudioHolder>();
  holder->p_audioSource = sound_test::AddSource(go, nullptr);
  // Five seconds is longer than any animation in the rig, so a sound that falls silent during a
  // finish was stopped and did not run out.
  holder->p_sounds = {sound_test::Clip(name, 5.0f)};
  return holder;
}

// A watching character with its two voice lists, the same holders that its p_soundHolder_1 and
// p_soundHolder_2 refer to.
struct Figure {
  game::CharacterAgitator* figure = nullptr;
  game::AudioHolder* voice1 = nullptr;
  game::AudioHolder* voice2 = nullptr;
};

struct Finish {
  engine::GameObject* object = nullptr;
  engine::SkeletonAnimation* skeleton = nullptr;
  game::AudioHolder* sound = nullptr;
  engine::GameObject* marker = nullptr;  ///< where the camera goes
};

// Everything a test may want to inspect. The loader and storyboard stay null when RigOptions turns
// the loader off, and figures holds just the four characters that are built, so indexing it with
// another one would add an entry of null pointers.
struct MixerRig {
  icon_test::IconRig row;  ///< its root is "Minigame", the manager's object
  game::MinigameAgitator* mixer = nullptr;
  engine::SkeletonAnimation* truck = nullptr;
  engine::SkeletonAnimation* tub = nullptr;
  std::map<ITEM_TYPE, game::Item*> items;
  std::map<CHARACTER_ENUM, Figure> figures;
  Finish house;
  Finish hole;
  Finish wall;
  engine::GameObject* camera = nullptr;
  game::STB_Loader* loader = nullptr;
  engine::GameObject* storyboard = nullptr;

  // With the 300 by 300 box, drops hit from x 350 to 650 and y 50 to 350.
  engine::Vector3 BoxCentre() const { return {500, 200, 0}; }
  /// The icons showing a right (or a wrong) material.
  std::vector<game::TouchingIcon*> Icons(bool right) const {
    // Reads the present deal, so the list must be fetched again after a pour.
    std::vector<game::TouchingIcon*> found;
    for (game::TouchingIcon* icon : row.icons) {
      const auto* item =
          icon->IconObject() != nullptr ? icon->IconObject()->GetComponent<game::Item>() : nullptr;
      // CheckContainItem is true for a wrong material. When right ones are asked for, SAND gives
      // false, which differs from true, and is added; ROCK gives true and is left out. Icons
      // without a material are skipped either way.
      if (item != nullptr && game::MinigameAgitator::CheckContainItem(item->p_type, kWrong) != right)
        found.push_back(icon);
    }
    return found;
  }
  // Needs an icon that shows a material; an icon without one has no object to ask.
  static game::Item* ItemOf(game::TouchingIcon* icon) {
    return icon->IconObject()->GetComponent<game::Item>();
  }
};

// Leaves out optional parts of the scene. Without finishPositions the markers are still made, but
// the mixer's three position fields stay unset.
struct RigOptions {
  bool loader = true;
  bool finishPositions = true;
};

inline Finish MakeFinish(engine::GameObject* root, const std::string& name,
                         const std::vector<std::string>& animations, float markerX) {
  Finish f;
  f.object = engine::GameObject::Create(name, root->transform());
  std::vector<std::pair<std::string, float>> timed;
  // Poses get one second and the finish itself two, so a test can run a pose to its end and tell
  // that apart from the end of the finish.
  for (const std::string& a : animations) timed.emplace_back(a, a.ends_with("_Wait") ? 1.0f : kFinishSeconds);
  f.skeleton = Skeleton(f.object, timed);
  f.sound = Holder(f.object, name + "Sound");
  f.marker = kit_test::At(name + "Position", {markerX, 0, 0});
  return f;
}

inline Figure MakeFigure(engine::GameObject* root, CHARACTER_ENUM character,
                         const std::vector<std::string>& animations) {
  Figure f;
  auto* go = engine::GameObject::Create(std::string(engine::EnumName(character)), root->transform());
  std::vector<std::pair<std::string, float>> timed;
  // One second each, which the tests of surprises and voices use to place their samples.
  for (const std::string& a : animations) timed.emplace_back(a, 1.0f);
  Skeleton(go, timed);
  f.figure = go->AddComponent<game::CharacterAgitator>();
  f.figure->p_charName = character;
  f.voice1 = Holder(go, "Voice1");
  f.voice2 = Holder(go, "Voice2");
  f.figure->p_soundHolder_1 = f.voice1;
  f.figure->p_soundHolder_2 = f.voice2;
  return f;
}

/// The mixer's scene for `character`, started (one frame stepped).
inline MixerRig MakeMixerRig(testing_support::TestEngine& t, CHARACTER_ENUM character, RigOptions o = {}) {
  // The car and the character are settled before the mixer exists. A list of one character leaves
  // RandomCharacter nothing to choose between.
  game::GameManager::Instance()->CarType = game::CAR_TYPE::AGITATOR_TRUCK;
  game::GameManager::Instance()->RandomCharacter({character}, false);
  game::AudioManager* sounds = game::AudioManager::Instance();
  // Registered under the names by which sounds are looked up; the tests count the workers of
  // "fall" to see how often a wrong tap was answered.
  sounds->AddAudioClip(sound_test::Clip("fall", 1.0f));
  sounds->AddAudioClip(sound_test::Clip("Success-Cute", 1.0f));

  MixerRig rig;
  rig.camera = icon_test::MakeCamera();
  rig.row = icon_test::MakeIcons(4);
  engine::GameObject* root = rig.row.root;
  // Stays inactive until all references are set, so that the mixer does not start with empty
  // fields.
  root->SetActive(false);

  auto* truck = engine::GameObject::Create("Truck", root->transform());
  rig.truck = Skeleton(truck, {{"DoXiMang", kPourSeconds}, {"Idle", 1.0f}});
  rig.truck->state()->SetAnimation(0, "Idle", true);
  auto* tub = engine::GameObject::Create("Tub", root->transform());
  rig.tub = Skeleton(tub, {{"DoVaoThao_Lan1", 1.0f}, {"DoVaoThao_Lan2", 1.0f}});
  rig.tub->state()->SetAnimation(0, "DoVaoThao_Lan1", false);

  // One item for each declared kind, so a new ITEM_TYPE joins the pool by itself. It would count
  // as right unless it is also added to kWrong.
  for (const auto& member : engine::EnumDeclared<ITEM_TYPE>()) {
    game::Item* item = icon_test::MakeItem(member.value);
    item->transform()->SetParent(root->transform(), false);
    rig.items[member.value] = item;
  }
  rig.figures[CHARACTER_ENUM::OLKA] = MakeFigure(
      root, CHARACTER_ENUM::OLKA,
      {"Agitator_Olka_Wait", "Agitator_Olka_Surprise", "Agitator_Olka_Happy", "Agitator_Olka_Final"});
  rig.figures[CHARACTER_ENUM::MIREL] =
      MakeFigure(root, CHARACTER_ENUM::MIREL, {"Mir_Wait", "Mir_Surprise", "Mir_Surprise_loop", "Mir_Happy"});
  rig.figures[CHARACTER_ENUM::DREK] =
      MakeFigure(root, CHARACTER_ENUM::DREK, {"Drek_Wait", "Drek_Suprise", "Drek_Fun_Finish"});
  rig.figures[CHARACTER_ENUM::NUVIK] = MakeFigure(
      root, CHARACTER_ENUM::NUVIK, {"Nuvik_Agitator_Wait", "Nuvik_Agitator_Final", "Nuvik_Agitator_Fun"});
  // The markers stand at x 2400, far from the camera's starting x of zero, so a move in progress
  // is easy to tell from an arrival.
  rig.house = MakeFinish(root, "House", {"Finish_House", "Finish_House_Wait"}, 2400);
  rig.hole = MakeFinish(root, "Hole", {"Finish_Hole", "Finish_Hole_Wait"}, 2400);
  rig.wall = MakeFinish(root, "Wall", {"Finish_Wall"}, 2400);

  if (o.loader) {
    // Created outside the root on purpose of the hiding: the loader hides the minigame while the
    // storyboard shows, and a child of the root would vanish with it.
    rig.storyboard = engine::GameObject::Create("STB_Final_MIREL");
    rig.storyboard->SetActive(false);
    auto* data = rig.storyboard->AddComponent<game::STB_Data>();
    // The tests pass this same string to IsWatched_STB, so the two must agree.
    data->p_stbName = "STB_Final_AGITATOR_TRUCK_MIREL";
    data->p_carType = game::CAR_TYPE::AGITATOR_TRUCK;
    data->p_character = CHARACTER_ENUM::MIREL;
    data->p_stbType = game::STB_TYPE::END;
    data->p_skeAnim = Skeleton(rig.storyboard, {{"Final", kStoryboardSeconds}});
    auto* final = rig.storyboard->AddComponent<game::STB_Final>();
    final->p_data = data;
    final->p_multipleAnim = {"Final"};
    rig.loader = engine::GameObject::Create("STB_Loader")->AddComponent<game::STB_Loader>();
    rig.loader->p_minigame = root;
    rig.loader->p_stbTemplates = {engine::Ref<engine::GameObject>(rig.storyboard)};
  }

  auto* mixer = root->AddComponent<game::MinigameAgitator>();
  mixer->p_sLoader = rig.loader;
  mixer->p_skeAnimAgitator = rig.truck;
  mixer->p_skeAnimThao = rig.tub;
  mixer->p_house = rig.house.object;
  mixer->p_hole = rig.hole.object;
  mixer->p_wall = rig.wall.object;
  mixer->p_boxAgitator = icon_test::MakeBox(rig.BoxCentre(), {300, 300});
  // The maps iterate by enum value, which gives the figures here and the materials below a fixed
  // order in each run.
  for (auto& [name, figure] : rig.figures) mixer->p_characters.emplace_back(figure.figure);
  for (game::TouchingIcon* icon : rig.row.icons) mixer->p_icons.emplace_back(icon);
  mixer->p_wrongItems = kWrong;
  for (auto& [type, item] : rig.items) mixer->p_templateItems.emplace_back(item);
  mixer->p_camera = rig.camera;
  if (o.finishPositions) {
    mixer->p_housePosition = rig.house.marker->transform();
    mixer->p_holePosition = rig.hole.marker->transform();
    mixer->p_wallPosition = rig.wall.marker->transform();
  }
  rig.mixer = mixer;
  root->SetActive(true);
  // The one frame in which the mixer starts and makes its first deal; the tests read the icons
  // straight after.
  t.Frame();
  return rig;
}

// Only queues the tap at the icon's present position. The caller has to step frames before the
// result shows, and between two taps.
inline void Tap(game::TouchingIcon* icon) {
  engine::InputSystem::current()->TapWorld(icon->transform()->position());
}

/// Drags the icon onto `to` over ten frames and lets go there.
inline void Drop(testing_support::TestEngine& t, game::TouchingIcon* icon, engine::Vector3 to) {
  engine::InputSystem::current()->DragWorld(icon->transform()->position(), to, 10);
  // Ten frames for the drag and two more for the release to be handled.
  t.Frames(12);
}

/// Taps both right materials and waits for the pour to complete and the
/// icons to grow back.
inline void Pour(testing_support::TestEngine& t, MixerRig& rig) {
  // The list is taken once, before the first tap, so marking one icon does not disturb the loop.
  // The mixer has to be open: during a pour or after the finish has begun the taps have no effect.
  for (game::TouchingIcon* icon : rig.Icons(true)) {
    Tap(icon);
    t.Frames(2);
  }
  // Covers the tick, the 1.5 s pour and 0.7 s beyond it. The new deal needs about half a second to
  // grow in, so the mixer is open again on return. After the second pour that same remainder runs
  // into the finish.
  icon_test::Seconds(t, icon_test::kMarkSeconds + kPourSeconds + 0.7f);
}

}  // namespace agitator_test
