/*
 * Turns the vehicle and character held by the game manager into a dressed decoration scene. Start
 * writes both names into static strings, finds the texture set that matches them and lets
 * SetupDecor apply the fixed per-vehicle values for scale, layers, colours and album page. It then
 * starts LoadDataDecor, which fills the chosen set's CarParts across several frames; its callback
 * runs SetAsset and uncovers the scene. Later steps reach the set through m_IndexTexture, so the
 * names and the index must be settled before layout or loading begins, and SetAsset must wait for
 * the images.
 */
#include "game/decoration/decor_manager.h"

#include <array>
#include <memory>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/static_state.h"
#include "engine/core/transform.h"
#include "engine/reflect/enum_info.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/preferences.h"
#include "engine/storage/text_asset.h"
#include "engine/ui/image.h"
#include "game/decoration/save_car_decor.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "game/foundation/utilities.h"
#include "game/presentation/c_runtime_asset_bundle_loader.h"
#include "game/presentation/image_asset_car.h"
#include "game/presentation/scene_transition_manager.h"
#include "game/presentation/skeleton_create_runtime_car.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(DecorManager);

namespace {
engine::Static<engine::Ref<DecorManager>> g_instance;
engine::Static<std::string> g_nameCar;
engine::Static<std::string> g_namePimble;

constexpr engine::Color Rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          1.0f};
}

constexpr engine::Vector3 Uniform(float s) { return {s, s, s}; }

// Shows the object and every object under it, whatever the scene data left
// hidden below it.
void ActivateWithChildren(engine::GameObject& obj) {
  // The parent is switched on first, then the recursion walks down to the leaves, so no inactive
  // object remains between the root and a descendant.
  obj.SetActive(true);
  for (engine::Transform* child : obj.transform()->children()) ActivateWithChildren(*child->gameObject());
}

/// The element of a position list, when there is one.
bool At(const std::vector<engine::Vector3>& list, std::size_t index, engine::Vector3& out) {
  // On a miss `out` keeps its old value, so a caller may use it only after a true result.
  if (index >= list.size()) return false;
  out = list[index];
  return true;
}
}  // namespace

DecorManager* DecorManager::ST_Instance() { return g_instance.get().get(); }
// Both names are handed out as references because Start and GetRanDomDecor assign through them.
std::string& DecorManager::ST_NameCar() { return g_nameCar.get(); }
std::string& DecorManager::ST_NamePimble() { return g_namePimble.get(); }

void DecorManager::Reflect(engine::TypeBuilder<DecorManager>& t) {
  // A string and the member pointer beside it must be changed together, since the string is the
  // name the member is registered under. Private working state such as m_IndexTexture and
  // m_CarSample is left out; Start derives it on each visit.
  t.Field("p_Wheel", &DecorManager::p_Wheel, "wheel group of set 1")
      .Field("p_Wheel_1", &DecorManager::p_Wheel_1, "first wheel of set 1")
      .Field("p_Wheel_2", &DecorManager::p_Wheel_2, "second wheel of set 1")
      .Field("p_Wheel_3", &DecorManager::p_Wheel_3, "third wheel of set 1")
      .Field("p_UpperAndUnder1", &DecorManager::p_UpperAndUnder1, "upper-and-lower group of set 1")
      .Field("p_UpperPartCar", &DecorManager::p_UpperPartCar, "upper part of set 1")
      .Field("p_UnderPartCar", &DecorManager::p_UnderPartCar, "lower part of set 1")
      .Field("p_VehicleBody", &DecorManager::p_VehicleBody, "body of set 1")
      .Field("p_Wheel2", &DecorManager::p_Wheel2, "wheel group of set 2")
      .Field("p_Wheel2_1", &DecorManager::p_Wheel2_1, "first wheel of set 2")
      .Field("p_Wheel2_2", &DecorManager::p_Wheel2_2, "second wheel of set 2")
      .Field("p_Wheel2_3", &DecorManager::p_Wheel2_3, "third wheel of set 2")
      .Field("p_UpperAndUnder2", &DecorManager::p_UpperAndUnder2, "upper-and-lower group of set 2")
      .Field("p_UpperPartCar2", &DecorManager::p_UpperPartCar2, "upper part of set 2")
      .Field("p_UnderPartCar2", &DecorManager::p_UnderPartCar2, "lower part of set 2")
      .Field("p_VehicleBody2", &DecorManager::p_VehicleBody2, "body of set 2")
      .Field("p_BtnSaveCar", &DecorManager::p_BtnSaveCar, "photo button, tinted per vehicle")
      .Field("p_BackgroundPicture", &DecorManager::p_BackgroundPicture, "backdrop sprite, tinted per vehicle")
      .Field("p_PimbleDecor", &DecorManager::p_PimbleDecor, "picture of the character")
      .Field("p_BtnDecor", &DecorManager::p_BtnDecor, "the six alternative buttons, in order")
      .Field("p_ListPimble", &DecorManager::p_ListPimble, "characters: Olka, Drek, Tansu, Mirel, Nuvik")
      .Field("p_ListTextureDecor", &DecorManager::p_ListTextureDecor, "texture sets, one per pair")
      .Field("p_Making1", &DecorManager::p_Making1, "fly-in and fly-back instead of instant swaps")
      .Field("p_AudioDecorCar", &DecorManager::p_AudioDecorCar, "played at each fly-in or pop")
      .Field("IsSavePositionPartCar1", &DecorManager::IsSavePositionPartCar1,
             "editing aid: Space saves set 1")
      .Field("Savebody1And2", &DecorManager::Savebody1And2, "editing aid: both bodies take the position")
      .Field("p_IsSave", &DecorManager::p_IsSave, "true blocks the photo")
      .Field("p_CountClick", &DecorManager::p_CountClick, "part categories used so far")
      .Field("p_SpeedMovePartCarEffect", &DecorManager::p_SpeedMovePartCarEffect,
             "fly speed, units per second")
      .Field("p_SpeedScaleEffect", &DecorManager::p_SpeedScaleEffect, "pop growth")
      .Field("m_IndexSnapshot", &DecorManager::m_IndexSnapshot, "album page of the vehicle")
      .Method("OnClickButton1", &DecorManager::OnClickButton1)
      .Method("OnClickButton2", &DecorManager::OnClickButton2)
      .Method("OnClickButton3", &DecorManager::OnClickButton3)
      .Method("OnClickButton4", &DecorManager::OnClickButton4)
      .Method("OnClickButton5", &DecorManager::OnClickButton5)
      .Method("OnClickButton6", &DecorManager::OnClickButton6)
      .Method("TestCarActive", &DecorManager::TestCarActive)
      .Method("TakeScreenSnapshots", &DecorManager::TakeScreenSnapshots)
      .Method("SetDefault", &DecorManager::SetDefault);
}

// One source for the backdrop tint: SetUpColor gives this colour to both the camera and the
// backdrop sprite. The police car and the excavator share a colour, and a value without a case
// gets the ambulance's pink.
engine::Color DecorManager::GetColorBG(CAR_TYPE car) {
  switch (car) {
    case CAR_TYPE::POLICE_CAR:
    case CAR_TYPE::EXCAVATOR:
      return Rgb(108, 217, 255);
    case CAR_TYPE::FOOD_TRUCK:
      return Rgb(187, 234, 163);
    case CAR_TYPE::SCHOOL_BUS:
      return Rgb(255, 210, 222);
    case CAR_TYPE::FIRE_TRUCK:
      return Rgb(194, 189, 255);
    case CAR_TYPE::JEEP:
      return Rgb(255, 228, 198);
    case CAR_TYPE::STEAMROLLER:
      return Rgb(112, 212, 252);
    case CAR_TYPE::GARBAGE_TRUCK:
      return Rgb(180, 132, 211);
    case CAR_TYPE::AGITATOR_TRUCK:
      return Rgb(153, 226, 147);
    case CAR_TYPE::TANK:
      return Rgb(223, 196, 247);
    case CAR_TYPE::CRANE:
      return Rgb(255, 194, 213);
    case CAR_TYPE::AMBULANCE:
    default:
      return Rgb(255, 174, 197);
  }
}

// Draws from a list of three characters for the two vehicles that have one, after taking out the
// name stored under the vehicle's album key. If MIREL is stored for the steamroller, the draw is
// between NUVIK and DREK.
std::string DecorManager::GetRandomPimble(CAR_TYPE car) {
  std::vector<CHARACTER_ENUM> candidates;
  if (car == CAR_TYPE::STEAMROLLER) {
    candidates = {CHARACTER_ENUM::NUVIK, CHARACTER_ENUM::MIREL, CHARACTER_ENUM::DREK};
  } else if (car == CAR_TYPE::GARBAGE_TRUCK) {
    candidates = {CHARACTER_ENUM::NUVIK, CHARACTER_ENUM::MIREL, CHARACTER_ENUM::TANSU};
  } else {
    return std::string(engine::EnumName(CHARACTER_ENUM::NUVIK));
  }
  const std::string stored = engine::Engine::current().preferences().GetString(GameManager::AlbumKey(car));
  std::vector<CHARACTER_ENUM> kept;
  for (CHARACTER_ENUM c : candidates) {
    // A list has three different characters and the stored name can match one at most, so two or
    // three remain and the draw below has something to choose from. A stored name that is not in
    // the list removes nobody.
    if (engine::EnumName(c) != stored) kept.push_back(c);
  }
  // The drawn number indexes `kept` without a further check, so the upper bound has to be
  // exclusive: with two left, only 0 and 1 are valid.
  const int drawn = engine::Random::Range(0, static_cast<int>(kept.size()));
  return std::string(engine::EnumName(kept[static_cast<std::size_t>(drawn)]));
}

int DecorManager::GetIDPimble(const std::string& name) {
  // The numbers follow the order of p_ListPimble, not a value taken from the enum, so reordering
  // that list means changing these cases. OLKA has no case of its own and gets 0 from the default
  // branch.
  switch (engine::EnumParseOrDefault<CHARACTER_ENUM>(name)) {
    case CHARACTER_ENUM::DREK:
      return 1;
    case CHARACTER_ENUM::TANSU:
      return 2;
    case CHARACTER_ENUM::MIREL:
      return 3;
    case CHARACTER_ENUM::NUVIK:
      return 4;
    default:
      return 0;
  }
}

const CarDecorTexture& DecorManager::TextureDecor() const {
  // The index is -1 when Start found no match. The fallback lets callers read the result without
  // testing for a missing set, and the sign is tested before the cast to an unsigned type.
  if (m_IndexTexture < 0 || static_cast<std::size_t>(m_IndexTexture) >= p_ListTextureDecor.size()) {
    return m_DefaultTexture;
  }
  return p_ListTextureDecor[static_cast<std::size_t>(m_IndexTexture)];
}

// Reuses the range check and fallback of TextureDecor for writing. Dropping const is valid here
// because this method is not const and the set belongs to this object, either in the list or as
// the default.
CarDecorTexture& DecorManager::SelectedTexture() { return const_cast<CarDecorTexture&>(TextureDecor()); }

void DecorManager::Awake() {
  // The first controller to wake keeps the registration; a later one does not replace it while the
  // reference still holds.
  if (!g_instance.get()) g_instance = engine::Ref<DecorManager>(this);
}

void DecorManager::OnDestroy() {
  // Only the registered controller clears the entry, so destroying a second one leaves the first
  // reachable.
  if (g_instance.get().get() == this) g_instance = engine::Ref<DecorManager>();
  // The load routine uses this object's members when it resumes, so it must not outlive the
  // controller.
  if (m_LoadRoutine) StopRoutine(m_LoadRoutine);
}

void DecorManager::Start() {
  // A photo of an earlier visit must not keep blocking the part buttons.
  SaveCarDecor::ST_IsSnapshot() = false;
  GameManager* game = GameManager::Instance();
  const CAR_TYPE car = game->CarType;
  ST_NameCar() = std::string(engine::EnumName(car));
  // For these two vehicles the character is drawn here and the game manager's CharacterName is
  // ignored; the other vehicles use it.
  if (car == CAR_TYPE::STEAMROLLER || car == CAR_TYPE::GARBAGE_TRUCK) {
    ST_NamePimble() = GetRandomPimble(car);
  } else {
    ST_NamePimble() = std::string(engine::EnumName(game->CharacterName));
  }

  // Both names must match and the search stops at the first hit, so a duplicate pair later in the
  // list has no effect. SetupDecor reads the character name as well, which is why the names are
  // written before this point.
  m_IndexTexture = -1;
  for (std::size_t i = 0; i < p_ListTextureDecor.size(); ++i) {
    const CarDecorTexture& set = p_ListTextureDecor[i];
    if (engine::EnumName(set.p_NamePimble) == ST_NamePimble() &&
        engine::EnumName(set.p_NameCar) == ST_NameCar()) {
      m_IndexTexture = static_cast<int>(i);
      break;
    }
  }
  if (m_IndexTexture < 0) {
    engine::LogInfo("[DecorManager] no texture set for {} {}", ST_NamePimble(), ST_NameCar());
  }
  m_CarSample = TextureDecor().p_CarSample;

  ResetEffects();
  SetupDecor(ST_NameCar());
  SetDefault();
  // Has to follow SetupDecor, which is where m_IndexSnapshot gets the page of this vehicle.
  game->p_IndexSnapshot = m_IndexSnapshot;

  const std::vector<std::shared_ptr<engine::Sprite>>& icons = TextureDecor().p_CarIcon;
  for (std::size_t i = 0; i < p_BtnDecor.size(); ++i) {
    engine::GameObject* button = p_BtnDecor[i].get();
    auto* renderer = button != nullptr ? button->GetComponent<engine::SpriteRenderer>() : nullptr;
    // Buttons and icons are paired by position. With four icons and six buttons, the last two
    // buttons keep the sprite they already have.
    if (renderer != nullptr && i < icons.size()) renderer->set_sprite(icons[i]);
  }

  const auto pimble = static_cast<std::size_t>(GetIDPimble(ST_NamePimble()));
  // A short list or an empty entry leaves m_SkeletonPimble as it was and activates no character.
  if (pimble < p_ListPimble.size() && p_ListPimble[pimble]) {
    engine::GameObject* character = p_ListPimble[pimble].get();
    character->SetActive(true);
    m_SkeletonPimble =
        engine::Ref<SkeletonCreateRuntimeCar>(character->GetComponent<SkeletonCreateRuntimeCar>());
  }

  // The callback runs some frames later, so it holds a reference it can test instead of a bare
  // `this`.
  engine::Ref<DecorManager> self(this);
  m_LoadRoutine = StartRoutine(LoadDataDecor([self] {
    if (!self) return;
    // The handle is cleared once the images are in, so OnDestroy does not try to stop a routine
    // that has done its work.
    self->m_LoadRoutine = {};
    // Without a set of its own the pair has nothing to show; the empty
    // default would move the character and clear every part's image.
    if (self->m_IndexTexture >= 0) self->SetAsset();
    // Stands outside the condition above so that the overlay also opens for a pair without a
    // texture set.
    CSceneTransitionManager::SafeCloseAllTransitions(0.0f);
  }));
}

void DecorManager::SetDefault() {
  p_SpeedMovePartCarEffect = kSpeedMovePartCarEffect;
  p_SpeedScaleEffect = kSpeedScaleEffect;
}

void DecorManager::HideObjects(std::initializer_list<engine::GameObject*> objects) {
  for (engine::GameObject* obj : objects) {
    if (obj != nullptr) obj->SetActive(false);
  }
}

// Only switches on the wheels it is given. A third wheel that is not listed keeps the active state
// it already has; nothing here hides it.
void DecorManager::SetupWheels(std::initializer_list<engine::GameObject*> wheels) {
  for (engine::GameObject* wheel : wheels) {
    if (wheel != nullptr) wheel->SetActive(true);
  }
}

// Applies the values that depend on the vehicle alone or on the vehicle and character together.
// Each vehicle has its own album page from 0 to 11, so a new vehicle needs an unused number as
// well as its colours.
void DecorManager::SetupDecor(const std::string& nameCar) {
  const std::optional<CAR_TYPE> parsed = engine::EnumParse<CAR_TYPE>(nameCar);
  // A name that is no CAR_TYPE member only tints the camera; m_IndexSnapshot, the parts and the
  // buttons stay as they are.
  if (!parsed) {
    if (engine::Camera* camera = engine::Camera::main()) {
      camera->set_backgroundColor(GetColorBG(CAR_TYPE::GARBAGE_TRUCK));
    }
    return;
  }
  const CAR_TYPE car = *parsed;
  const CHARACTER_ENUM pimble = engine::EnumParseOrDefault<CHARACTER_ENUM>(ST_NamePimble());
  engine::GameObject* w1 = p_Wheel_1.get();
  engine::GameObject* w2 = p_Wheel_2.get();
  engine::GameObject* w3 = p_Wheel_3.get();
  engine::GameObject* v1 = p_Wheel2_1.get();
  engine::GameObject* v2 = p_Wheel2_2.get();
  engine::GameObject* v3 = p_Wheel2_3.get();
  // The upper parts of both alternatives go to the same layer, so that switching between them does
  // not change what they are drawn in front of.
  const auto upperLayer = [this](const std::string& layer) {
    SetLayerObj(p_UpperPartCar.get(), layer);
    SetLayerObj(p_UpperPartCar2.get(), layer);
  };
  switch (car) {
    case CAR_TYPE::POLICE_CAR:
      m_IndexSnapshot = 4;
      SetupWheels({w1, w2, v1, v2});
      SetupScaleParcar(Uniform(1.0f));
      SetUpColor(car, Rgb(255, 185, 108));
      break;
    case CAR_TYPE::FOOD_TRUCK:
      m_IndexSnapshot = 8;
      SetupWheels({w1, w2, v1, v2});
      SetupScaleParcar(Uniform(0.9f));
      SetUpColor(car, Rgb(255, 143, 172));
      break;
    case CAR_TYPE::SCHOOL_BUS:
      m_IndexSnapshot = 7;
      SetupWheels({w1, w2, v1, v2});
      SetupScaleParcar(Uniform(0.7f));
      if (pimble == CHARACTER_ENUM::DREK) {
        // A half turn about the vertical axis mirrors the second wheel left to right in the side
        // view.
        if (w2 != nullptr) w2->transform()->set_localEulerAngles({0.0f, 180.0f, 0.0f});
        HideObjects({p_UnderPartCar2.get()});
      }
      SetUpColor(car, Rgb(255, 143, 172));
      break;
    case CAR_TYPE::FIRE_TRUCK:
      m_IndexSnapshot = 3;
      HideObjects({p_UnderPartCar.get(), p_UnderPartCar2.get()});
      SetupWheels({w1, w2, w3, v1, v2, v3});
      SetupScaleParcar(Uniform(0.7f));
      SetUpColor(car, Rgb(255, 143, 172));
      break;
    case CAR_TYPE::JEEP: {
      m_IndexSnapshot = 0;
      SetupScaleParcar(Uniform(1.0f));
      // The four wheels are handled as a group: if one is missing, none is activated or enlarged,
      // though the common scale has already been applied to those present.
      const bool allWheels = w1 != nullptr && w2 != nullptr && v1 != nullptr && v2 != nullptr;
      if (allWheels) {
        SetupWheels({w1, w2, v1, v2});
        // Must come after SetupScaleParcar, which writes the same scale on all wheels and would
        // undo the 1.2. The first wheels stay at 1.0.
        w2->transform()->set_localScale(Uniform(1.2f));
        v2->transform()->set_localScale(Uniform(1.2f));
      }
      if (p_UpperPartCar && p_UpperPartCar2) upperLayer("Shadow");
      SetUpColor(car, Rgb(255, 143, 172));
      break;
    }
    case CAR_TYPE::STEAMROLLER:
      m_IndexSnapshot = 9;
      // There is no call to SetupScaleParcar for this vehicle, the excavator or the tank, so their
      // parts keep the scale they have in the scene.
      SetupWheels({w1, v1});
      if (pimble != CHARACTER_ENUM::NUVIK) upperLayer("Mask1");
      SetUpColor(car, Rgb(255, 185, 108));
      break;
    case CAR_TYPE::GARBAGE_TRUCK:
      m_IndexSnapshot = 10;
      HideObjects({p_UnderPartCar.get(), p_UnderPartCar2.get()});
      SetupWheels({w1, w2, v1, v2});
      // TANSU's truck is drawn at 0.6, the other characters' at 0.7. This is the one scale in the
      // switch that depends on the character.
      SetupScaleParcar(Uniform(pimble == CHARACTER_ENUM::TANSU ? 0.6f : 0.7f));
      upperLayer("Mask1");
      SetUpColor(car, Rgb(251, 176, 59));
      break;
    case CAR_TYPE::AMBULANCE:
      m_IndexSnapshot = 6;
      SetupWheels({w1, w2, v1, v2});
      SetupScaleParcar(Uniform(1.0f));
      SetUpColor(car, Rgb(108, 217, 255));
      break;
    case CAR_TYPE::EXCAVATOR:
      m_IndexSnapshot = 5;
      SetupWheels({w1, v1});
      upperLayer("Shadow");
      SetUpColor(car, Rgb(155, 77, 136));
      break;
    case CAR_TYPE::AGITATOR_TRUCK:
      m_IndexSnapshot = 11;
      HideObjects({p_UnderPartCar.get(), p_UnderPartCar2.get()});
      SetupWheels({w1, w2, w3, v1, v2, v3});
      SetupScaleParcar(Uniform(0.7f));
      SetUpColor(car, Rgb(255, 239, 174));
      break;
    case CAR_TYPE::TANK:
      m_IndexSnapshot = 1;
      SetupWheels({w1, v1});
      upperLayer("Shadow");
      SetUpColor(car, Rgb(255, 185, 92));
      break;
    case CAR_TYPE::CRANE:
      m_IndexSnapshot = 2;
      SetupWheels({w1, w2, w3, v1, v2, v3});
      SetupScaleParcar(Uniform(0.8f));
      SetUpColor(car, Rgb(136, 230, 255));
      break;
  }
}

void DecorManager::SetupScaleParcar(engine::Vector3 scale) {
  // Covers the bodies, the upper and lower parts and the six wheels, but not the group objects
  // above them. The scale is assigned, not multiplied, so a second call replaces the first.
  for (const engine::Ref<engine::GameObject>* obj :
       {&p_VehicleBody, &p_UpperPartCar, &p_UnderPartCar, &p_VehicleBody2, &p_UpperPartCar2, &p_UnderPartCar2,
        &p_Wheel_1, &p_Wheel_2, &p_Wheel_3, &p_Wheel2_1, &p_Wheel2_2, &p_Wheel2_3}) {
    if (*obj) (*obj)->transform()->set_localScale(scale);
  }
}

// `color` is for the photo button alone; the backdrop colour is looked up from the vehicle. A
// police car gets an orange button (255, 185, 108) on a blue backdrop (108, 217, 255).
void DecorManager::SetUpColor(CAR_TYPE car, engine::Color color) {
  if (p_BtnSaveCar) {
    if (auto* image = p_BtnSaveCar->GetComponent<engine::Image>()) image->set_color(color);
  }
  const engine::Color background = GetColorBG(car);
  // Camera and backdrop sprite take the same colour, so any area the sprite does not cover blends
  // in with it.
  if (engine::Camera* camera = engine::Camera::main()) camera->set_backgroundColor(background);
  if (p_BackgroundPicture) {
    if (auto* renderer = p_BackgroundPicture->GetComponent<engine::SpriteRenderer>()) {
      renderer->set_color(background);
    }
  }
}

void DecorManager::SetLayerObj(engine::GameObject* obj, const std::string& layerName) {
  if (obj == nullptr) return;
  // Affects the object's own renderer only; renderers on its children keep their layer.
  if (auto* renderer = obj->GetComponent<engine::SpriteRenderer>()) renderer->set_sortingLayerName(layerName);
}

// Coroutine that requests one image after another and stores them together at the end, so CarParts
// is not seen half filled. A failed image is logged and does not stop the rest.
engine::Routine DecorManager::LoadDataDecor(std::function<void()> callback) {
  CarDecorTexture& set = SelectedTexture();
  const std::string folder = set.BundleFolder();
  // Folder and names are copied because the routine is suspended between loads, and a reference
  // into the list would dangle if the list were reallocated meanwhile.
  const std::vector<std::string> names = set.p_CarPartName;
  // One entry per slot, filled by index: a bundle that fails leaves its own
  // slot empty and the later images stay in theirs.
  auto parts = std::make_shared<std::vector<std::shared_ptr<engine::TextAsset>>>(names.size());
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (names[k].empty()) continue;
    CRuntimeAssetBundleLoader::AssetCallback received = [parts, k](std::shared_ptr<void> asset) {
      (*parts)[k] = std::static_pointer_cast<engine::TextAsset>(std::move(asset));
    };
    engine::Routine load = CRuntimeAssetBundleLoader::LoadSingleDataAsync(
        this, ENumCollection::QuorlixApps::PimbleCar, folder + "/" + names[k], typeid(engine::TextAsset),
        received);
    // Waiting here is what makes the null test on the next line meaningful, since the callback
    // should have run by then.
    co_await std::move(load);
    if (!(*parts)[k]) engine::LogWarning("[DecorManager] part image {}/{} did not load", folder, names[k]);
  }
  // The set is looked up again rather than through `set`, which was taken before the suspensions.
  SelectedTexture().CarParts = std::move(*parts);
  if (callback) callback();
}

void DecorManager::SetSpriteWheel(engine::GameObject* wheel, engine::Vector3 position, int slot) {
  if (wheel == nullptr) return;
  // Only hands over the image data and leaves SetTextAsset to SetAsset, which calls it for one
  // wheel of a set and shares the resulting sprite with the others.
  if (auto* image = wheel->GetComponent<ImageAssetCar>()) image->m_mainBinary = TextureDecor().Part(slot);
  wheel->transform()->set_position(position);
}

void DecorManager::SetImageAndPositionPartCar(engine::GameObject* obj, engine::Vector3 position, int slot) {
  if (obj == nullptr) return;
  if (auto* image = obj->GetComponent<ImageAssetCar>()) {
    image->m_mainBinary = TextureDecor().Part(slot);
    // Without image data the call is skipped, but the part is still moved to its position.
    if (image->m_mainBinary) image->SetTextAsset();
  }
  obj->transform()->set_position(position);
}

// Needs CarParts filled by LoadDataDecor. Wheels come first, then the six larger parts, then the
// vehicle sample and the character's picture.
void DecorManager::SetAsset() {
  const CarDecorTexture& set = TextureDecor();
  const std::array<std::array<engine::GameObject*, 3>, 2> wheelSets{
      {{p_Wheel_1.get(), p_Wheel_2.get(), p_Wheel_3.get()},
       {p_Wheel2_1.get(), p_Wheel2_2.get(), p_Wheel2_3.get()}}};
  // One image slot serves all wheels of an alternative, so three wheels need a single image.
  const std::array<int, 2> wheelSlots{CarDecorTexture::kWheel1, CarDecorTexture::kWheel2};
  for (std::size_t s = 0; s < wheelSets.size(); ++s) {
    ImageAssetCar* first = nullptr;
    // Stops at the shorter of the two lists: with two positions, the third wheel is neither moved
    // nor given an image. Both alternatives read the same positions, so their wheels sit in the
    // same places.
    for (std::size_t k = 0; k < wheelSets[s].size() && k < set.p_ListPositionWheelPartCar.size(); ++k) {
      engine::GameObject* wheel = wheelSets[s][k];
      if (wheel == nullptr) continue;
      SetSpriteWheel(wheel, set.p_ListPositionWheelPartCar[k], wheelSlots[s]);
      auto* image = wheel->GetComponent<ImageAssetCar>();
      // A wheel that has no image component or no data cannot become `first`; the next usable one
      // takes that role.
      if (image == nullptr || !image->m_mainBinary) continue;
      if (first == nullptr) {
        image->SetTextAsset();
        first = image;
        continue;
      }
      // The other wheels of the set show the first one's sprite.
      image->m_sprite = first->m_sprite;
      if (auto* renderer = wheel->GetComponent<engine::SpriteRenderer>())
        renderer->set_sprite(first->m_sprite);
    }
  }

  // Ties a part to its position entry and its image slot, which are numbered differently. The
  // pointers lead into `set`, so the table is valid only during this call.
  struct Placement {
    engine::GameObject* obj;
    const std::vector<engine::Vector3>* positions;
    std::size_t index;
    int slot;
  };
  // Both position lists use entry 1 for the upper part, 2 for the lower part and 3 for the body;
  // entry 0 is not read here. A list of three entries therefore places the upper and lower parts
  // and leaves the body where it is.
  const std::array<Placement, 6> parts{{
      {p_UpperPartCar.get(), &set.p_ListPositionPartCar1, 1, CarDecorTexture::kUpper1},
      {p_UnderPartCar.get(), &set.p_ListPositionPartCar1, 2, CarDecorTexture::kUnder1},
      {p_UpperPartCar2.get(), &set.p_ListPositionPartCar2, 1, CarDecorTexture::kUpper2},
      {p_UnderPartCar2.get(), &set.p_ListPositionPartCar2, 2, CarDecorTexture::kUnder2},
      {p_VehicleBody.get(), &set.p_ListPositionPartCar1, 3, CarDecorTexture::kBody1},
      {p_VehicleBody2.get(), &set.p_ListPositionPartCar2, 3, CarDecorTexture::kBody2},
  }};
  for (const Placement& p : parts) {
    engine::Vector3 position;
    if (p.obj == nullptr) continue;
    if (At(*p.positions, p.index, position)) {
      SetImageAndPositionPartCar(p.obj, position, p.slot);
    } else if (auto* image = p.obj->GetComponent<ImageAssetCar>()) {
      // No position listed: the part keeps its place but still shows its image.
      image->m_mainBinary = set.Part(p.slot);
      if (image->m_mainBinary) image->SetTextAsset();
    }
  }

  // Runs after the hiding in SetupDecor, so an object below the sample becomes active here even if
  // it was hidden there.
  if (m_CarSample) ActivateWithChildren(*m_CarSample);
  if (p_PimbleDecor) {
    if (set.p_AssetPimble) {
      if (auto* image = p_PimbleDecor->GetComponent<ImageAssetCar>()) {
        image->m_mainBinary = set.p_AssetPimble;
        image->SetTextAsset();
      }
    }
    // Position and scale are applied even when the set has no picture. They are relative to the
    // parent, unlike the parts, which are placed in world coordinates.
    p_PimbleDecor->transform()->set_localPosition(set.p_Pimblepos);
    p_PimbleDecor->transform()->set_localScale(set.p_PimbleSc);
  }
}

void DecorManager::TakeScreenSnapshots() {
  // The scene change is passed to the fade as a callback instead of being called directly, which
  // leaves its timing to the transition.
  CSceneTransitionManager::SafeDeloyTransition(
      [] { Utilities::LoadSceneByName(GlobalDefine::PIMBLECAR_SCENE_SNAPSHOT); },
      CSceneTransitionManager::SceneTransitionType::Fade);
}

// The index selects the pair; no chance is involved. The table holds three characters for each of
// twelve vehicles, grouped by vehicle, so index 4 is in the second group and gives NUVIK with the
// food truck.
void DecorManager::GetRanDomDecor(int index) {
  // Every (character, vehicle) pair that reaches the decoration, for trying
  // the scene content one pair at a time.
  static constexpr std::array<std::pair<CHARACTER_ENUM, CAR_TYPE>, 36> kPairs{{
      {CHARACTER_ENUM::OLKA, CAR_TYPE::POLICE_CAR},
      {CHARACTER_ENUM::TANSU, CAR_TYPE::POLICE_CAR},
      {CHARACTER_ENUM::DREK, CAR_TYPE::POLICE_CAR},
      {CHARACTER_ENUM::MIREL, CAR_TYPE::FOOD_TRUCK},
      {CHARACTER_ENUM::NUVIK, CAR_TYPE::FOOD_TRUCK},
      {CHARACTER_ENUM::OLKA, CAR_TYPE::FOOD_TRUCK},
      {CHARACTER_ENUM::TANSU, CAR_TYPE::SCHOOL_BUS},
      {CHARACTER_ENUM::MIREL, CAR_TYPE::SCHOOL_BUS},
      {CHARACTER_ENUM::NUVIK, CAR_TYPE::SCHOOL_BUS},
      {CHARACTER_ENUM::TANSU, CAR_TYPE::FIRE_TRUCK},
      {CHARACTER_ENUM::DREK, CAR_TYPE::FIRE_TRUCK},
      {CHARACTER_ENUM::OLKA, CAR_TYPE::FIRE_TRUCK},
      {CHARACTER_ENUM::DREK, CAR_TYPE::JEEP},
      {CHARACTER_ENUM::NUVIK, CAR_TYPE::JEEP},
      {CHARACTER_ENUM::MIREL, CAR_TYPE::JEEP},
      {CHARACTER_ENUM::NUVIK, CAR_TYPE::STEAMROLLER},
      {CHARACTER_ENUM::MIREL, CAR_TYPE::STEAMROLLER},
      {CHARACTER_ENUM::DREK, CAR_TYPE::STEAMROLLER},
      {CHARACTER_ENUM::NUVIK, CAR_TYPE::GARBAGE_TRUCK},
      {CHARACTER_ENUM::MIREL, CAR_TYPE::GARBAGE_TRUCK},
      {CHARACTER_ENUM::TANSU, CAR_TYPE::GARBAGE_TRUCK},
      {CHARACTER_ENUM::MIREL, CAR_TYPE::AMBULANCE},
      {CHARACTER_ENUM::TANSU, CAR_TYPE::AMBULANCE},
      {CHARACTER_ENUM::DREK, CAR_TYPE::AMBULANCE},
      {CHARACTER_ENUM::OLKA, CAR_TYPE::EXCAVATOR},
      {CHARACTER_ENUM::DREK, CAR_TYPE::EXCAVATOR},
      {CHARACTER_ENUM::TANSU, CAR_TYPE::EXCAVATOR},
      {CHARACTER_ENUM::OLKA, CAR_TYPE::AGITATOR_TRUCK},
      {CHARACTER_ENUM::MIREL, CAR_TYPE::AGITATOR_TRUCK},
      {CHARACTER_ENUM::NUVIK, CAR_TYPE::AGITATOR_TRUCK},
      {CHARACTER_ENUM::DREK, CAR_TYPE::TANK},
      {CHARACTER_ENUM::TANSU, CAR_TYPE::TANK},
      {CHARACTER_ENUM::NUVIK, CAR_TYPE::TANK},
      {CHARACTER_ENUM::NUVIK, CAR_TYPE::CRANE},
      {CHARACTER_ENUM::OLKA, CAR_TYPE::CRANE},
      {CHARACTER_ENUM::MIREL, CAR_TYPE::CRANE},
  }};
  // An index outside 0 to 35 leaves both names unchanged.
  if (index < 0 || static_cast<std::size_t>(index) >= kPairs.size()) return;
  const auto& [pimble, car] = kPairs[static_cast<std::size_t>(index)];
  // Only the names change; the layout and images do not follow until SetupDecor and the loading
  // use them. Start overwrites both names, so a pair chosen before it runs is lost.
  ST_NamePimble() = std::string(engine::EnumName(pimble));
  ST_NameCar() = std::string(engine::EnumName(car));
}

}  // namespace game
