/*
 * Rebuilds the album's saved pictures as scene objects when the scene starts. Start reads the
 * records, takes page and mode from GameManager, then runs one coroutine that builds the pictures
 * strictly one after another; its callback moves the strip, marks the album built and closes the
 * transition. For each record an empty root object is filled by CreatePictureCar and then hung
 * into its page slot by SetUpPictureCar. The parts are laid out in large units while the picture
 * is still loose, and only the finished picture is shrunk into the slot. The coroutines work on
 * pointers to the loaded records, so that list must not change during the build.
 */
#include "game/decoration/create_snap_shot.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/static_state.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/reflect/enum_info.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene_io/scene_builder.h"
#include "engine/storage/text_asset.h"
#include "engine/ui/text.h"
#include "game/decoration/album_part_path.h"
#include "game/decoration/decor_manager.h"
#include "game/decoration/scrolling_page.h"
#include "game/decoration/snap_shot_file.h"
#include "game/decoration/snap_shot_slots.h"
#include "game/foundation/framework_enums.h"
#include "game/foundation/game_manager.h"
#include "game/presentation/c_runtime_asset_bundle_loader.h"
#include "game/presentation/image_asset_car.h"
#include "game/presentation/scene_transition_manager.h"
#include "game/presentation/ui_manager.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(CreateSnapShot);

namespace {

engine::Static<engine::Ref<CreateSnapShot>> g_instance{};

// Captions draw above characters (20 over 10); the flight of the newest picture adds the same
// offset to both, so the order between them holds.
constexpr int kPimbleSortingOrder = 10;
constexpr int kTextSortingOrder = 20;
constexpr engine::Vector3 kShadowPosition{0.0f, -190.0f, 0.0f};
constexpr engine::Vector3 kBackgroundScale{0.044f, 0.058f, 1.0f};
// Shrinks the layout units of a picture to the slot's: an offset of -190 inside the picture
// becomes -190 * 0.0014 = -0.266 in the slot.
constexpr engine::Vector3 kPictureScale{0.0014f, 0.0014f, 1.0f};
constexpr engine::Vector3 kPicturePosition{0.0f, 0.32f, 0.0f};

/// A copy of a scene template, switched on (templates wait inactive).
engine::GameObject* CopyOf(const engine::GameObject& original, engine::Transform* parent) {
  engine::GameObject* copy = engine::Instantiate(original, parent);
  if (copy != nullptr && !copy->activeSelf()) copy->SetActive(true);
  return copy;
}

// A null parent gives null, so calls can be nested and the result handed on without a check in
// between.
engine::GameObject* ChildObject(const engine::GameObject* parent, std::size_t index) {
  if (parent == nullptr) return nullptr;
  engine::Transform* child = parent->transform()->GetChild(index);
  return child != nullptr ? child->gameObject() : nullptr;
}

}  // namespace

void CreateSnapShot::Reflect(engine::TypeBuilder<CreateSnapShot>& t) {
  t.Field("p_ListFrames", &CreateSnapShot::p_ListFrames, "page frames in page order, tagged by vehicle")
      .Field("p_ListPosCar", &CreateSnapShot::p_ListPosCar, "per page: where frame 0 stands to show it")
      .Field("p_ListPimbleAndText", &CreateSnapShot::p_ListPimbleAndText,
             "character image and caption layouts")
      .Field("p_Shadow", &CreateSnapShot::p_Shadow, "template of the vehicle's shadow")
      .Field("p_Background", &CreateSnapShot::p_Background, "template of the picture backdrop")
      .Field("p_TemplatePimbleText", &CreateSnapShot::p_TemplatePimbleText, "template of the caption text")
      .Field("p_useTextLabel", &CreateSnapShot::p_useTextLabel, "caption as text (true) or as an image")
      .Field("p_Index", &CreateSnapShot::p_Index, "current page")
      .Field("p_IsAddPicture", &CreateSnapShot::p_IsAddPicture, "picture taps allowed")
      .Field("p_IsChangePage", &CreateSnapShot::p_IsChangePage, "side buttons allowed")
      .Field("p_AudioScroll", &CreateSnapShot::p_AudioScroll, "page-change sound")
      .Field("p_AudioAddPicture", &CreateSnapShot::p_AudioAddPicture, "source of the add-picture sounds")
      .Field("p_ClipAddPicture1", &CreateSnapShot::p_ClipAddPicture1, "played as the picture starts to fly")
      .Field("p_ClipAddPicture2", &CreateSnapShot::p_ClipAddPicture2, "played as it lands")
      .Field("p_PosStartAddPic", &CreateSnapShot::p_PosStartAddPic, "where the newest picture starts")
      .Field("p_Pimble", &CreateSnapShot::p_Pimble, "editing aid: character preview")
      .Field("p_TextPimble", &CreateSnapShot::p_TextPimble, "editing aid: caption preview")
      .Field("p_NameCar", &CreateSnapShot::p_NameCar, "editing aid: vehicle of the entry to store")
      .Field("p_NamePimble", &CreateSnapShot::p_NamePimble, "editing aid: character of the entry to store")
      .Method("SavePosPimbleEdittor", &CreateSnapShot::SavePosPimbleEdittor);
}

CreateSnapShot* CreateSnapShot::ST_Instance() { return g_instance.get().get(); }

void CreateSnapShot::Awake() {
  // The first album to wake stays the instance; a later one does not replace it while it lives.
  if (ST_Instance() == nullptr) g_instance = engine::Ref<CreateSnapShot>(this);
}

void CreateSnapShot::OnDestroy() {
  p_ListFrames.clear();
  p_ListPimbleAndText.clear();
  p_ListPosCar.clear();
  m_ListDecorSnapShot.p_ListCarDecor.clear();
  // Only the registered album clears the instance, so destroying a second one leaves the first
  // reachable.
  if (ST_Instance() == this) g_instance = engine::Ref<CreateSnapShot>();
}

std::filesystem::path CreateSnapShot::GetPath() { return SnapShotFile::GetPath(); }

void CreateSnapShot::Start() {
  m_ScalePimble = {2.5f, 2.5f, 1.0f};
  m_ScaleText = {2.5f, 2.5f, 1.0f};
  m_RotationPimble = {};
  p_IsChangePage = true;

  // A file that cannot be read or parsed is an album without pictures; the
  // album opens all the same.
  m_Path = GetPath();
  m_ListDecorSnapShot = SnapShotFile(m_Path).Load().snapShots;

  // Has to come before the lines below, which use the page and the effect flag it sets.
  StartAlbum();
  if (UIManager* ui = UIManager::Instance()) {
    // The handler captures nothing from the album, so it holds no pointer that could outlive this
    // component.
    ui->ShowButtons(BUTTON_FUNTION::BACK, [] { GameManager::Instance()->p_IsPlayGameAlbum = false; });
  }
  const bool withAddPicture = m_IsEffectAlbum;
  // The callback reads p_Index when it runs, not now, so a page change made during the build is
  // respected. The add-picture flag, in contrast, is fixed at this point.
  StartRoutine(CreateListPictureCar([this, withAddPicture] {
    MovePageOp2(p_Index, withAddPicture);
    m_IsBuilt = true;
    CSceneTransitionManager::SafeCloseAllTransitions(0.0f);
  }));
}

void CreateSnapShot::StartAlbum() {
  GameManager* game = GameManager::Instance();
  // A stored index of -1 stands for no page and opens page 0 silently. Index 0 is silent too; any
  // other page opens with the scroll sound.
  p_Index = game->p_IndexSnapshot;
  if (p_Index == -1) {
    p_Index = 0;
  } else if (p_Index != 0) {
    PlayScrollSound(p_AudioScroll.get());
  }
  // With the effect on, picture taps and swipes start locked. EndAddPicture unlocks them when the
  // flight ends, and a side-menu tap does so as well.
  m_IsEffectAlbum = game->p_EffectAlbum;
  p_IsAddPicture = !m_IsEffectAlbum;
  if (ScrollingPage* scrolling = ScrollingPage::ST_Instance()) scrolling->p_IsScroll = !m_IsEffectAlbum;
}

engine::Transform* CreateSnapShot::SlotFor(const CarDecor& record) const {
  // ID 1 goes to child 0 and any other ID to child 1, the same choice SetUpPictureCar makes; the
  // two must stay in step, or a picture is built that finds no slot.
  const std::size_t slot = record.ID == 1 ? 0 : 1;
  for (const auto& frame : p_ListFrames) {
    if (!frame || !frame->CompareTag(record.NameCar)) continue;
    // A frame with the right tag but without that child is passed over, and the search goes on to
    // the next frame.
    if (engine::Transform* found = frame->transform()->GetChild(slot)) return found;
  }
  return nullptr;
}

engine::Routine CreateSnapShot::CreateListPictureCar(std::function<void()> callback) {
  // Only pictures with a slot of their own are built: one per (vehicle, ID),
  // the first in the file, and only where a page frame can take it.
  for (const CarDecor* record : PlaceableSnapShots(m_ListDecorSnapShot)) {
    // Checked before anything is created, so no bundle is loaded for a picture that could not be
    // shown.
    if (SlotFor(*record) == nullptr) {
      engine::LogInfo("Album: no page slot for {} picture {}; not shown", record->NameCar, record->ID);
      continue;
    }
    engine::Ref<engine::GameObject> picture(engine::GameObject::Create());
    // Awaited to its end before the next record starts, so the part images of only one picture are
    // loading at a time.
    engine::Routine build = CreateAndSetUpPictureCAr(record, picture);
    co_await std::move(build);
  }
  // Reached even when no record could be placed, so an empty album still moves to its page and is
  // uncovered.
  if (callback) callback();
}

engine::Routine CreateSnapShot::CreateAndSetUpPictureCAr(const CarDecor* record,
                                                         engine::Ref<engine::GameObject> picture) {
  engine::Routine parts = CreatePictureCar(record, picture);
  co_await std::move(parts);
  // The picture may have been destroyed during the waits. If CreatePictureCar stopped early
  // because a name was unknown, the picture still goes into its slot with what was built so far.
  if (picture) SetUpPictureCar(*record, picture.get());
}

engine::Routine CreateSnapShot::CreatePictureCar(const CarDecor* record,
                                                 engine::Ref<engine::GameObject> picture) {
  if (!picture) co_return;
  picture->set_name(record->NameCar + "_" + std::to_string(record->ID));
  // The car stays loose at its initial pose until its parts are in, so the world positions given
  // to them below also serve as their offsets inside the car.
  engine::Ref<engine::GameObject> car(engine::GameObject::Create("Car"));

  for (std::size_t j = 0; j < record->p_ListCarPartDecor.size(); ++j) {
    const CarPartDecor& part = record->p_ListCarPartDecor[j];
    engine::GameObject* partObject = engine::GameObject::Create("CarPart_" + std::to_string(j));
    auto* renderer = partObject->AddComponent<engine::SpriteRenderer>();
    if (!part.SortingLayerName.empty()) renderer->set_sortingLayerName(part.SortingLayerName);
    renderer->set_sortingOrder(part.SortingLayer);
    // Held as references because the load below spans frames, and the part can be destroyed before
    // its image arrives.
    engine::Ref<ImageAssetCar> image(partObject->AddComponent<ImageAssetCar>());
    engine::Ref<engine::GameObject> partRef(partObject);

    // A part without a usable path shows no image but keeps its place.
    if (IsAlbumPartPath(part.PathMainBinary)) {
      // The loader's callback writes into this shared holder rather than into the routine's own
      // frame, so the callback still has a valid target if it runs after the routine has ended.
      // The unchecked cast in it relies on the load below asking for typeid(engine::TextAsset);
      // change both together.
      auto arrived = std::make_shared<std::shared_ptr<engine::TextAsset>>();
      CRuntimeAssetBundleLoader::AssetCallback received = [arrived](std::shared_ptr<void> asset) {
        *arrived = std::static_pointer_cast<engine::TextAsset>(std::move(asset));
      };
      engine::Routine load = CRuntimeAssetBundleLoader::LoadSingleDataAsync(
          this, ENumCollection::QuorlixApps::PimbleCar, part.PathMainBinary, typeid(engine::TextAsset),
          received);
      co_await std::move(load);
      // The holder is still null if no asset was delivered; the part then goes on without an
      // image.
      if (*arrived && image) SetTextAsset(*arrived, image.get());
    } else if (!part.PathMainBinary.empty()) {
      engine::LogWarning("Album: refused part image path of {} picture {}", record->NameCar, record->ID);
    }
    // Without picture or car there is nothing left to attach to, so the build ends; a lost part
    // costs only itself.
    if (!picture || !car) co_return;
    if (!partRef) continue;
    partRef->transform()->SetParent(car->transform());
    // z is 0 for each part, so which one covers another is decided by sorting layer and order.
    partRef->transform()->set_position({part.Position.X, part.Position.Y, 0.0f});
    partRef->transform()->set_localScale({part.Scale.X, part.Scale.Y, 1.0f});
  }

  // Added after the parts but as a child of the same car, so it moves and scales with the car, and
  // SetLayerCar lifts it together with them.
  engine::GameObject* shadow = CreateShadow(car->transform());
  // Parented without keeping the world pose; the local position that follows then shifts parts and
  // shadow as one. For a POLICE_CAR with DREK the car moves to y -44, which puts the shadow at
  // -190 - 44 = -234 inside the picture.
  car->transform()->SetParent(picture->transform(), false);
  car->transform()->set_localPosition(GetPosCar(record->NameCar, record->NameCharactor, car->transform(),
                                                shadow != nullptr ? shadow->transform() : nullptr));

  const std::optional<CAR_TYPE> carType = engine::EnumParse<CAR_TYPE>(record->NameCar);
  const std::optional<CHARACTER_ENUM> character = engine::EnumParse<CHARACTER_ENUM>(record->NameCharactor);
  // A vehicle or character name that matches no enum value leaves a picture with just the car and
  // its shadow.
  if (!carType || !character) co_return;
  // Copies: the layout list may not change under the waits, but a copy
  // keeps the loop independent of it.
  std::vector<PimbleAlbum> matches;
  for (const CarAlbum& layout : p_ListPimbleAndText) {
    if (layout.p_NameCar != *carType) continue;
    for (const PimbleAlbum& entry : layout.p_ListPimble) {
      if (entry.p_NamePimble == *character) matches.push_back(entry);
    }
  }
  for (const PimbleAlbum& entry : matches) {
    // Tested on each pass because the wait at the end of the loop lets a frame go by, in which the
    // picture can be destroyed.
    if (!picture) co_return;
    engine::Transform* root = picture->transform();
    engine::GameObject* pimble = engine::GameObject::Create("Pimble");
    // The character is parented before the caption, which makes them children 1 and 2 after "Car".
    // SetLayerCar finds them by these indices, so the order must be kept.
    CreatePimbleORText(entry.p_AssetPimble, pimble, root, kPimbleSortingOrder);

    engine::GameObject* text = nullptr;
    if (p_useTextLabel) {
      // Without a template the picture simply has no caption; the null text is skipped further
      // down.
      if (p_TemplatePimbleText) {
        text = CopyOf(*p_TemplatePimbleText, nullptr);
        CreateText(text, entry.p_Description, root, kTextSortingOrder);
      }
    } else {
      text = engine::GameObject::Create();
      CreatePimbleORText(entry.p_AssetText, text, root, kTextSortingOrder);
    }

    pimble->transform()->set_position(entry.p_PosPimble);
    // An x scale of 0 marks an entry without a scale of its own. It then uses the value last set,
    // which starts at 2.5 and carries over from entries and pictures built earlier.
    if (entry.p_ScalePimble.x != 0.0f) m_ScalePimble = entry.p_ScalePimble;
    pimble->transform()->set_localScale(m_ScalePimble);
    pimble->transform()->set_localEulerAngles(m_RotationPimble);
    if (text != nullptr) {
      text->set_name("TextPimble");
      text->transform()->set_position(entry.p_PosText);
      text->transform()->set_localScale(m_ScaleText);
      text->transform()->set_localEulerAngles(m_RotationPimble);
    }
    // Spreads the work over frames, one layout entry in each.
    co_await engine::WaitNextFrame{};
  }
}

void CreateSnapShot::SetUpPictureCar(const CarDecor& record, engine::GameObject* picture) {
  const std::optional<CAR_TYPE> car = engine::EnumParse<CAR_TYPE>(record.NameCar);
  for (const auto& frame : p_ListFrames) {
    if (!frame || !frame->CompareTag(record.NameCar)) continue;
    engine::GameObject* slot = ChildObject(frame.get(), record.ID == 1 ? 0 : 1);
    if (slot == nullptr) continue;
    // Parented before the backdrop is made: in a slot that held only its art, the picture becomes
    // child 1 and the backdrop child 2, the indices SetLayerFrames relies on.
    picture->transform()->SetParent(slot->transform(), false);
    if (record.ID == 2) SetActiveDotQuestion(slot);
    // Done on the slot's art, child 0, so the placeholder gives way to the picture.
    SetActiveDotQuestion(ChildObject(slot, 0));

    if (p_Background) {
      engine::GameObject* backdrop = CopyOf(*p_Background, slot->transform());
      // For a vehicle name that does not parse, the backdrop keeps the template's colour.
      if (auto* renderer = backdrop->GetComponent<engine::SpriteRenderer>(); renderer != nullptr && car)
        renderer->set_color(DecorManager::GetColorBG(*car));
      backdrop->transform()->set_localScale(kBackgroundScale);
      backdrop->transform()->set_localEulerAngles({});
      backdrop->transform()->set_localPosition({});
    }
    picture->transform()->set_localEulerAngles({});
    picture->transform()->set_localScale(kPictureScale);
    picture->transform()->set_localPosition(kPicturePosition);
  }
}

engine::Vector3 CreateSnapShot::GetPosCar(std::string_view nameCar, std::string_view nameCharactor,
                                          engine::Transform* car, engine::Transform* shadow) {
  const std::optional<CAR_TYPE> type = engine::EnumParse<CAR_TYPE>(nameCar);
  // An unknown vehicle stays at the centre, and neither car nor shadow is rescaled.
  if (!type) return {};
  const auto is = [nameCharactor](std::string_view character) { return nameCharactor == character; };
  switch (*type) {
    case CAR_TYPE::POLICE_CAR:
      // Applied before the character is looked at, so each police car gets this shadow size, even
      // one left at the centre.
      if (shadow != nullptr) shadow->set_localScale({4.2f, 4.2f, 1.0f});
      if (is("DREK")) return {0.0f, -44.0f, 0.0f};
      if (is("MIREL")) return {0.0f, -100.0f, 0.0f};
      return {};
    case CAR_TYPE::FOOD_TRUCK:
      return {22.0f, -110.0f, 0.0f};
    case CAR_TYPE::SCHOOL_BUS:
      if (is("TANSU")) return {72.0f, 0.0f, 0.0f};
      if (is("DREK")) {
        // Scales the whole car, so the shadow shrinks and moves up with it: from -190 to -190 *
        // 0.9 = -171, then by the offset below to -238 in the picture.
        if (car != nullptr) car->set_localScale({0.9f, 0.9f, 1.0f});
        return {91.0f, -67.0f, 0.0f};
      }
      return {};
    case CAR_TYPE::FIRE_TRUCK:
      if (is("NUVIK")) return {25.0f, -38.0f, 0.0f};
      if (is("MIREL")) return {20.0f, -26.0f, 0.0f};
      return {};
    case CAR_TYPE::GARBAGE_TRUCK:
      if (is("TANSU")) return {64.0f, -46.0f, 0.0f};
      return {};
    case CAR_TYPE::AMBULANCE:
      if (shadow != nullptr) shadow->set_localScale({4.0f, 4.0f, 1.0f});
      return {};
    case CAR_TYPE::EXCAVATOR:
      return {0.0f, -136.0f, 0.0f};
    case CAR_TYPE::AGITATOR_TRUCK:
      return {0.0f, -20.0f, 0.0f};
    case CAR_TYPE::TANK:
      return {-31.0f, -46.0f, 0.0f};
    case CAR_TYPE::CRANE:
      return {-33.0f, -146.0f, 0.0f};
    case CAR_TYPE::JEEP:
    case CAR_TYPE::STEAMROLLER:
      return {};
  }
  // Reached only for a value without a case above. Leaving out a default lets compilers that check
  // enum switches point out a vehicle added without a placement.
  return {};
}

engine::Vector3 CreateSnapShot::SetPositionCar(const CarDecor& record) {
  if (record.NameCar == "FIRE_TRUCK" && record.NameCharactor == "NUVIK") return {0.023f, 0.249f, 0.0f};
  if (record.NameCar == "FIRE_TRUCK" && record.NameCharactor == "MIREL") return {0.0f, -26.0f, 0.0f};
  return {0.0f, 0.32f, 0.0f};
}

engine::GameObject* CreateSnapShot::CreateShadow(engine::Transform* car) {
  if (!p_Shadow) return nullptr;
  engine::GameObject* shadow = CopyOf(*p_Shadow, car);
  // A world position, set while the car is still loose; it has to come before the car is moved in
  // the picture, or the shadow would not follow that offset.
  shadow->transform()->set_position(kShadowPosition);
  return shadow;
}

void CreateSnapShot::CreatePimbleORText(const std::shared_ptr<engine::TextAsset>& image,
                                        engine::GameObject* object, engine::Transform* parent,
                                        int sortingOrder) {
  if (object == nullptr) return;
  object->AddComponent<engine::SpriteRenderer>()->set_sortingOrder(sortingOrder);
  auto* component = object->AddComponent<ImageAssetCar>();
  // Without an image the object is still parented, so the child order of the picture stays the
  // same.
  if (image) SetTextAsset(image, component);
  object->transform()->SetParent(parent);
}

void CreateSnapShot::CreateText(engine::GameObject* textObject, const std::string& text,
                                engine::Transform* parent, int sortingOrder) {
  if (textObject == nullptr) return;
  // The label may sit on a child, but the renderer is looked for on the object itself; if either
  // is absent, the caption is parented all the same.
  if (auto* label = textObject->GetComponentInChildren<engine::Text>(true)) label->set_text(text);
  if (auto* renderer = textObject->GetComponent<engine::Renderer>()) renderer->set_sortingOrder(sortingOrder);
  textObject->transform()->SetParent(parent);
}

void CreateSnapShot::SetTextAsset(const std::shared_ptr<engine::TextAsset>& image, ImageAssetCar* component) {
  if (component == nullptr || !image) return;
  // The call below takes no arguments, so the bytes and the target type have to be in the fields
  // first.
  component->m_mainBinary = image;
  component->m_TypeObject = ImageAssetCar::Type::SPRITE;
  component->SetTextAsset();
}

void CreateSnapShot::SetActiveDotQuestion(engine::GameObject* slotArt) {
  // Slot art needs three children to count as such; this also guarantees the third one that is
  // used below without a null check.
  if (slotArt == nullptr || slotArt->transform()->childCount() < 3) return;
  SetActiveObj(ChildObject(slotArt, 0));
  SetActiveObj(ChildObject(slotArt, 1));
  engine::GameObject* third = ChildObject(slotArt, 2);
  // Hidden by name, so a third child that is something else keeps its state.
  if (third->name() == "DotQuestion") third->SetActive(false);
}

void CreateSnapShot::SetActiveObj(engine::GameObject* object) {
  if (object != nullptr && !object->activeSelf()) object->SetActive(true);
}

void CreateSnapShot::Update() {
  // Works only where both previews are assigned; in other scenes the key does nothing.
  if (engine::Input::GetKeyDown(engine::KeyCode::Space) && p_Pimble && p_TextPimble) SavePosPimbleEdittor();
}

void CreateSnapShot::SavePosPimbleEdittor() {
  if (!p_Pimble || !p_TextPimble) return;
  for (CarAlbum& layout : p_ListPimbleAndText) {
    if (layout.p_NameCar != p_NameCar) continue;
    for (PimbleAlbum& entry : layout.p_ListPimble) {
      if (entry.p_NamePimble != p_NamePimble) continue;
      // Stores local placement in each entry that matches the pair. Only the list in memory
      // changes: nothing is written to disk, and pictures already built do not move.
      entry.p_PosPimble = p_Pimble->transform()->localPosition();
      entry.p_PosText = p_TextPimble->transform()->localPosition();
      entry.p_ScalePimble = p_Pimble->transform()->localScale();
    }
  }
}

}  // namespace game
