#pragma once

// CreateSnapShot: the album scene's controller. At its start it reads the
// snapshot file and rebuilds every saved picture from its part images,
// loaded one by one from the asset bundles, in the slot of its vehicle's
// page (slot 0 the latest picture, slot 1 the previous one) with a tinted
// backdrop, the character's image and a caption. Only then does it move the
// strip of pages to the page to show and uncover the scene, so the overlay
// hides the building.
//
// It also pages the album (a swipe step, a side-menu tap) and, after a
// photo, flies the newest picture into its slot; picture taps and swipes
// stay off for the 3 s of that flight.
//
// A page frame carries its vehicle's CAR_TYPE name as its tag; its child 0
// is the latest-picture slot, child 1 the previous one. A slot's first
// child is its art: two children shown once it holds a picture and a third,
// "DotQuestion", the empty-slot placeholder. A rebuilt picture is
// "<NameCar>_<ID>" with children "Car" (parts CarPart_<j> and the shadow),
// "Pimble" (the character) and "TextPimble" (the caption).

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/routines/routine.h"
#include "game/decoration/car_album.h"
#include "game/decoration/list_decor_snap_shot.h"
#include "game/foundation/enum_collection.h"

namespace engine {
class TextAsset;
class Transform;
}  // namespace engine

namespace game {

class ImageAssetCar;

class CreateSnapShot : public engine::Component, public engine::IUpdate {
 public:
  static constexpr float kMovePageSeconds = 1.0f;
  /// The flight of the newest picture, from the strip's arrival.
  static constexpr float kAddPictureSeconds = 3.0f;
  /// Drawing-order lift of the flying picture above everything else.
  static constexpr int kAddPictureSortingOffset = 200;

  /// The album of the current scene; null without one.
  static CreateSnapShot* ST_Instance();

  std::vector<engine::Ref<engine::GameObject>> p_ListFrames;  ///< page frames in page order; frame 0 scrolls
  std::vector<engine::Ref<engine::Transform>> p_ListPosCar;   ///< per page: where frame 0 stands to show it
  std::vector<CarAlbum> p_ListPimbleAndText;                  ///< character image and caption layouts
  engine::Ref<engine::GameObject> p_Shadow;                   ///< template of the vehicle's shadow
  engine::Ref<engine::GameObject> p_Background;               ///< template of the picture backdrop (a sprite)
  engine::Ref<engine::GameObject> p_TemplatePimbleText;       ///< template of the caption text
  bool p_useTextLabel = true;                                 ///< caption as text, else as an image
  int p_Index = 0;                                            ///< current page
  bool p_IsAddPicture = false;                                ///< picture taps allowed
  bool p_IsChangePage = true;                                 ///< side buttons allowed
  engine::Ref<engine::AudioSource> p_AudioScroll;             ///< page-change sound
  engine::Ref<engine::AudioSource> p_AudioAddPicture;         ///< source of the add-picture sounds
  std::shared_ptr<engine::AudioClip> p_ClipAddPicture1;       ///< as the picture starts to fly
  std::shared_ptr<engine::AudioClip> p_ClipAddPicture2;       ///< as it lands
  engine::Ref<engine::Transform> p_PosStartAddPic;            ///< where the newest picture starts
  engine::Ref<engine::GameObject> p_Pimble;                   ///< editing aid: character preview
  engine::Ref<engine::GameObject> p_TextPimble;               ///< editing aid: caption preview
  CAR_TYPE p_NameCar = CAR_TYPE::POLICE_CAR;                  ///< editing aid: layout entry to store
  CHARACTER_ENUM p_NamePimble = CHARACTER_ENUM::OLKA;         ///< editing aid: layout entry to store

  ListDecorSnapShot m_ListDecorSnapShot;                  ///< the records read at the start
  engine::Vector3 m_ScalePimble{2.5f, 2.5f, 1.0f};        ///< character scale; a layout entry may change it
  engine::Vector3 m_ScaleText{2.5f, 2.5f, 1.0f};          ///< caption scale
  engine::Vector3 m_RotationPimble;                       ///< character and caption rotation
  engine::Vector3 m_ScaleStartAddPic{1.5f, 1.5f, 1.0f};   ///< the flight's start scale
  engine::Vector3 m_ScalePeakAddPic{1.6f, 1.6f, 1.0f};    ///< its peak scale
  engine::Vector3 m_PosTurnAddPic{0.8f, -0.75f, 0.0f};    ///< its turning point, in the frame
  engine::Vector3 m_PosRestAddPic{-0.57f, -0.44f, 0.0f};  ///< where the slot rests, in the frame
  engine::Vector3 m_ScaleRestAddPic{1.0f, 1.0f, 1.0f};    ///< the slot's rest scale
  engine::Ref<engine::GameObject> m_FrameAddPicture;      ///< the frame whose slot 0 flies in
  int m_SortingOffset = 0;                                ///< added by SetLayerObj / SetLayerMesh
  bool m_IsEffectAlbum = false;                           ///< the newest picture flies in on arrival
  std::filesystem::path m_Path;                           ///< the snapshot file

  /// Every placeable picture is built and the album has been uncovered.
  bool IsBuilt() const { return m_IsBuilt; }

  /// The snapshot file's path, creating its folder and an empty file.
  static std::filesystem::path GetPath();

  // Rebuild.
  /// Builds each placeable record in file order, one after another, then
  /// runs `callback`.
  engine::Routine CreateListPictureCar(std::function<void()> callback);
  engine::Routine CreateAndSetUpPictureCAr(const CarDecor* record, engine::Ref<engine::GameObject> picture);
  /// Parts (loaded from their bundles), shadow, character and caption.
  engine::Routine CreatePictureCar(const CarDecor* record, engine::Ref<engine::GameObject> picture);
  /// Puts the picture into its page's slot with a tinted backdrop.
  void SetUpPictureCar(const CarDecor& record, engine::GameObject* picture);
  /// Where "Car" sits inside the picture per vehicle and character; scales
  /// the shadow or the car for some vehicles (either may be null).
  static engine::Vector3 GetPosCar(std::string_view nameCar, std::string_view nameCharactor,
                                   engine::Transform* car, engine::Transform* shadow);
  /// A copy of the shadow template under `car` at world (0, -190); null
  /// without a template.
  engine::GameObject* CreateShadow(engine::Transform* car);
  /// Gives `object` a sprite renderer of that order and an image component
  /// showing `image`, under `parent`.
  static void CreatePimbleORText(const std::shared_ptr<engine::TextAsset>& image, engine::GameObject* object,
                                 engine::Transform* parent, int sortingOrder);
  /// Sets the caption's words and its renderer's order, under `parent`.
  static void CreateText(engine::GameObject* textObject, const std::string& text, engine::Transform* parent,
                         int sortingOrder);
  /// Decodes the image bytes into the component's own texture and shows
  /// them as its sprite.
  static void SetTextAsset(const std::shared_ptr<engine::TextAsset>& image, ImageAssetCar* component);
  /// Slot art with a picture: its first two children on, "DotQuestion" off.
  static void SetActiveDotQuestion(engine::GameObject* slotArt);
  static void SetActiveObj(engine::GameObject* object);
  /// A fixed offset per vehicle and character; nothing calls it.
  static engine::Vector3 SetPositionCar(const CarDecor& record);
  /// Editing aid: stores the previews' placement in the layout entry of
  /// (p_NameCar, p_NamePimble).
  void SavePosPimbleEdittor();

  // Paging.
  /// Moves frame 0 to the page's anchor in 1 s; with `withAddPicture` the
  /// current page's slot 0 hides while the strip moves and then flies in.
  void MovePageOp2(int page, bool withAddPicture);
  /// Flies slot 0 of the remembered frame in (3 s), then gives taps and
  /// swipes back; the argument is not used.
  void AddPicture(int unused);
  /// A swipe of `delta` pages.
  void ScrPage(int delta);
  /// A side-menu tap; the vehicle is not used.
  void OnclickCar(CAR_TYPE car, int page);
  /// Adds the sorting offset to a slot's picture, backdrop and slot art.
  void SetLayerFrames(engine::GameObject* slot);
  void SetLayerCar(engine::GameObject* picture);
  void SetLayerObj(engine::GameObject* object, int bonus);
  void SetLayerMesh(engine::GameObject* object, int bonus);
  /// SetLayerFrames on the animated frame's slot 0 and, when `frames` is
  /// 2, its slot 1; nothing calls it.
  void SetLayer(int unused, int frames);
  /// Switches the first two children on or off; nothing calls it.
  static void SetActiveObjChild(engine::GameObject* parent, bool active);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<CreateSnapShot>& t);

 private:
  /// Page, add-picture flag, taps and swiping from the game state.
  void StartAlbum();
  /// The slot a record goes to; null when no page frame can take it.
  engine::Transform* SlotFor(const CarDecor& record) const;
  void OnMovePageEnd(bool withAddPicture);
  engine::Routine FlyInPicture(engine::Ref<engine::Transform> slot);
  /// Picture taps and swipes back on, offset 0.
  void EndAddPicture();
  static void PlayScrollSound(engine::AudioSource* source);
  void PlayAddPictureClip(const std::shared_ptr<engine::AudioClip>& clip);

  bool m_IsBuilt = false;
};

}  // namespace game
