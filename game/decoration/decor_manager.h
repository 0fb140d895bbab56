#pragma once

// DecorManager: the controller of the decoration scene. At the start it
// picks the decorating character and the texture set of the vehicle, lays
// out, scales, layers and tints the part objects, loads the part images
// from their bundles behind the still closed overlay and then uncovers the
// scene. Afterwards it runs the six alternative buttons (two per part
// category: wheels, upper-and-lower parts, body) with a fly-in, a pop and a
// fly-back drawn frame by frame; using all three categories makes the
// character cheer and opens the photo button.

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/routines/routine.h"
#include "game/decoration/car_decor_texture.h"
#include "game/foundation/enum_collection.h"

namespace game {

class SkeletonCreateRuntimeCar;

class DecorManager : public engine::Component, public engine::IUpdate {
 public:
  static constexpr int kSpeedMovePartCarEffect = 1400;
  static constexpr float kSpeedScaleEffect = 0.03f;

  /// The registered controller, or null.
  static DecorManager* ST_Instance();
  /// CAR_TYPE member name of the decorated vehicle; kept after the scene.
  static std::string& ST_NameCar();
  /// CHARACTER_ENUM member name of the decorating character; kept after the scene.
  static std::string& ST_NamePimble();

  // Part objects of alternative 1.
  engine::Ref<engine::GameObject> p_Wheel;           ///< wheel group shown and hidden by the wheel buttons
  engine::Ref<engine::GameObject> p_Wheel_1;         ///< first wheel of set 1
  engine::Ref<engine::GameObject> p_Wheel_2;         ///< second wheel of set 1
  engine::Ref<engine::GameObject> p_Wheel_3;         ///< third wheel of set 1
  engine::Ref<engine::GameObject> p_UpperAndUnder1;  ///< group of the upper and lower part of set 1
  engine::Ref<engine::GameObject> p_UpperPartCar;
  engine::Ref<engine::GameObject> p_UnderPartCar;
  engine::Ref<engine::GameObject> p_VehicleBody;
  // Part objects of alternative 2.
  engine::Ref<engine::GameObject> p_Wheel2;
  engine::Ref<engine::GameObject> p_Wheel2_1;
  engine::Ref<engine::GameObject> p_Wheel2_2;
  engine::Ref<engine::GameObject> p_Wheel2_3;
  engine::Ref<engine::GameObject> p_UpperAndUnder2;
  engine::Ref<engine::GameObject> p_UpperPartCar2;
  engine::Ref<engine::GameObject> p_UnderPartCar2;
  engine::Ref<engine::GameObject> p_VehicleBody2;

  engine::Ref<engine::GameObject> p_BtnSaveCar;             ///< photo button, its UI image tinted per vehicle
  engine::Ref<engine::GameObject> p_BackgroundPicture;      ///< backdrop sprite, tinted per vehicle
  engine::Ref<engine::GameObject> p_PimbleDecor;            ///< picture of the character
  std::vector<engine::Ref<engine::GameObject>> p_BtnDecor;  ///< the six alternative buttons, in order
  std::vector<engine::Ref<engine::GameObject>> p_ListPimble;  ///< Olka, Drek, Tansu, Mirel, Nuvik
  std::vector<CarDecorTexture> p_ListTextureDecor;            ///< one texture set per pair
  bool p_Making1 = false;                            ///< fly-in and fly-back instead of instant swaps
  engine::Ref<engine::AudioSource> p_AudioDecorCar;  ///< played at each fly-in or pop
  bool IsSavePositionPartCar1 = true;                ///< editing aid: Space saves set 1 (else set 2)
  bool Savebody1And2 = true;                         ///< editing aid: the other body takes it too

  // Run-time state read by the photo button.
  bool p_IsSave = true;                                    ///< true blocks the photo
  int p_CountClick = 0;                                    ///< part categories used so far
  int p_SpeedMovePartCarEffect = kSpeedMovePartCarEffect;  ///< fly speed, units per second
  float p_SpeedScaleEffect = kSpeedScaleEffect;            ///< pop growth
  int m_IndexSnapshot = 0;                                 ///< album page of the vehicle

  /// The backdrop colour of a vehicle (also the album page's colour).
  static engine::Color GetColorBG(CAR_TYPE car);
  /// A character for the steamroller or the garbage truck other than the
  /// one of the vehicle's last photo; NUVIK for any other vehicle.
  static std::string GetRandomPimble(CAR_TYPE car);
  /// Index into p_ListPimble: OLKA 0, DREK 1, TANSU 2, MIREL 3, NUVIK 4; else 0.
  static int GetIDPimble(const std::string& name);

  void SetupDecor(const std::string& nameCar);
  void SetupScaleParcar(engine::Vector3 scale);
  void SetUpColor(CAR_TYPE car, engine::Color color);
  static void SetLayerObj(engine::GameObject* obj, const std::string& layerName);
  /// Loads the part images of the selected set, one at a time, then runs `callback`.
  engine::Routine LoadDataDecor(std::function<void()> callback);
  /// Puts the loaded images onto the part objects and places them.
  void SetAsset();
  void SetSpriteWheel(engine::GameObject* wheel, engine::Vector3 position, int slot);
  void SetImageAndPositionPartCar(engine::GameObject* obj, engine::Vector3 position, int slot);
  void SetDefault();

  // The six buttons: wheels 1 and 2, upper-and-lower 3 and 4, body 5 and 6.
  void OnClickButton1();
  void OnClickButton2();
  void OnClickButton3();
  void OnClickButton4();
  void OnClickButton5();
  void OnClickButton6();
  void OnClickBtnDecor(engine::GameObject* shown, engine::GameObject* hidden, int shownButton,
                       int hiddenButton);
  void TestCarActive();
  void EffectDecorCarEnlargement(engine::GameObject* obj, engine::Vector3 from, engine::Vector3 to);
  void EffectDecorCarEnlargement2(engine::GameObject* obj);
  void EffectDecorCarAbatement(engine::GameObject* obj, engine::Vector3 from, engine::Vector3 to);
  void TakeScreenSnapshots();
  void GetRanDomDecor(int index);

  /// The texture set in use (an empty default when none matched).
  const CarDecorTexture& TextureDecor() const;
  bool IsMovePartCarEnlargement() const { return m_IsMovePartCarEnlargement; }
  bool IsEnlargementPartCar() const { return m_IsEnlargementPartCar; }
  bool IsMovePartCarAbatement() const { return m_IsMovePartCarAbatement; }
  /// The character builder kept for the cheer; null when none.
  SkeletonCreateRuntimeCar* SkeletonPimble() const { return m_SkeletonPimble.get(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<DecorManager>& t);

 private:
  CarDecorTexture& SelectedTexture();
  void ResetEffects();
  /// Marks a category used and counts it, unless a fly-in or pop runs.
  void CountCategory(bool& used);
  void Cheer();
  /// The world position of a listed button; false for an index outside
  /// the list or a missing button.
  bool ButtonPosition(int index, engine::Vector3& position) const;
  void UpdateEnlargement(float dt);
  void UpdatePop(float dt);
  void UpdateAbatement(float dt);
  void StartPop(engine::GameObject* obj, engine::Vector3 startScale);
  void FinishAbatement();
  void SaveEditingPositions();
  void SetupWheels(std::initializer_list<engine::GameObject*> wheels);
  void HideObjects(std::initializer_list<engine::GameObject*> objects);

  // Categories used so far.
  bool m_IsClickBtnwheel = false;
  bool m_IsClickBody = false;  // upper and lower parts
  bool m_IsClickPart = false;  // body

  // Fly-in, then the pop on the same object.
  bool m_IsMovePartCarEnlargement = false;
  bool m_IsEnlargementPartCar = false;
  engine::Ref<engine::GameObject> m_PartCar;
  engine::Vector3 m_FromEnlargement;
  engine::Vector3 m_ToEnlargement;
  float m_DistanceEnlargement = 0.0f;
  engine::Vector3 m_ScaleEnlargement = engine::Vector3::One();
  float m_TimeScale = 0.0f;  // pop growth timer
  float m_StepScale = 0.0f;  // pop shrink step

  // Fly-back.
  bool m_IsMovePartCarAbatement = false;
  engine::Ref<engine::GameObject> m_PartCarAbatement;
  engine::Vector3 m_FromAbatement;
  engine::Vector3 m_ToAbatement;
  float m_DistanceAbatement = 0.0f;
  engine::Vector3 m_ScaleAbatement = engine::Vector3::One();

  engine::Ref<engine::GameObject> m_CarSample;
  engine::Ref<SkeletonCreateRuntimeCar> m_SkeletonPimble;
  int m_IndexTexture = -1;  // into p_ListTextureDecor; -1 the default set
  CarDecorTexture m_DefaultTexture;
  engine::RoutineHandle m_LoadRoutine{};
};

}  // namespace game
